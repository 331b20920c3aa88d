// Reads white-space separated numbers and words in sequence, the way a C++ input stream does:
// line breaks and runs of blanks are all the same to it, the first read that fails fails
// every later one, and the end is only noticed by a read that runs into it.
#pragma once

#include <cstddef>
#include <string>

class WordReader {
public:
    explicit WordReader(std::string text) : text_(std::move(text)) {}

    bool Failed() const { return failed_; }
    bool AtEnd() const { return atEnd_; }

    // A decimal integer with an optional sign. Stores nothing when none can be read or it does
    // not fit 32 bits; the reader has failed then.
    void ReadInteger(int& value);

    // An integer of which only the low 16 bits are kept.
    void ReadInteger16(short& value);
    void ReadInteger16(unsigned short& value);

    // The next word, or an empty text when there is none (the reader has failed then).
    std::string ReadWord();

private:
    bool SkipBlanks();

    std::string text_;
    size_t at_ = 0;
    bool failed_ = false;
    bool atEnd_ = false;
};

/*
 * Scans a held text with one cursor and skips blanks before each number or word. A read that finds
 * only blanks left marks the reader both at end and failed. A read that consumes the last
 * character marks it only at end. Once failed, every read returns without moving or storing
 * anything.
 */
#include "store/word_reader.h"

#include <cstdint>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool WordReader::SkipBlanks() {
    while (at_ < text_.size() && IsBlank(text_[at_])) {
        ++at_;
    }
    if (at_ == text_.size()) {
        atEnd_ = true;
        failed_ = true;
        return false;
    }
    return true;
}

void WordReader::ReadInteger(int& value) {
    if (failed_ || !SkipBlanks()) {
        return;
    }
    bool negative = false;
    if (text_[at_] == '+' || text_[at_] == '-') {
        negative = text_[at_] == '-';
        ++at_;
    }
    std::int64_t magnitude = 0;
    bool anyDigit = false;
    while (at_ < text_.size() && IsDigit(text_[at_])) {
        anyDigit = true;
        // Growth stops once the magnitude passes 2147483648, so a long digit run cannot overflow
        // 64 bits. The remaining digits are still consumed, and the later range test fails.
        if (magnitude <= INT32_MAX + std::int64_t{1}) {
            magnitude = magnitude * 10 + (text_[at_] - '0');
        }
        ++at_;
    }
    if (at_ == text_.size()) {
        atEnd_ = true;
    }
    std::int64_t result = negative ? -magnitude : magnitude;
    bool tooLarge = result > INT32_MAX || result < INT32_MIN;
    if (!anyDigit || tooLarge) {
        failed_ = true;
        return;
    }
    value = static_cast<int>(result);
}

void WordReader::ReadInteger16(short& value) {
    // Seeded with the current value, so a failed read leaves it unchanged. For example, 70000 is
    // stored as 4464.
    int wide = value;
    ReadInteger(wide);
    value = static_cast<short>(wide);  // the low 16 bits, as the settings file means them
}

void WordReader::ReadInteger16(unsigned short& value) {
    int wide = value;
    ReadInteger(wide);
    value = static_cast<unsigned short>(wide);
}

std::string WordReader::ReadWord() {
    if (failed_ || !SkipBlanks()) {
        return std::string();
    }
    size_t start = at_;
    while (at_ < text_.size() && !IsBlank(text_[at_])) {
        ++at_;
    }
    if (at_ == text_.size()) {
        atEnd_ = true;
    }
    return text_.substr(start, at_ - start);
}

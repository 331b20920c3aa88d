/*
 * Turns one settings field into a word with no white space, and back. EncodeField writes each byte
 * up to space, plus DEL and '%', as % and two upper-case hex digits, so "a b%" becomes "a%20b%25".
 * Bytes from 0x80 up pass unchanged.
 */
#include "store/field_codec.h"

namespace {

bool NeedsEscape(unsigned char c) {
    return c <= 0x20 || c == 0x7F || c == '%';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

std::string EncodeField(const std::string& text) {
    if (text.empty()) {
        // A lone % cannot come from a non-empty field, since a real % is always written as %25.
        return "%";
    }
    static const char kHex[] = "0123456789ABCDEF";
    std::string word;
    word.reserve(text.size());
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (NeedsEscape(byte)) {
            word += '%';
            word += kHex[byte >> 4];
            word += kHex[byte & 0x0F];
        } else {
            word += c;
        }
    }
    return word;
}

std::string DecodeField(const std::string& word) {
    if (word == "%") {
        return std::string();
    }
    std::string text;
    text.reserve(word.size());
    for (size_t i = 0; i < word.size(); ++i) {
        // A % without two hex digits after it, such as a trailing "%4", is kept as a literal.
        // Lower-case hex is accepted on read.
        if (word[i] == '%' && i + 2 < word.size() && HexValue(word[i + 1]) >= 0 &&
            HexValue(word[i + 2]) >= 0) {
            int byte = HexValue(word[i + 1]) * 16 + HexValue(word[i + 2]);
            // A NUL would end the field early: such a word was not written by us, keep it.
            if (byte != 0) {
                text += static_cast<char>(byte);
                i += 2;
                continue;
            }
        }
        text += word[i];
    }
    return text;
}

/*
 * Converts between the program's single-byte text and the Unicode and Latin-1 that the X server
 * uses. Bytes below 0x80 and from 0xA0 up equal their Unicode code points, and only 0x80 to 0x9F
 * go through the table. The UTF-8 helpers encode and decode one code point at a time for the
 * string conversions.
 */
#include "platform/display/x11/code_page.h"

namespace x11 {

namespace {

// Bytes 0x80 to 0x9F: where the code page differs from Latin-1 (0 for a byte it leaves unused).
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Chooses the sequence length from the code point; for example, U+00E9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The next character of a UTF-8 string; a malformed byte reads as U+FFFD and is skipped alone.
char32_t NextUtf8(const std::string& s, size_t& i) {
    auto byte = [&](size_t at) { return static_cast<unsigned char>(s[at]); };
    unsigned char lead = byte(i);
    // The lead byte's high bits give the number of continuation bytes; a lone continuation byte,
    // or a byte of 0xF8 and up, gives -1.
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    // A sequence cut off by the end of the string is malformed as well; only the lead byte is
    // consumed.
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits: mask 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char next = byte(i + static_cast<size_t>(k));
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the bad byte is read again on the next call as a
            // lead of its own.
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return c;
}

}  // namespace

std::optional<char> CodePageCharacter(char32_t unicode) {
    if (unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF)) {
        return static_cast<char>(unicode);
    }
    // C1 code points U+0080 to U+009F match no entry and give nullopt.
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == unicode) {
            return static_cast<char>(0x80 + i);
        }
    }
    return std::nullopt;
}

char32_t UnicodeOf(char codePageByte) {
    auto b = static_cast<unsigned char>(codePageByte);
    if (b >= 0x80 && b < 0xA0) {
        char32_t c = kHighControls[b - 0x80];
        // An unused byte maps to itself, which is its C1 control.
        return c != 0 ? c : b;
    }
    return b;
}

std::string CodePageFromUtf8(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        // U+FFFD from malformed input has no byte here, so bad sequences vanish along with other
        // characters the code page lacks.
        if (auto c = CodePageCharacter(NextUtf8(utf8, i))) {
            out += *c;
        }
    }
    return out;
}

std::string Utf8FromCodePage(const std::string& text) {
    std::string out;
    for (char c : text) {
        AppendUtf8(out, UnicodeOf(c));
    }
    return out;
}

std::string Latin1FromCodePage(const std::string& text) {
    std::string out;
    for (char c : text) {
        char32_t u = UnicodeOf(c);
        // The table's characters all lie above U+00FF and become '?'; an unused byte passes
        // through unchanged.
        out += u <= 0xFF ? static_cast<char>(u) : '?';
    }
    return out;
}

std::string CodePageFromLatin1(const std::string& latin1) {
    std::string out;
    for (char c : latin1) {
        auto b = static_cast<unsigned char>(c);
        // Latin-1's C1 controls are not text; the code page puts other characters there.
        if (b < 0x80 || b >= 0xA0) {
            out += c;
        }
    }
    return out;
}

}  // namespace x11

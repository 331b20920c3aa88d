// The program is single-byte: its text is in the Windows Western code page (1252). The X
// server speaks Unicode (UTF-8) and Latin-1; these convert between them.
#pragma once

#include <optional>
#include <string>

namespace x11 {

// The code page's byte for a Unicode character, or nullopt when it has none.
std::optional<char> CodePageCharacter(char32_t unicode);
char32_t UnicodeOf(char codePageByte);

// Characters the code page lacks are left out.
std::string CodePageFromUtf8(const std::string& utf8);
std::string Utf8FromCodePage(const std::string& text);
// Latin-1 (the X STRING type): the code page's extra characters become '?'.
std::string Latin1FromCodePage(const std::string& text);
std::string CodePageFromLatin1(const std::string& latin1);

}  // namespace x11

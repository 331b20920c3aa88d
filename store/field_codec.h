// How a text field is written as one word of the settings file.
//
// A field must come back as it was written, whatever it holds: white space or control bytes
// and the % sign are written as %XX (upper-case hex), and an empty field as a lone %. A word
// without % reads as itself, so files written before this encoding read as they always did.
#pragma once

#include <string>

std::string EncodeField(const std::string& text);
std::string DecodeField(const std::string& word);

// Reading a small file whole, without the weight of the stream library.
#pragma once

#include <string>

// The file's bytes in *content. False, with errno telling why, when it cannot be opened or
// read, or is a directory.
bool ReadWholeFile(const char* path, std::string* content);

// Replacing a file whole, so that no crash, kill or full disk leaves half of it.
#pragma once

#include <string>

// Writes content to a new file beside path (owner read and write only), flushes it to disk
// and renames it over path. False, and path untouched, when any step fails.
bool ReplaceFileAtomically(const std::string& path, const std::string& content);

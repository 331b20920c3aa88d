// What the help viewer keeps: part of the window layer's process-global state, so the one reset
// clears it. There is one viewer; each WinHelp call that shows a topic reuses it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/resources/help_file.h"

struct HelpViewerState {
    HWND window = nullptr;
    std::string name;  // the help file as the program named it
    std::optional<HelpFile> file;
    size_t topic = 0;          // the topic shown, by its place in the file
    std::vector<size_t> back;  // the topics shown before it, the latest last
    int scroll = 0;            // how far the topic's text is scrolled up, in pixels
};

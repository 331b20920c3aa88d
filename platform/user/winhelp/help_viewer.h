// The help viewer: a top-level window with the topic's title above its scrolling text, and a
// menu to go to the contents, back to the topic before, or to any topic of the file.
#pragma once

#include <string>

#include "platform/resources/help_file.h"
#include "platform/user/winhelp/help_viewer_state.h"

// Shows the file's topic (by its place in the file), making the viewer if there is none and
// bringing it to the front. The topic shown before goes on the Back list when it is of the same
// file.
void ShowHelpTopic(const std::string& name, HelpFile file, size_t topic);
// Closes the viewer, if it is open.
void CloseHelpViewer();
// What the viewer shows; its window is null when it is closed.
const HelpViewerState& CurrentHelpViewer();

/*
 * Carries out WinHelpA. HELP_QUIT closes the viewer; HELP_CONTENTS and HELP_CONTEXT locate and
 * load the file, pick a topic, and pass the file and the topic's index to ShowHelpTopic. Each
 * failure goes through Complain, which shows a message box and returns FALSE.
 */
#include "platform/user/winhelp/winhelp.h"

#include <string>

#include "platform/resources/help_file_locator.h"
#include "platform/user/message_box.h"
#include "platform/user/winhelp/help_viewer.h"

namespace {

BOOL Complain(HWND window, const std::string& text) {
    MessageBoxA(window, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

}  // namespace

BOOL WinHelpA(HWND window, LPCSTR file, UINT command, ULONG_PTR data) {
    if (command == HELP_QUIT) {
        CloseHelpViewer();
        return TRUE;
    }
    // Other commands fail quietly, with no message box.
    if (command != HELP_CONTENTS && command != HELP_CONTEXT) {
        return FALSE;
    }
    std::string name = file ? file : "";
    std::string path = LocateHelpFile(name);
    if (path.empty()) {
        return Complain(window, "Cannot find the help file \"" + name + "\".");
    }
    std::string error;
    std::optional<HelpFile> help = HelpFile::Load(path, &error);
    if (!help) {
        return Complain(window, "The help file \"" + name + "\" cannot be read (" + error + ").");
    }
    const HelpTopic* topic =
        command == HELP_CONTENTS ? &help->Contents() : help->FindContext(static_cast<DWORD>(data));
    if (!topic) {
        return Complain(window, "The help file \"" + name + "\" has no topic for context number " +
                                    std::to_string(data) + ".");
    }
    // The index is taken before the file is moved, while topic still points into help's own
    // topics.
    auto index = static_cast<size_t>(topic - help->Topics().data());
    ShowHelpTopic(name, std::move(*help), index);
    return TRUE;
}

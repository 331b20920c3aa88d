// The gallery: the program's look, every control and window kind of the layer, to look at and
// to test against.
//
//   gallery                          on the X display, until its window is closed
//   gallery --screenshots DIR        on the headless display: writes a PNG of each of its
//                                    windows into DIR and ends (gallery_screenshots.h)
//   gallery --end-marker FILE        on ending, writes what was done with the main window's
//                                    controls and menu to FILE, from the normal shut-down path
//                                    (tests of the endings)
//   gallery --exit-after-first-paint ends once its window is on the screen (the benchmark)
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/display/display_choice.h"
#include "platform/display/x11/x11_driver.h"
#include "platform/user/idle_hook.h"
#include "platform/user/user.h"
#include "tools/gallery/gallery_screenshots.h"
#include "tools/gallery/gallery_window.h"

namespace {

struct Options {
    const char* screenshots = nullptr;
    const char* endMarker = nullptr;
    bool exitAfterFirstPaint = false;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--screenshots") == 0 && hasValue) {
            options.screenshots = argv[++i];
        } else if (std::strcmp(argv[i], "--end-marker") == 0 && hasValue) {
            options.endMarker = argv[++i];
        } else if (std::strcmp(argv[i], "--exit-after-first-paint") == 0) {
            options.exitAfterFirstPaint = true;
        } else {
            return false;
        }
    }
    return true;
}

void WriteEndMarker(const char* path) {
    const GalleryRecord& record = ReadGalleryRecord();
    std::ofstream out(path);
    out << "ended normally\n"
        << "edit: " << record.nameText << "\n"
        << "presses: " << record.presses << "\n"
        << "checked: " << (record.checked ? 1 : 0) << "\n"
        << "command: " << record.lastCommand << "\n"
        << "list top: " << record.listTop << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: gallery [--screenshots DIR] [--end-marker FILE] "
                     "[--exit-after-first-paint]\n");
        return 2;
    }
    if (options.screenshots) {
        return WriteGalleryScreenshots(options.screenshots) ? 0 : 1;
    }
    if (!InstallDisplayForProgram("gallery")) {
        return 1;
    }
    HWND window = MakeGalleryWindow(nullptr);
    if (!window) {
        return 1;
    }
    if (options.exitAfterFirstPaint) {
        SetIdleHook([window] {
            auto* x = dynamic_cast<x11::X11Driver*>(&Display());
            if (x && x->HasShown(window)) {
                PostQuitMessage(0);
            }
        });
    }
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (!IsGalleryDialogMessage(&message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    if (options.endMarker) {
        WriteEndMarker(options.endMarker);
    }
    return 0;
}

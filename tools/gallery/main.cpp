// The gallery: the program's look on one window, to look at and to test against.
//
//   gallery                          on the X display, until its window is closed
//   gallery --screenshots DIR        on the headless display: writes DIR/gallery.png and ends
//   gallery --end-marker FILE        on ending, writes what the typing pad got to FILE, from
//                                    the normal shut-down path (tests of the endings)
//   gallery --exit-after-first-paint ends once its window is on the screen (the benchmark)
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/display/display_choice.h"
#include "platform/display/headless/headless_platform.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/display/x11/x11_driver.h"
#include "platform/user/idle_hook.h"
#include "platform/user/user.h"
#include "tools/gallery/framework_page.h"
#include "tools/gallery/gallery_pages.h"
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

int Screenshots(const std::string& directory) {
    headless::ResetPlatform();
    HWND window = MakeGalleryWindow(nullptr);
    headless::RunFor(100);
    std::string path = directory + "/gallery.png";
    if (!window || !headless::ScreenshotWindow(window, path)) {
        std::fprintf(stderr, "gallery: cannot write %s\n", path.c_str());
        return 1;
    }
    if (!WriteFrameworkScreenshots(directory)) {
        std::fprintf(stderr, "gallery: cannot write the framework's screenshots\n");
        return 1;
    }
    return 0;
}

void WriteEndMarker(const char* path) {
    const PadRecord& pad = TypingPadRecord();
    std::ofstream out(path);
    out << "ended normally\n"
        << "typed: " << pad.text << "\n"
        << "clicks: " << pad.clicks << "\n"
        << "double-clicks: " << pad.doubleClicks << "\n";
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
        return Screenshots(options.screenshots);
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
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    if (options.endMarker) {
        WriteEndMarker(options.endMarker);
    }
    return 0;
}

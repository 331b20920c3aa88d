// The gallery as a person runs it on an X server: its window as the window manager sees it,
// clicks, typing and a paste from another program, the same pixels as the headless display
// draws, and the normal shut-down when it is told to end or loses its display.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/subprocess.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb_server.h"

namespace {

constexpr int kTimeLimitMs = 10000;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Gallery : public ::testing::Test {
protected:
    void SetUp() override {
        marker_ = dir_.Path() + "/ended.txt";
        ASSERT_TRUE(gallery_.Start(BOXPEEK_GALLERY, {"gallery", "--end-marker", marker_},
                                   {"DISPLAY=" + x_.Name()}, dir_.Path() + "/output.txt"));
        ASSERT_FALSE((window_ = WaitForWindow()).empty()) << ReadFile(dir_.Path() + "/output.txt");
    }

    // The gallery's X window, once it is on the screen.
    std::string WaitForWindow() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeLimitMs);
        while (std::chrono::steady_clock::now() < deadline) {
            std::string out;
            if (RunOnDisplay(x_.Name(), {"xdotool", "search", "--name", "^boxpeek gallery$"},
                             &out) &&
                !out.empty()) {
                return out.substr(0, out.find('\n'));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "";
    }

    void Xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        ASSERT_TRUE(RunOnDisplay(x_.Name(), arguments)) << arguments[1];
    }

    // Ends the gallery with signal and returns what its normal shut-down wrote.
    std::string EndWith(int signal) {
        int status = gallery_.Stop(signal, kTimeLimitMs);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        return ReadFile(marker_);
    }

    XvfbServer x_;
    TempDir dir_;
    ChildProcess gallery_;
    std::string marker_;
    std::string window_;
};

TEST_F(Gallery, ItsWindowTellsTheWindowManagerItsTitleClassAndSize) {
    std::string out;
    ASSERT_TRUE(RunOnDisplay(x_.Name(), {"xprop", "-id", window_}, &out));
    const char* expected[] = {
        "_NET_WM_NAME(UTF8_STRING) = \"boxpeek gallery\"",
        "WM_CLASS(STRING) = \"boxpeek\", \"boxpeek\"",
        "WM_PROTOCOLS(ATOM): protocols  WM_DELETE_WINDOW",
        "program specified minimum size",  // no sizing border: a fixed size
        "_NET_WM_WINDOW_TYPE_NORMAL",
    };
    for (const char* line : expected) {
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    }
}

TEST_F(Gallery, ClicksTypingAndAPasteThenSigtermEndsNormally) {
    std::string out;
    ASSERT_TRUE(RunOnDisplay(x_.Name(), {"xdotool", "getwindowgeometry", window_}, &out));
    // The typing pad lies across the lower half of the window.
    Xdotool({"mousemove", "--window", window_, "100", "180", "click", "1"});
    Xdotool({"click", "--repeat", "2", "--delay", "40", "1"});
    Xdotool({"type", "--delay", "20", "Hello, X"});
    ChildProcess clip;
    ASSERT_TRUE(clip.Start("/usr/bin/sh",
                           {"sh", "-c",
                            "printf ' and caf\\303\\251' | xclip -quiet -loops 1 -i -selection "
                            "clipboard"},
                           {"DISPLAY=" + x_.Name()}));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // xclip owns the clipboard
    Xdotool({"key", "ctrl+v"});
    clip.Wait(kTimeLimitMs);
    std::string ended = EndWith(SIGTERM);
    EXPECT_NE(ended.find("ended normally"), std::string::npos) << ended;
    EXPECT_NE(ended.find("typed: Hello, X and caf\xE9\n"), std::string::npos) << ended;
    EXPECT_NE(ended.find("clicks: 2\n"), std::string::npos) << ended;
    EXPECT_NE(ended.find("double-clicks: 1\n"), std::string::npos) << ended;
}

TEST_F(Gallery, TheServerShowsThePixelsTheHeadlessDisplayDraws) {
    std::string headless = dir_.Path() + "/headless";
    ASSERT_EQ(mkdir(headless.c_str(), 0755), 0);
    ProcessResult drawn = RunProcess(BOXPEEK_GALLERY, {"gallery", "--screenshots", headless});
    ASSERT_TRUE(drawn.exited && drawn.exitCode == 0) << drawn.err;
    std::string fromServer = dir_.Path() + "/x11.png";
    ASSERT_TRUE(RunOnDisplay(x_.Name(), {"import", "-window", window_, fromServer}));
    // compare prints how many pixels differ on stderr, and exits 1 when any do.
    ProcessResult compared = RunProcess("/usr/bin/compare", {"compare", "-metric", "AE", fromServer,
                                                             headless + "/gallery.png", "null:"});
    EXPECT_EQ(compared.err, "0") << "pixels that differ";
    EXPECT_TRUE(compared.exited && compared.exitCode == 0);
    EndWith(SIGTERM);
}

TEST_F(Gallery, LosingTheDisplayStillEndsNormally) {
    x_.Kill();
    int status = gallery_.Wait(kTimeLimitMs);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_NE(ReadFile(marker_).find("ended normally"), std::string::npos);
}

TEST(GalleryWithoutDisplay, SaysSoInOneLineAndFails) {
    ChildProcess gallery;
    TempDir dir;
    std::string output = dir.Path() + "/output.txt";
    ASSERT_TRUE(gallery.Start(BOXPEEK_GALLERY, {"gallery"}, {"DISPLAY=:999"}, output));
    int status = gallery.Wait(kTimeLimitMs);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    std::string said = ReadFile(output);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("DISPLAY=:999"), std::string::npos) << said;
    EXPECT_NE(said.find("boxpeek-check"), std::string::npos) << said;
}

}  // namespace

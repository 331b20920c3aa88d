// Copy and paste with another program (xclip) through the X selections, both ways: a short
// text in one property, and texts larger than one request to the server, which go piece by
// piece (the INCR transfers of the selection conventions). The bytes are compared exactly.
#include <string>
#include <vector>

#include "tests/platform/display/x11/x11_test_support.h"
#include "tests/support/temp_dir.h"
// Xlib last: its names would shadow the program's.
#include "platform/display/x11/xlib.h"

namespace {

constexpr int kTransferLimitMs = 10000;

struct Case {
    const char* name;
    std::string program;  // in the program's code page, lines ending in CR LF
    std::string x;        // as other programs have it: UTF-8, lines ending in LF
};

// Numbered lines, so a piece lost, doubled or out of order shows in the comparison.
Case Large(const char* name, size_t bytes) {
    Case c{name, "", ""};
    for (int line = 0; c.x.size() < bytes; ++line) {
        std::string number = std::to_string(line);
        c.program += "line " + number + " caf\xE9\r\n";
        c.x += "line " + number + " caf\xC3\xA9\n";
    }
    return c;
}

std::vector<Case> Cases() {
    return {
        {"short", "one\r\ntwo \xE9", "one\ntwo \xC3\xA9"},
        // Above the 256 KB one request carries on any server, and the 1 MB xclip puts in one
        // property: in pieces both ways.
        Large("large", 2 << 20),
        // Above the 16 MB of the largest request this server takes.
        Large("larger than any request", 17 << 20),
    };
}

class X11Clipboard : public X11Test {
protected:
    // Another client that owns the clipboard now, once the layer has heard it lost it.
    bool AnotherOwnsTheClipboard() {
        auto* d = static_cast<XDisplay*>(peer_);
        ::Window owner = XGetSelectionOwner(d, XInternAtom(d, "CLIPBOARD", False));
        return owner != None && owner != ownOwner_;
    }

    TempDir dir_;
    ::Window ownOwner_ = None;
};

TEST_F(X11Clipboard, CopiedTextReachesAnotherProgram) {
    for (const Case& c : Cases()) {
        Display().SetClipboardText(c.program);
        std::string file = dir_.File("out.txt");
        ChildProcess reader;
        // xclip asks while the layer's loop answers.
        ASSERT_TRUE(reader.Start("/usr/bin/sh",
                                 {"sh", "-c", "xclip -o -selection clipboard > " + file},
                                 {"DISPLAY=" + server_->Name()}));
        EXPECT_TRUE(PumpUntil([&] { return !reader.Running(); }, kTransferLimitMs)) << c.name;
        std::string got = ReadFileBytes(file);
        EXPECT_EQ(got.size(), c.x.size()) << c.name;
        EXPECT_TRUE(got == c.x) << c.name << ": the bytes differ";
    }
}

TEST_F(X11Clipboard, TextCopiedInAnotherProgramPastes) {
    for (const Case& c : Cases()) {
        // The layer owns the clipboard first, so the test sees when xclip has taken it over.
        Display().SetClipboardText("before");
        auto* d = static_cast<XDisplay*>(peer_);
        ownOwner_ = XGetSelectionOwner(d, XInternAtom(d, "CLIPBOARD", False));
        std::string file = dir_.File("in.txt");
        WriteFileBytes(file, c.x);
        ChildProcess writer;
        ASSERT_TRUE(
            writer.Start("/usr/bin/xclip",
                         {"xclip", "-quiet", "-loops", "1", "-i", "-selection", "clipboard", file},
                         {"DISPLAY=" + server_->Name()}));
        ASSERT_TRUE(PumpUntil([&] { return AnotherOwnsTheClipboard(); }, kTransferLimitMs))
            << c.name;
        Settle(50);  // the layer reads that it lost the clipboard
        std::string pasted = Display().ClipboardText();
        EXPECT_EQ(pasted.size(), c.program.size()) << c.name;
        EXPECT_TRUE(pasted == c.program) << c.name << ": the bytes differ";
        writer.Stop(SIGTERM, 2000);
    }
}

}  // namespace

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
    XDisplay* Peer() { return static_cast<XDisplay*>(peer_); }
    Atom Named(const char* selection) { return XInternAtom(Peer(), selection, False); }

    // What xclip reads of the selection (CLIPBOARD, PRIMARY) as that type, asking while the
    // layer's loop answers.
    std::string ReadWithXclip(const std::string& selection, const std::string& target) {
        std::string file = dir_.File("out.txt");
        ChildProcess reader;
        EXPECT_TRUE(reader.Start(
            "/usr/bin/sh",
            {"sh", "-c", "xclip -o -selection " + selection + " -target " + target + " > " + file},
            {"DISPLAY=" + server_->Name()}));
        EXPECT_TRUE(PumpUntil([&] { return !reader.Running(); }, kTransferLimitMs));
        return ReadFileBytes(file);
    }

    // What the layer pastes while xclip offers bytes in that selection, as that type only.
    std::string PasteFromXclip(const std::string& bytes, const std::string& selection,
                               const std::string& target) {
        // The layer owns both selections first, so the test sees when xclip has taken one.
        Display().SetClipboardText("before");
        Atom wanted = Named(selection == "primary" ? "PRIMARY" : "CLIPBOARD");
        ::Window own = XGetSelectionOwner(Peer(), wanted);
        if (selection == "primary") {
            // The clipboard comes first in a paste: it is left without an owner.
            XSetSelectionOwner(Peer(), Named("CLIPBOARD"), None, CurrentTime);
            XSync(Peer(), False);
        }
        std::string file = dir_.File("in.txt");
        WriteFileBytes(file, bytes);
        ChildProcess writer;
        EXPECT_TRUE(writer.Start(
            "/usr/bin/xclip",
            {"xclip", "-quiet", "-i", "-selection", selection, "-target", target, file},
            {"DISPLAY=" + server_->Name()}));
        EXPECT_TRUE(PumpUntil(
            [&] {
                ::Window owner = XGetSelectionOwner(Peer(), wanted);
                return owner != None && owner != own;
            },
            kTransferLimitMs));
        Settle(50);  // the layer reads that it lost the selection
        std::string pasted = Display().ClipboardText();
        writer.Stop(SIGTERM, 2000);
        return pasted;
    }

    TempDir dir_;
};

TEST_F(X11Clipboard, CopiedTextReachesAnotherProgram) {
    for (const Case& c : Cases()) {
        Display().SetClipboardText(c.program);
        std::string got = ReadWithXclip("clipboard", "UTF8_STRING");
        EXPECT_EQ(got.size(), c.x.size()) << c.name;
        EXPECT_TRUE(got == c.x) << c.name << ": the bytes differ";
    }
}

TEST_F(X11Clipboard, TextCopiedInAnotherProgramPastes) {
    for (const Case& c : Cases()) {
        std::string pasted = PasteFromXclip(c.x, "clipboard", "UTF8_STRING");
        EXPECT_EQ(pasted.size(), c.program.size()) << c.name;
        EXPECT_TRUE(pasted == c.program) << c.name << ": the bytes differ";
    }
}

TEST_F(X11Clipboard, BothSelectionsAsUtf8AndLatin1) {
    const std::string program = "caf\xE9\r\nbar";
    struct Way {
        const char* selection;
        const char* target;
        std::string x;  // the bytes of that type
    };
    const Way ways[] = {
        {"clipboard", "UTF8_STRING", "caf\xC3\xA9\nbar"},
        {"clipboard", "STRING", "caf\xE9\nbar"},
        {"primary", "UTF8_STRING", "caf\xC3\xA9\nbar"},
        {"primary", "STRING", "caf\xE9\nbar"},
    };
    for (const Way& w : ways) {
        Display().SetClipboardText(program);
        EXPECT_EQ(ReadWithXclip(w.selection, w.target), w.x)
            << "copied, read as " << w.selection << " " << w.target;
        // An owner that offers only this type.
        EXPECT_EQ(PasteFromXclip(w.x, w.selection, w.target), program)
            << "pasted from " << w.selection << " " << w.target;
    }
}

}  // namespace

/*
 * Exercises ReadSettings and WriteSettings against real files in a temporary directory. A
 * parameterised suite gives ReadSettings raw file contents and compares the popup flag, poll
 * interval and mailbox records it yields. The write tests check the exact bytes WriteSettings
 * produces and that they read back field by field. They also check that the file ends up mode 0600
 * with nothing else left beside it, and that a write cut short by a file-size limit, or aimed at a
 * missing directory, leaves the old state untouched. Every load starts from the program's own
 * defaults, so a case with missing or short input shows which defaults survive.
 */
#include "store/settings.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "tests/support/mailboxes.h"

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace {

// Starts from the same defaults and list sizes the program uses, because ReadSettings only
// overwrites what it manages to parse.
struct Loaded {
    int popupNotify = kDefaultPopupNotify;
    short pollMinutes = kDefaultPollMinutes;
    MailBoxList mailBoxes{kMailBoxFirstCapacity, kMailBoxGrowthStep};
};

void Load(const std::string& path, Loaded& into) {
    ReadSettings(path.c_str(), into.popupNotify, into.pollMinutes, into.mailBoxes);
}

struct ReadCase {
    const char* name;
    const char* content;  // nullptr: no file at all
    int popupNotify;
    short pollMinutes;
    std::vector<MailBox> boxes;
};

class SettingsRead : public testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, ReadsWhatTheFileHolds) {
    const ReadCase& c = GetParam();
    TempDir dir;
    std::string path = dir.File("boxpeek.INI");
    // Writing nothing here is what makes the NoFile case: the path names a file that does not
    // exist.
    if (c.content != nullptr) {
        WriteFileBytes(path, c.content);
    }
    Loaded loaded;
    Load(path, loaded);
    EXPECT_EQ(loaded.popupNotify, c.popupNotify);
    EXPECT_EQ(loaded.pollMinutes, c.pollMinutes);
    // ASSERT rather than EXPECT, because the loop below indexes both lists by the expected count.
    ASSERT_EQ(loaded.mailBoxes.Count(), c.boxes.size());
    for (unsigned i = 0; i < c.boxes.size(); ++i) {
        const MailBox& got = loaded.mailBoxes[i];
        const MailBox& want = c.boxes[i];
        EXPECT_STREQ(got.host, want.host) << "record " << i;
        EXPECT_EQ(got.port, want.port) << "record " << i;
        EXPECT_STREQ(got.user, want.user) << "record " << i;
        EXPECT_STREQ(got.password, want.password) << "record " << i;
        EXPECT_EQ(got.status, -1) << "a status is never read";
    }
}

// These are longer than a host or password field holds; the OverlongWordsAreCut case expects them
// back cut to 63 and 31 characters.
const std::string kLongHost(70, 'h');
const std::string kLongPassword(40, 'p');
const std::string kOverlong = "1 60\r\n" + kLongHost + " 110 u " + kLongPassword + "\r\n";

// The name generator uses each case's name field as the test name, so every name must be unique
// and a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsRead,
    testing::Values(
        ReadCase{"NoFile", nullptr, 1, 60, {}}, ReadCase{"Empty", "", 1, 60, {}},
        ReadCase{"TwoMailboxes",
                 "0 5\r\npop.a.example 110 ann secret\r\n10.0.0.2 995 bob pw\r\n",
                 0,
                 5,
                 {MakeMailBox("pop.a.example", 110, "ann", "secret"),
                  MakeMailBox("10.0.0.2", 995, "bob", "pw")}},
        ReadCase{"LinesDoNotMatter",
                 "1\t7\n\n  a.example\n110 ann\tsecret b.example 111 bob pw\n",
                 1,
                 7,
                 {MakeMailBox("a.example", 110, "ann", "secret"),
                  MakeMailBox("b.example", 111, "bob", "pw")}},
        // The record whose port does not parse is kept with defaults; nothing after it is read.
        ReadCase{
            "NonNumericPort",
            "1 60\r\na.example 110 ann pw\r\nb.example pop bob pw\r\nc.example 110 c p\r\n",
            1,
            60,
            {MakeMailBox("a.example", 110, "ann", "pw"), MakeMailBox("b.example", 110, "", "")}},
        ReadCase{"FirstLineHalf", "0\r\na.example 110 ann pw\r\n", 0, 60, {}},
        ReadCase{"NoFinalLineEnd",
                 "1 60\r\na.example 110 ann pw",
                 1,
                 60,
                 {MakeMailBox("a.example", 110, "ann", "pw")}},
        ReadCase{"RecordCutShort",
                 "1 60\r\na.example 2000",
                 1,
                 60,
                 {MakeMailBox("a.example", 2000, "", "")}},
        ReadCase{
            "SixteenBits",
            "1 70000\r\na.example -25536 u p\r\nb.example 65535 u p\r\n",
            1,
            4464,
            {MakeMailBox("a.example", 40000, "u", "p"), MakeMailBox("b.example", 65535, "u", "p")}},
        ReadCase{
            "OverlongWordsAreCut",
            kOverlong.c_str(),
            1,
            60,
            {MakeMailBox(std::string(63, 'h').c_str(), 110, "u", std::string(31, 'p').c_str())}},
        ReadCase{"EncodedFields",
                 "1 60\r\na.example 110 % pass%20word\r\n",
                 1,
                 60,
                 {MakeMailBox("a.example", 110, "", "pass word")}}),
    [](const testing::TestParamInfo<ReadCase>& test) { return test.param.name; });

// A missing file leaves the defaults 1 and 60 and no mailboxes, so writing them back yields only
// the header line.
TEST(SettingsWrite, FirstRunLeavesTheDefaultLine) {
    TempDir dir;
    std::string path = dir.File("boxpeek.INI");
    Loaded loaded;
    Load(path, loaded);
    WriteSettings(path.c_str(), loaded.popupNotify, loaded.pollMinutes, loaded.mailBoxes);
    EXPECT_EQ(ReadFileBytes(path), "1 60\r\n");
}

TEST(SettingsWrite, WritesEveryRecordAndReadsBackFieldByField) {
    TempDir dir;
    std::string path = dir.File("boxpeek.INI");
    MailBoxList boxes(kMailBoxFirstCapacity, kMailBoxGrowthStep);
    const MailBox written[] = {
        MakeMailBox("pop.a.example", 110, "ann", "secret"),
        MakeMailBox("b.example", 40000, "bob smith", "pass word%"),  // blanks and % must survive
        MakeMailBox("c.example", 1, "", ""),                         // empty fields must too
        MakeMailBox(std::string(63, 'h').c_str(), 65535, std::string(63, 'u').c_str(),
                    std::string(31, 'p').c_str()),
    };
    for (const MailBox& box : written) {
        boxes.Add(box);
    }
    // Set to a non-default value so the read-back check of -1 shows that status is not written.
    boxes[0].status = 7;  // never stored
    // A negative poll interval is written exactly as given, which shows that WriteSettings does no
    // range check on it.
    WriteSettings(path.c_str(), 0, -3, boxes);

    // Ports are written as signed 16-bit values: 40000 becomes 40000 - 65536 = -25536 and 65535
    // becomes -1. An empty field becomes a lone %, a blank becomes %20 and % becomes %25.
    EXPECT_EQ(ReadFileBytes(path),
              "0 -3\r\n"
              "pop.a.example 110 ann secret\r\n"
              "b.example -25536 bob%20smith pass%20word%25\r\n"
              "c.example 1 % %\r\n" +
                  std::string(63, 'h') + " -1 " + std::string(63, 'u') + " " +
                  std::string(31, 'p') + "\r\n");

    Loaded loaded;
    Load(path, loaded);
    EXPECT_EQ(loaded.popupNotify, 0);
    EXPECT_EQ(loaded.pollMinutes, -3);
    // Reading back must undo every encoding above, including the port wrap, the empty fields and
    // the longest fields that fit.
    ASSERT_EQ(loaded.mailBoxes.Count(), std::size(written));
    for (unsigned i = 0; i < std::size(written); ++i) {
        EXPECT_STREQ(loaded.mailBoxes[i].host, written[i].host);
        EXPECT_EQ(loaded.mailBoxes[i].port, written[i].port);
        EXPECT_STREQ(loaded.mailBoxes[i].user, written[i].user);
        EXPECT_STREQ(loaded.mailBoxes[i].password, written[i].password);
        EXPECT_EQ(loaded.mailBoxes[i].status, -1);
    }
}

TEST(SettingsWrite, FileIsPrivateAndNoTemporaryIsLeft) {
    TempDir dir;
    std::string path = dir.File("boxpeek.INI");
    WriteFileBytes(path, "old");
    // The old file starts world-readable, so the 0600 check shows that the write sets the mode
    // instead of keeping the old one.
    chmod(path.c_str(), 0644);
    MailBoxList boxes(kMailBoxFirstCapacity, kMailBoxGrowthStep);
    boxes.Add(MakeMailBox("a.example", 110, "ann", "secret"));
    WriteSettings(path.c_str(), 1, 60, boxes);

    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the file holds passwords";
    // Exactly one entry in the directory means whatever WriteSettings used along the way was
    // renamed into place or removed.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(SettingsWrite, AFailedWriteLeavesTheOldFileWhole) {
    TempDir dir;
    std::string path = dir.File("boxpeek.INI");
    const std::string old = "0 5\r\nkept.example 110 ann secret\r\n";
    WriteFileBytes(path, old);

    // A child whose files may not grow past 16 bytes: the disk is "full" mid-write.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // child, so WriteSettings sees and handles the failure.
        signal(SIGXFSZ, SIG_IGN);
        // Five records come to far more than 16 bytes, so the write must fail partway through.
        rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        MailBoxList boxes(kMailBoxFirstCapacity, kMailBoxGrowthStep);
        for (int i = 0; i < 5; ++i) {
            boxes.Add(MakeMailBox("new.example", 110, "someone", "something"));
        }
        WriteSettings(path.c_str(), 1, 60, boxes);
        // _exit skips atexit handlers and stdio flushing, so buffers the child inherited from the
        // test runner are not written twice.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal would not show the failure path, so a normal exit is required
    // before the file is inspected.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(ReadFileBytes(path), old);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1) << "the half-written temporary is removed";
}

TEST(SettingsWrite, AnUnwritablePlaceChangesNothingAndSaysNothing) {
    TempDir dir;
    // The directory does not exist, so no file can be created at this path.
    std::string path = dir.File("no-such-dir/boxpeek.INI");
    MailBoxList boxes(kMailBoxFirstCapacity, kMailBoxGrowthStep);
    // Captured so that the test can demand WriteSettings prints nothing when it fails.
    testing::internal::CaptureStderr();
    WriteSettings(path.c_str(), 1, 60, boxes);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace

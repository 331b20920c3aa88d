/*
 * Checks where LocateHelpFile finds a help file. A bare name is looked up first in the current
 * directory and then in the test executable's directory. A name that has a directory part is only
 * checked as given. Each test runs with a fresh temporary directory as its current directory, and
 * SetUp and TearDown must keep that change and its undoing paired.
 */
#include "platform/resources/help_file_locator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/kernel/module.h"
#include "tests/support/temp_dir.h"

namespace {

// The module's own path is cut at its last slash. If the path had no slash, rfind would return
// npos and substr would keep the whole string.
std::string ExecutableDirectory() {
    char path[4096];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string full(path, length);
    return full.substr(0, full.rfind('/'));
}

// Runs the test in a fresh current directory and puts the old one back afterwards.
class HelpFileLocatorTest : public ::testing::Test {
protected:
    // The old directory is saved before the chdir so that TearDown can go back to it before dir_
    // and its files are removed.
    void SetUp() override {
        ASSERT_NE(getcwd(previous_, sizeof previous_), nullptr);
        ASSERT_EQ(chdir(dir_.Path().c_str()), 0);
    }
    void TearDown() override {
        ASSERT_EQ(chdir(previous_), 0);
        // The file beside the executable sits in a shared place, so it is removed on every path
        // through the test.
        if (!beside_.empty()) {
            std::remove(beside_.c_str());
        }
    }
    // A file of that name beside the test executable, removed when the test ends.
    std::string PutBesideExecutable(const std::string& name) {
        beside_ = ExecutableDirectory() + "/" + name;
        WriteFileBytes(beside_, "@topic 1 Beside\n");
        return beside_;
    }

    TempDir dir_;
    char previous_[4096] = {};
    std::string beside_;
};

TEST_F(HelpFileLocatorTest, BareNameIsFoundInTheCurrentDirectoryFirst) {
    // The process id makes the name unique, so parallel runs do not collide over the file beside
    // the shared executable.
    const std::string name = "locator-" + std::to_string(getpid()) + ".hlp";
    PutBesideExecutable(name);
    WriteFileBytes(dir_.File(name), "@topic 1 Here\n");
    // A match in the current directory comes back as the bare name, not as a full path, even
    // though a copy also exists beside the executable.
    EXPECT_EQ(LocateHelpFile(name), name);
}

TEST_F(HelpFileLocatorTest, BareNameFallsBackToBesideTheExecutable) {
    const std::string name = "locator-" + std::to_string(getpid()) + ".hlp";
    std::string beside = PutBesideExecutable(name);
    EXPECT_EQ(LocateHelpFile(name), beside);
}

TEST_F(HelpFileLocatorTest, NamesWithADirectoryAreTakenAsTheyAreAndMissingFilesAreNotFound) {
    WriteFileBytes(dir_.File("real.hlp"), "@topic 1 Real\n");
    struct Case {
        std::string name;
        std::string found;
    };
    // The names with a directory part are looked for nowhere else. The "/" case shows that an
    // existing directory does not count as found. The empty name gives an empty result.
    const Case cases[] = {
        {dir_.File("real.hlp"), dir_.File("real.hlp")},
        {"./real.hlp", "./real.hlp"},
        {"missing-" + std::to_string(getpid()) + ".hlp", ""},
        {dir_.File("missing.hlp"), ""},
        {"/", ""},  // a directory is not a help file
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LocateHelpFile(c.name), c.found);
    }
}

}  // namespace

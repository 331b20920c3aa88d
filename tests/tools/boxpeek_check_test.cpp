// boxpeek-check end to end: the real binary run as a child process on real settings files,
// against a real Dovecot, with exactly what it prints and how it exits.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/dovecot_server.h"
#include "tests/support/script_server.h"
#include "tests/support/subprocess.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const std::string kChecker = BOXPEEK_CHECK_PATH;

ProcessResult Check(const std::vector<std::string>& args, const std::string& cwd = "") {
    std::vector<std::string> argv = {kChecker};
    argv.insert(argv.end(), args.begin(), args.end());
    ProcessOptions options;
    options.cwd = cwd;
    ProcessResult result = RunProcess(kChecker, argv, options);
    EXPECT_EQ(result.failure, "");
    EXPECT_FALSE(result.timedOut);
    return result;
}

std::vector<std::string> DirectoryListing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Every kind of outcome in one list, in an order that shows the list order is kept. The
// refused login comes last: Dovecot slows every login after a failed one.
TEST(BoxpeekCheckTest, PrintsEveryMailboxInListOrderAndLeavesTheFileAlone) {
    DovecotServer server({{"ann", "secret", 3}, {"bob", "hunter2", 0}, {"cid", "pw", 12}});
    const std::string port = std::to_string(server.Port());
    const std::string unused = std::to_string(UnusedPort());
    TempDir dir;
    const std::string settings = dir.File("mail.ini");
    const std::string bytes =
        "1 60\r\n"
        "127.0.0.1 " +
        port +
        " ann secret\r\n"
        "no..such.host 110 ann secret\r\n"
        "127.0.0.1 " +
        port +
        " bob hunter2\r\n"
        "127.0.0.1 " +
        unused +
        " ann secret\r\n"
        "127.0.0.1 " +
        port +
        " cid pw\r\n"
        "127.0.0.1 " +
        port + " ann wrong\r\n";
    WriteFileBytes(settings, bytes);
    struct stat before {};
    ASSERT_EQ(stat(settings.c_str(), &before), 0);

    ProcessResult result = Check({settings});

    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out,
              "127.0.0.1\tann\t3 messages\n"
              "no..such.host\tann\tHost Not Found\n"
              "127.0.0.1\tbob\t0 messages\n"
              "127.0.0.1\tann\tSocket Error\n"
              "127.0.0.1\tcid\t12 messages\n"
              "127.0.0.1\tann\tBad Password\n");
    EXPECT_EQ(result.err, "");
    // Never written: same bytes, same inode, and no temporary file left beside it.
    EXPECT_EQ(ReadFileBytes(settings), bytes);
    struct stat after {};
    ASSERT_EQ(stat(settings.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(DirectoryListing(dir.Path()), std::vector<std::string>{"mail.ini"});
}

struct UsageCase {
    const char* name;
    const char* content;  // the settings file's bytes; nullptr: no file at all
    bool help;            // run with --help instead of the file
    int exitCode;
    std::string out;  // exact stdout, or for --help a part it must hold
    std::string err;  // exact stderr; "%s" stands for the file's path
};

TEST(BoxpeekCheckTest, ADirectoryIsNoSettingsFile) {
    TempDir dir;
    ProcessResult result = Check({dir.Path()});
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "boxpeek-check: cannot read " + dir.Path() + ": Is a directory\n");
}

TEST(BoxpeekCheckTest, ExplainsFilesWithoutMailboxesAndFilesItCannotRead) {
    const std::vector<UsageCase> cases = {
        {"empty file", "", false, 0, "", "boxpeek-check: no mailboxes in %s\n"},
        {"preferences only", "1 60\r\n", false, 0, "", "boxpeek-check: no mailboxes in %s\n"},
        {"missing file", nullptr, false, 2, "",
         "boxpeek-check: cannot read %s: No such file or directory\n"},
        {"help", nullptr, true, 0, "Usage: boxpeek-check [SETTINGS-FILE]", ""},
    };
    for (const UsageCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string settings = dir.File("boxpeek.INI");
        if (c.content != nullptr) {
            WriteFileBytes(settings, c.content);
        }
        ProcessResult result = Check({c.help ? "--help" : settings});
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.exitCode, c.exitCode);
        if (c.help) {
            EXPECT_NE(result.out.find(c.out), std::string::npos) << result.out;
        } else {
            EXPECT_EQ(result.out, c.out);
        }
        std::string err = c.err;
        if (size_t at = err.find("%s"); at != std::string::npos) {
            err.replace(at, 2, settings);
        }
        EXPECT_EQ(result.err, err);
        if (c.content != nullptr) {
            EXPECT_EQ(ReadFileBytes(settings), c.content);
        }
    }
}

// Without an argument the checker reads boxpeek.INI beside its own binary, wherever it is
// started from and whatever name it was started by; a file in the working directory is not it.
TEST(BoxpeekCheckTest, DefaultFileIsTheOneBesideTheBinary) {
    DovecotServer server({{"ann", "secret", 5}});
    TempDir install;
    TempDir elsewhere;
    const std::string binary = install.File("boxpeek-check");
    fs::copy_file(kChecker, binary);
    WriteFileBytes(install.File("boxpeek.INI"),
                   "1 60\r\n127.0.0.1 " + std::to_string(server.Port()) + " ann secret\r\n");
    WriteFileBytes(elsewhere.File("boxpeek.INI"),
                   "1 60\r\n127.0.0.1 " + std::to_string(UnusedPort()) + " decoy secret\r\n");

    // Started by its full path, and by a bare name as a shell finds it on the PATH.
    for (const std::string& argv0 : {binary, std::string("boxpeek-check")}) {
        SCOPED_TRACE(argv0);
        ProcessOptions options;
        options.cwd = elsewhere.Path();
        ProcessResult result = RunProcess(binary, {argv0}, options);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, "127.0.0.1\tann\t5 messages\n");
        EXPECT_EQ(result.err, "");
    }

    // With no file beside it, it names the file it looked for.
    fs::remove(install.File("boxpeek.INI"));
    ProcessOptions options;
    options.cwd = elsewhere.Path();
    ProcessResult result = RunProcess(binary, {"boxpeek-check"}, options);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "");
    // The binary's real path, as the kernel reports it.
    const std::string expected = (fs::canonical(install.Path()) / "boxpeek.INI").string();
    EXPECT_EQ(result.err, "boxpeek-check: no mailboxes in " + expected + "\n");
}

}  // namespace

#include "store/settings_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>

namespace {

TEST(SettingsPath, ReplacesTheExtensionBesideTheExecutable) {
    struct Case {
        const char* executable;
        const char* settings;
    };
    const Case cases[] = {
        {"/opt/boxpeek/boxpeek", "/opt/boxpeek/boxpeek.INI"},
        {"/opt/boxpeek/BOXPEEK.EXE", "/opt/boxpeek/BOXPEEK.INI"},
        {"/opt/box.peek/boxpeek", "/opt/box.peek/boxpeek.INI"},  // a dot in a directory stays
        {"/opt/boxpeek/peek.tar.gz", "/opt/boxpeek/peek.tar.INI"},
        {"boxpeek", "boxpeek.INI"},
        {"./boxpeek", "./boxpeek.INI"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettingsPathFor(c.executable), c.settings);
    }
}

TEST(SettingsPath, ComesFromTheRealExecutableNotTheBareName) {
    // Started by a bare name through PATH, argv[0] says nothing of where the program lives.
    char self[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    self[length] = '\0';
    EXPECT_EQ(SettingsPathOfThisProgram("store_test"), SettingsPathFor(self));
    EXPECT_EQ(SettingsPathOfThisProgram("store_test").front(), '/');
}

}  // namespace

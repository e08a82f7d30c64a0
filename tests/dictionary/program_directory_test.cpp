// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/program_directory.h"
#include "support/temp_directory.h"

namespace darvelio {
namespace {

TEST(ProgramDirectory, CutsAfterTheLastDelimiter)
{
    struct Case { std::string_view path, directory; };
    const Case cases[] = {
        {"/usr/lib/darvelio/darvelio", "/usr/lib/darvelio/"},
        {"/darvelio", "/"},
        {"C:\\Programme\\Darvelio\\darvelio.exe", "C:\\Programme\\Darvelio\\"},
        {"C:darvelio.exe", "C:"},
        {"darvelio", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgramDirectory(c.path), c.directory) << c.path;
}

TEST(ProgramDirectory, FollowsTheExecutableNotTheWorkingDirectory)
{
    const std::string before = ProgramDirectory(RunningExecutablePath());
    testing::TempDirectory elsewhere;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.Path());
    const std::string after = ProgramDirectory(RunningExecutablePath());
    std::filesystem::current_path(previous);
    EXPECT_EQ(before, after);
    EXPECT_TRUE(std::filesystem::exists(after + "dictionary_tests"));
}

}  // namespace
}  // namespace darvelio

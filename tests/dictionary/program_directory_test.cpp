// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "dictionary/program_directory.h"

namespace darvelio {
namespace {

// Each path is cut just after its last '/', '\\' or drive colon. "C:darvelio.exe" keeps "C:", and
// a bare name gives "".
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

}  // namespace
}  // namespace darvelio

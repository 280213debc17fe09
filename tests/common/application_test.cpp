/*
 * Checks that applicationTitleFor keeps a file name only up to its first full stop, keeps its
 * first letter as given and lowers the rest.
 */
#include "common/application.h"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationTitle, FileNameUpToItsFirstFullStopWithTheRestInLowerCase)
{
    const std::pair<const char *, const char *> cases[] = {
        {"/usr/bin/vantrel", "vantrel"},
        {"C:/Lab/Vantrel.exe", "Vantrel"},
        {"/opt/MELLORIN.v2.exe", "Mellorin"},
        {"quimbry", "quimbry"},
    };
    for (auto [path, title] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(common::applicationTitleFor(path), QString(title));
    }
}

} // namespace

#include "common/application.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

// Widgets need an application object, set up as every program sets up its own, so that tests see
// what users see; the platform is pinned to offscreen by each test's environment. Listing the
// tests (as the build does to discover them) needs no application.
int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QApplication> app;
    if (!testing::GTEST_FLAG(list_tests)) {
        app = std::make_unique<QApplication>(argc, argv);
        common::initialiseRuntime();
    }
    return RUN_ALL_TESTS();
}

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

// Widgets need an application object; the platform is pinned to offscreen by each test's
// environment. Listing the tests (as the build does to discover them) needs no application.
int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QApplication> app;
    if (!testing::GTEST_FLAG(list_tests))
        app = std::make_unique<QApplication>(argc, argv);
    return RUN_ALL_TESTS();
}

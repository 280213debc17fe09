#include "common/application.h"
#include "common/dialogs.h"
#include "common/guard.h"
#include "common/numeric_text.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(HandlerErrors, AnUncaughtErrorReachesTheErrorBoxWithItsFullStop)
{
    common::ScopedBoxRecorder recorder;
    QPushButton button;
    QString written;
    QObject::connect(&button, &QPushButton::clicked, &button, common::guarded([&] {
        written = "before the error";
        common::strToInt("abc");
        written = "never";
    }));
    button.click();

    ASSERT_EQ(recorder.boxes().size(), 1u);
    const common::Box &box = recorder.boxes().front();
    EXPECT_EQ(box.text, "'abc' is not a valid integer value.");
    EXPECT_EQ(box.icon, common::BoxIcon::Error);
    EXPECT_EQ(box.caption, common::applicationTitle());
    EXPECT_EQ(written, "before the error");
}

TEST(HandlerErrors, FullStopOnlyAfterACharacterSortingAfterIt)
{
    common::ScopedBoxRecorder recorder;
    common::showErrorBox("Ends with a stop.");
    common::showErrorBox("Ends with a comma,");
    common::showErrorBox("Кириллица");
    common::showErrorBox("");
    EXPECT_EQ(recorder.texts(),
              (std::vector<QString>{"Ends with a stop.", "Ends with a comma,", "Кириллица.", ""}));
}

TEST(MessageBox, OneTextUnderTheApplicationTitle)
{
    common::ScopedBoxRecorder recorder;
    common::showMessage("Нет решений");
    ASSERT_EQ(recorder.boxes().size(), 1u);
    EXPECT_EQ(recorder.boxes()[0].text, "Нет решений");
    EXPECT_EQ(recorder.boxes()[0].icon, common::BoxIcon::None);
    EXPECT_EQ(recorder.boxes()[0].caption, common::applicationTitle());
}

} // namespace

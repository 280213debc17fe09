#include "common/forms.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(MainForm, FirstActivationIsRaisedOncePerRun)
{
    common::MainForm form;
    int activations = 0;
    QObject::connect(&form, &common::MainForm::firstActivated, [&] { ++activations; });
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return activations == 1; }));
    QWidget other;
    other.show();
    other.activateWindow();
    QTest::qWait(20);
    form.activateWindow();
    QTest::qWait(20);
    EXPECT_EQ(activations, 1);
}

TEST(SecondaryForm, CentredAtItsFirstShowingAndKeptWhereItStoodLater)
{
    common::SecondaryForm form;
    form.setObjectName("About");
    form.resize(200, 100);
    form.setPlacement(common::Placement::ScreenCenter);
    QPoint firstPlace;
    {
        common::ScopedModalRecorder recorder([&](QDialog &shown) { firstPlace = shown.pos(); });
        form.showModal();
        EXPECT_EQ(recorder.shown(), std::vector<QString>{"About"});
    }
    const QPoint centre = form.screen()->availableGeometry().center();
    EXPECT_EQ(firstPlace, centre - QPoint(100, 50));

    form.move(10, 20);
    common::ScopedModalRecorder recorder([&](QDialog &shown) { EXPECT_EQ(shown.pos(), QPoint(10, 20)); });
    form.showModal();
    EXPECT_FALSE(form.isVisible());
}

} // namespace

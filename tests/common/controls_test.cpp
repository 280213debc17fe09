/*
 * Checks the control factories: makeLabel places a label at a point, sizes it to its text and
 * leaves unset font or colour inherited from the parent. makeButton gives a button a name and
 * geometry, and makes Return and Enter click it as Space does.
 */
#include "common/controls.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// An empty ownFont or ownColor means the label must follow whatever its parent has.
struct LabelCase {
    const char *overload;
    std::function<QLabel *(QWidget *)> make;
    std::optional<QFont> ownFont;
    std::optional<QColor> ownColor;
};

// A label stands at its place, sized to its text, and follows its parent's font and colour
// wherever it was given none of its own.
TEST(MakeLabel, PlacedSizedAndStyledByWhatItIsGiven)
{
    QFont ownFont("Serif", 17);
    ownFont.setItalic(true);
    const QColor ownColor(128, 0, 128);
    // The three overloads give no style, a font, and a font with a colour.
    const LabelCase cases[] = {
        {"parent's font and colour",
         [](QWidget *parent) { return common::makeLabel(parent, "Label1", "Текст", {12, 34}); }, {}, {}},
        {"own font", [&](QWidget *parent) { return common::makeLabel(parent, "Label1", "Текст", {12, 34}, ownFont); },
         ownFont, {}},
        {"own font and colour",
         [&](QWidget *parent) { return common::makeLabel(parent, "Label1", "Текст", {12, 34}, ownFont, ownColor); },
         ownFont, ownColor},
    };
    for (const LabelCase &c : cases) {
        SCOPED_TRACE(c.overload);
        QWidget parent;
        parent.setFont(QFont("Sans", 9));
        QLabel *label = c.make(&parent);
        EXPECT_EQ(label->objectName(), "Label1");
        EXPECT_EQ(label->text(), "Текст");
        // The size must come from sizeHint, so the label fits "Текст" in the parent's font.
        EXPECT_EQ(label->geometry(), QRect(QPoint(12, 34), label->sizeHint()));

        // The parent's font and text colour change only after the label exists, so a label that
        // copied them at creation would keep the old ones.
        const QFont parentFont("Monospace", 23);
        parent.setFont(parentFont);
        QPalette parentPalette = parent.palette();
        parentPalette.setColor(QPalette::WindowText, QColor(0, 128, 0));
        parent.setPalette(parentPalette);
        EXPECT_EQ(label->font(), c.ownFont.value_or(parentFont));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), c.ownColor.value_or(QColor(0, 128, 0)));
    }
}

// Outside a dialog a plain push button ignores Return; ours take it as Space.
TEST(MakeButton, ReturnAndSpacePressAFocusedButtonOnAMainWindow)
{
    QMainWindow window;
    QPushButton *button = common::makeButton(&window, "Button1", "Вычислить", {8, 8, 75, 25});
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    window.show();
    button->setFocus();
    // Each of the three keys must give exactly one click.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(button, key);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(button->objectName(), "Button1");
    EXPECT_EQ(button->geometry(), QRect(8, 8, 75, 25));
}

} // namespace

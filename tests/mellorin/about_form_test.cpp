/*
 * Checks the about window that the main form opens through its "N5" trigger, using the fixture's
 * form and about members. A common::ScopedModalRecorder lives for the length of each block around
 * the trigger, and its optional callback inspects the dialog as it is shown. The checks that
 * follow compare those recorded values and about's own state with the expected size, title, text
 * and picture.
 */
#include "form_fixture.h"

#include "mellorin/picture_box.h"

#include "common/colors.h"
#include "common/forms.h"
#include "support/title_bar.h"

#include <QPlainTextEdit>

using mellorintest::FormFixture;

namespace {

using MellorinAboutWindow = FormFixture;

TEST_F(MellorinAboutWindow, ShowsTheMemoAndTheShrunkPictureOverTheMainWindow)
{
    QPoint shownAt;
    QImage drawn;
    QWidget *focused = nullptr;
    bool closedByItsCloseBox = false;
    {
        // Records the position, image and focus while the dialog is shown; closedByItsCloseBox
        // becomes true only if the window-manager close left it hidden.
        common::ScopedModalRecorder modal([&](QDialog &shown) {
            shownAt = shown.frameGeometry().center();
            drawn = shown.grab().toImage();
            focused = shown.focusWidget();
            test_support::closeAsTheWindowManagerDoes(shown);
            closedByItsCloseBox = !shown.isVisible();
        });
        trigger("N5");
    }
    EXPECT_EQ(about.windowTitle(), "О программе");
    EXPECT_EQ(about.size(), QSize(425, 167));
    // The centres may differ by at most 4 pixels of Manhattan distance.
    EXPECT_LE((shownAt - form.frameGeometry().center()).manhattanLength(), 4) << "centred over the main window";
    EXPECT_EQ(test_support::titleBarButtons(about), "close");
    EXPECT_TRUE(closedByItsCloseBox);
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());

    const QStringList lines = about.Memo1->toPlainText().split('\n');
    // Lines 4 to 7 credit the course and the project's developers, no invented person or place.
    EXPECT_EQ(lines, (QStringList{"предмет:\"Исследование операций\"", "Задача: \"О максимальном потоке в сети\"",
                                  "студента ", "учебного курса", "по исследованию операций", "выпуска 2026 года",
                                  "Авторы: разработчики проекта"}));
    const QFontMetrics metrics(about.Memo1->font());
    for (const QString &line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), about.Memo1->width()) << line.toStdString();
    EXPECT_TRUE(about.Memo1->isReadOnly());
    EXPECT_EQ(focused, about.Memo1);

    EXPECT_TRUE(about.Image1->isDecoded());
    EXPECT_TRUE(about.Image1->notice().isEmpty());
    EXPECT_EQ(about.Image1->shownPicture().size(), QSize(136, 150));
    // The picture is drawn with its top-left at (8, 8) in the dialog, so dialog pixel (76, 39)
    // must match pixel (68, 31) of the shrunk picture.
    EXPECT_EQ(drawn.pixelColor(QPoint(8, 8) + QPoint(68, 31)), about.Image1->shownPicture().pixelColor(68, 31));
    // At x 300 the point lies past the 136-pixel picture, which ends at x 144, so it shows the
    // silver background.
    EXPECT_EQ(drawn.pixelColor(300, 10), common::clSilver);
}

TEST_F(MellorinAboutWindow, KeepsThePlaceItWasMovedTo)
{
    {
        common::ScopedModalRecorder modal;
        trigger("N5");
    }
    // After the first showing the window is moved; the second showing must open at that place and
    // not be centred again.
    about.move(40, 30);
    QPoint shownAt;
    common::ScopedModalRecorder modal([&](QDialog &shown) { shownAt = shown.pos(); });
    trigger("N5");
    EXPECT_EQ(shownAt, QPoint(40, 30));
}

} // namespace

/*
 * Tests the sorvath about dialog TOKBottomDlg on its own: its fixed size, its label texts and
 * picture, its default OK button, how it can and cannot be closed, and where it opens. showModal
 * blocks, so checks on the open dialog run in a ScopedModalRecorder callback. Each recorder sits
 * in its own block and is gone before the next showModal, so each show gets its own callback.
 */
#include "sorvath/unit1.h"
#include "sorvath/unit2.h"

#include "common/forms.h"
#include "support/title_bar.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

TEST(AboutDialog, ShowsItsTextsLetterForLetter)
{
    sorvath::TOKBottomDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "О программе");
    EXPECT_EQ(dialog.size(), QSize(313, 214));
    // Equal minimum and maximum sizes fix the dialog at 313 by 214.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    struct Text {
        const char *label;
        QString text;
    };
    const std::vector<Text> texts = {
        {"Label1", "Программа оптимальной загрузки"},
        {"Label2", "пространства"},
        {"Label3", "v:1.00"},
        {"Label4", "Авторы: разработчики проекта, 2026"},
        {"Label7", "Ошибки могут быть из за неверных данных"},
        {"Label5", "Целочисленный метод, данные вводить в условных "},
        {"Label6", "единицах не менее 1."},
        {"Label8", "Вес хотя бы одного типа должен равнятся \"1\"."},
    };
    for (const Text &text : texts) {
        SCOPED_TRACE(text.label);
        auto *label = dialog.findChild<QLabel *>(text.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), text.text);
    }
    // Label7 is the only label whose boldness is checked.
    EXPECT_TRUE(dialog.findChild<QLabel *>("Label7")->font().bold());
    // The credit line keeps to its one line inside the frame.
    const QRect credit = dialog.findChild<QLabel *>("Label4")->geometry();
    EXPECT_EQ(credit.topLeft(), QPoint(88, 64));
    // The credit label lies wholly inside the Bevel1 frame.
    EXPECT_TRUE(dialog.findChild<QWidget *>("Bevel1")->geometry().contains(credit));
    const QPixmap picture = dialog.findChild<QLabel *>("Image1")->pixmap();
    EXPECT_EQ(picture.size(), QSize(60, 60));
    auto *ok = dialog.findChild<QPushButton *>("OKBtn");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    // Because OK is the default button, Return presses it.
    EXPECT_TRUE(ok->isDefault());
}

TEST(AboutDialog, ClosesByOkAndByEnterButNotByEscape)
{
    sorvath::TOKBottomDlg dialog;
    int result = -1;
    {
        common::ScopedModalRecorder modal([](QDialog &shown) { shown.findChild<QPushButton *>("OKBtn")->click(); });
        result = dialog.showModal();
    }
    EXPECT_EQ(result, QDialog::Accepted);

    bool closedByEscape = true;
    bool closedByEnter = false;
    {
        common::ScopedModalRecorder modal([&](QDialog &shown) {
            QTest::keyClick(&shown, Qt::Key_Escape);
            // After Escape, result() is still 0, so the dialog is neither accepted nor rejected.
            closedByEscape = shown.result() != 0;
            QTest::keyClick(&shown, Qt::Key_Return);
            closedByEnter = shown.result() == QDialog::Accepted;
        });
        dialog.showModal();
    }
    EXPECT_FALSE(closedByEscape);
    EXPECT_TRUE(closedByEnter);
}

TEST(AboutDialog, OffersOnlyItsCloseBoxWhichClosesIt)
{
    sorvath::TForm1 form;
    sorvath::TOKBottomDlg dialog;
    // The main form has all three title bar buttons, while the dialog has close alone.
    EXPECT_EQ(test_support::titleBarButtons(form), "minimise maximise close");
    EXPECT_EQ(test_support::titleBarButtons(dialog), "close");
    common::ScopedModalRecorder modal([](QDialog &shown) {
        test_support::closeAsTheWindowManagerDoes(shown);
        EXPECT_FALSE(shown.isVisible());
    });
    dialog.showModal();
}

// The first show is checked for centring, and the second show for returning to where the first was
// moved.
TEST(AboutDialog, OpensAtTheScreenCentreFirstAndWhereItWasLeftLater)
{
    sorvath::TOKBottomDlg dialog;
    QRect firstFrame;
    {
        common::ScopedModalRecorder modal([&](QDialog &shown) {
            firstFrame = shown.frameGeometry();
            shown.move(20, 30);
        });
        dialog.showModal();
    }
    // The whole window, its frame and title bar included, stands centred, but for the odd pixel.
    const QRect screen = dialog.screen()->availableGeometry();
    // A height above the client's 214 shows that frameGeometry includes the title bar.
    EXPECT_GT(firstFrame.height(), 214);
    EXPECT_LE(std::abs((firstFrame.left() - screen.left()) - (screen.right() - firstFrame.right())), 1);
    EXPECT_LE(std::abs((firstFrame.top() - screen.top()) - (screen.bottom() - firstFrame.bottom())), 1);
    QPoint secondPlace;
    {
        common::ScopedModalRecorder modal([&](QDialog &shown) { secondPlace = shown.pos(); });
        dialog.showModal();
    }
    // The position set during the first show carries over to the next showModal.
    EXPECT_EQ(secondPlace, QPoint(20, 30));
}

} // namespace

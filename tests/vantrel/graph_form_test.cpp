/*
 * Drives the main form by clicks, keys and edits, then reads back what its image box recorded on
 * its canvas: the best vertex's texts, the purple constraint lines, Label6's caption and any
 * message boxes. The fixture shows the form with its splash and waits for that showing before its
 * two clicks. Each test then checks that a change of the scale edit or the grid redraws at once,
 * and that an error keeps the caption of the last complete drawing.
 */
#include "vantrel/unit1.h"
#include "vantrel/unit3.h"

#include "common/colors.h"
#include "common/dialogs.h"
#include "common/forms.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using common::CanvasOp;

namespace {

using Positioned = std::pair<QPoint, QString>;

// The main window after start-up with "Краски" accepted at height 5; boxes are recorded.
class GraphForm : public testing::Test {
protected:
    GraphForm()
    {
        form.setSplash(splash);
        form.show();
        // qWaitFor spins the event loop until a showing is recorded or its default five seconds
        // pass; a timeout records a failure, but the clicks still run.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !splashShowings.shown().empty(); }));
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QTest::mouseClick(form.Button4, Qt::LeftButton);
    }

    // Each TextOut, cut to whole pixels, in drawing order, so comparing with a list checks the
    // order and that nothing else was written.
    std::vector<Positioned> texts() const
    {
        std::vector<Positioned> found;
        for (const CanvasOp &op : form.Image1->canvas().ops())
            if (op.kind == CanvasOp::Kind::TextOut)
                found.emplace_back(QPoint(int(op.x), int(op.y)), op.text);
        return found;
    }

    // Every constraint line opens with a purple MoveTo, so this counts lines begun, even one that
    // drew no segment.
    std::size_t constraintLineCount() const
    {
        std::size_t count = 0;
        for (const CanvasOp &op : form.Image1->canvas().ops())
            count += op.kind == CanvasOp::Kind::MoveTo && op.pen.color == common::clPurple ? 1 : 0;
        return count;
    }

    // Declared before the form and the splash, the recorders are built first and destroyed last,
    // so they are in place for the form's whole life.
    common::ScopedBoxRecorder boxes;
    common::ScopedModalRecorder splashShowings;
    vantrel::TForm1 form;
    vantrel::TVantrel1 splash;
};

// At scale one the x1 label sits at 40 + 3.333 ≈ 43 and the x2 label at 960 − 1.333 ≈ 959, against
// 73 and 947 at scale ten.
const std::vector<Positioned> kraskyAtScaleOne{{QPoint(43, 970), "3.33333333333333"},
                                                {QPoint(30, 959), "1.33333333333333"}};

TEST_F(GraphForm, ScaleTextsBeforeOneDrawAtScaleOne)
{
    for (const char *text : {"0", ""}) {
        SCOPED_TRACE(text);
        // Setting "10" first makes the next setText a real change, so the edit reacts to each
        // value.
        form.Edit1->setText("10");
        form.Edit1->setText(text);
        EXPECT_EQ(form.Edit1->text(), "1");
        EXPECT_EQ(texts(), kraskyAtScaleOne);
        EXPECT_EQ(form.Label6->text(), "W=12.6666666666667");
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(GraphForm, TypingOnePointFiveDrawsAtOneThenFailsAtEachLaterKey)
{
    form.Edit1->setFocus();
    form.Edit1->selectAll();
    QTest::keyClick(form.Edit1, Qt::Key_1);
    EXPECT_EQ(texts(), kraskyAtScaleOne);
    EXPECT_TRUE(boxes.boxes().empty());

    // Each key redraws, and each partial text fails as an integer with its own box.
    QTest::keyClicks(form.Edit1, ".5");
    EXPECT_EQ(form.Edit1->text(), "1.5");
    EXPECT_EQ(boxes.texts(), (std::vector<QString>{"'1.' is not a valid integer value.",
                                                   "'1.5' is not a valid integer value."}));
    EXPECT_EQ(constraintLineCount(), 0u) << "the scale is first read at the first point of a line";
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(form.Label6->text(), "W=12.6666666666667") << "kept from the last complete drawing";
}

TEST_F(GraphForm, ComputeDrawsAfterTheAnswerLines)
{
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_GT(form.ListBox1->count(), 0);
    EXPECT_EQ(texts(), (std::vector<Positioned>{{QPoint(73, 970), "3.33333333333333"},
                                                {QPoint(30, 947), "1.33333333333333"}}));
    EXPECT_EQ(form.Label6->text(), "W=12.6666666666667");

    // Parallel rows: the simplex answers, then the drawing tells its message.
    form.StringGrid1->cells().setCell(1, 2, "4");
    form.StringGrid1->cells().setCell(2, 2, "1");
    form.StringGrid1->cells().setCell(3, 2, "1");
    form.StringGrid1->cells().setCell(1, 3, "6");
    form.StringGrid1->cells().setCell(2, 3, "1");
    form.StringGrid1->cells().setCell(3, 3, "1");
    form.Edit3->setText("3");
    QTest::mouseClick(form.Button5, Qt::LeftButton);
    int answerLinesAtMessage = -1;
    // The callback runs as the box is raised and notes the answer list's count then, so a positive
    // count shows the answer came first.
    common::ScopedBoxRecorder message([&](const common::Box &) { answerLinesAtMessage = form.ListBox1->count(); });
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(message.texts(), std::vector<QString>{QString::fromUtf8("Возможно данные введены неверно.")});
    EXPECT_GT(answerLinesAtMessage, 0);
    EXPECT_EQ(constraintLineCount(), 2u);
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(form.Label6->text(), "W=12.6666666666667");
}

} // namespace

/*
 * Checks the main window's start-up state, stored layout, table sizing, sample data, solving
 * results, messages and drawing, and the splash window. The MainForm fixture records every box and
 * the splash button's caption at each showing; it then shows the form and waits for the splash.
 * Its helpers accept a table height and read grid texts, where row 0 and column 0 of cells() are
 * the headers. They also read the answer list and put a red mark on the canvas that only a redraw
 * removes. Tables and answer lists are compared as exact strings, so every digit the solver prints
 * counts.
 */
#include "vantrel/unit1.h"
#include "vantrel/unit3.h"

#include "common/colors.h"
#include "common/dialogs.h"
#include "support/title_bar.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

namespace {

using Texts = std::vector<std::vector<std::string>>;

// The main window after start-up, with the splash answered and every box recorded.
class MainForm : public testing::Test {
protected:
    MainForm()
        : splashShowings([this](QDialog &) { splashCaptions.push_back(splash.BitBtn1->text()); })
    {
        form.setSplash(splash);
        form.show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !splashShowings.shown().empty(); }));
    }

    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Any text is accepted here, including "abc" or "31"; the form answers those with a box.
    void accept(const QString &height)
    {
        form.Edit3->setText(height);
        click(form.Button4);
    }

    // Reads columns 0 to 3 of the first rows. Rows past rowCount can still be read and may hold
    // text, such as "y5" at row 6.
    static Texts texts(common::StringGrid *grid, int rows)
    {
        Texts texts;
        for (int row = 0; row < rows; ++row) {
            texts.emplace_back();
            for (int col = 0; col <= 3; ++col)
                texts.back().push_back(grid->cells().cell(col, row));
        }
        return texts;
    }

    std::vector<QString> answerLines() const
    {
        std::vector<QString> lines;
        for (int i = 0; i < form.ListBox1->count(); ++i)
            lines.push_back(form.ListBox1->item(i)->text());
        return lines;
    }

    // Base is the list's background colour; it is compared against the locked and unlocked
    // colours.
    static QColor listColor(const QListWidget *list) { return list->palette().color(QPalette::Base); }

    // A mark on the canvas that only a new drawing removes.
    void markCanvas()
    {
        // Draws a short red line from x 990 to 995 at y 5; canvasMarked() looks at its middle
        // pixel (992,5).
        common::Canvas &canvas = form.Image1->canvas();
        canvas.pen.color = Qt::red;
        canvas.moveTo(990, 5);
        canvas.lineTo(995, 5);
    }
    bool canvasMarked() const { return form.Image1->picture().pixelColor(992, 5) == Qt::red; }

    // The top row of the Xe axis as the scroll box shows it: the first row black across the view
    // right of where a drawing's lines cross the axis.
    int axisRowInView() const
    {
        const QImage view = form.ScrollBox1->viewport()->grab().toImage();
        // Scans from the top row down. It returns -1 when no row is black all the way across, for
        // example when the axis is scrolled out of view.
        for (int y = 0; y < view.height(); ++y) {
            bool black = true;
            for (int x = 120; x < view.width() && black; ++x)
                black = view.pixelColor(x, y) == Qt::black;
            if (black)
                return y;
        }
        return -1;
    }

    common::ScopedBoxRecorder boxes;
    std::vector<QString> splashCaptions;
    common::ScopedModalRecorder splashShowings;
    vantrel::TForm1 form;
    vantrel::TVantrel1 splash;
};

TEST_F(MainForm, StartsWithTheSplashThenLocksTheEmptyTablesAndDrawsTheAxes)
{
    // Start-up shows the splash exactly once.
    EXPECT_EQ(splashShowings.shown(), std::vector<QString>{"Vantrel1"});
    EXPECT_EQ(splashCaptions, std::vector<QString>{"Продолжить..."});
    EXPECT_EQ(form.centralWidget()->size(), QSize(594, 410));
    for (common::StringGrid *grid : {form.StringGrid1, form.StringGrid2}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        EXPECT_FALSE(grid->isEnabled());
        EXPECT_EQ(grid->color(), common::clInactiveCaption());
        // Six rows of four empty strings each: even the header cells are empty before any sizes
        // are accepted.
        EXPECT_EQ(texts(grid, 6), Texts(6, std::vector<std::string>(4)));
    }
    EXPECT_FALSE(form.ListBox1->isEnabled());
    EXPECT_EQ(listColor(form.ListBox1), common::clInactiveCaption());
    EXPECT_EQ(form.ListBox1->count(), 0);
    EXPECT_EQ(form.Edit3->text(), "5");
    EXPECT_EQ(form.Edit1->text(), "10");
    EXPECT_EQ(form.Label6->text(), "W=");
    EXPECT_EQ(form.ComboBox1->currentText(), "Поиск максимума");
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet2);

    const QImage &canvas = form.Image1->picture();
    EXPECT_EQ(canvas.size(), QSize(1000, 1000));
    EXPECT_EQ(form.Image1->size(), QSize(1000, 1000));
    // Two black points and a white centre show that start-up drew on the 1000 by 1000 canvas,
    // rather than only sizing it.
    EXPECT_EQ(canvas.pixelColor(500, 960), Qt::black);
    EXPECT_EQ(canvas.pixelColor(40, 500), Qt::black);
    EXPECT_EQ(canvas.pixelColor(500, 500), Qt::white);
    const QScrollBar *scroll = form.ScrollBox1->verticalScrollBar();
    EXPECT_GT(scroll->maximum(), 0);
    // The vertical scroll bar starts at its maximum, so the bottom of the canvas is in view.
    EXPECT_EQ(scroll->value(), scroll->maximum());
}

TEST_F(MainForm, StartsWithTheCanvasAtItsBottomAsEveryLaterDrawingLeavesIt)
{
    // Whatever layout the start-up left to do.
    QCoreApplication::processEvents();
    const QScrollBar *scroll = form.ScrollBox1->verticalScrollBar();
    EXPECT_TRUE(form.ScrollBox1->horizontalScrollBar()->isVisible());
    EXPECT_EQ(scroll->value(), scroll->maximum());
    const int startUpRow = axisRowInView();
    // With the view at the bottom of the canvas, the top row of the axis sits 41 pixels above the
    // bottom edge of the viewport.
    EXPECT_EQ(startUpRow, form.ScrollBox1->viewport()->height() - 41);

    click(form.Button2);
    accept("5");
    click(form.Button1);
    QCoreApplication::processEvents();
    // Solving redraws the canvas and must leave both the scroll position and the axis row exactly
    // as start-up left them.
    EXPECT_EQ(scroll->value(), scroll->maximum());
    EXPECT_EQ(axisRowInView(), startUpRow);
}

TEST(MainFormLayout, HasItsStoredLookBeforeStartUp)
{
    // The form is never shown, so there is no splash and no locking at start-up; this is the
    // layout as built.
    vantrel::TForm1 form;
    EXPECT_EQ(form.windowTitle(), "Симплекс метод");
    EXPECT_EQ(form.StringGrid1->geometry(), QRect(184, 48, 185, 321));
    EXPECT_EQ(form.PageControl1->geometry(), QRect(376, 24, 401, 385));
    EXPECT_TRUE(form.StringGrid1->isEnabled());
    EXPECT_EQ(form.StringGrid1->color(), common::clWhite);
    EXPECT_EQ(form.StringGrid2->color(), common::clWindow());
    EXPECT_TRUE(form.ListBox1->isEnabled());
    EXPECT_EQ(form.ListBox1->palette().color(QPalette::Base), common::clWindow());
    EXPECT_EQ(form.StringGrid1->cells().rowCount(), 6);
    EXPECT_EQ(form.StringGrid2->cells().rowCount(), 5);
    EXPECT_FALSE(form.Image1->hasPicture());
    EXPECT_EQ(form.Label2->text(), "не более 30 ячеек");
    EXPECT_EQ(form.Label5->text(), "Масштаб  1:");
    EXPECT_EQ(form.N71->title(), "&Файл");
    EXPECT_TRUE(form.N3->isSeparator());
}

// The input table is made before the window's font reaches it; its header row must not keep the
// application's larger font, which cut "Св.коэф" short.
TEST(MainFormLayout, BothTablesShowTheirHeadersInTheFormsFont)
{
    vantrel::TForm1 form;
    for (const common::StringGrid *table : {form.StringGrid1, form.StringGrid2}) {
        SCOPED_TRACE(table->objectName().toStdString());
        EXPECT_EQ(table->horizontalHeader()->font(), form.font());
        EXPECT_EQ(table->verticalHeader()->font(), form.font());
    }
}

TEST_F(MainForm, AcceptSizesUnlocksAndHeadsBothTablesKeepingTheData)
{
    click(form.Button2);
    EXPECT_EQ(form.StringGrid1->cells().cell(2, 1), "-3");
    accept("5");
    for (common::StringGrid *grid : {form.StringGrid1, form.StringGrid2}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        EXPECT_TRUE(grid->isEnabled());
        EXPECT_EQ(grid->color(), common::clWhite);
        EXPECT_EQ(grid->cells().rowCount(), 6);
        // "y5" lands one row past the table.
        EXPECT_EQ(grid->cells().cell(0, 6), "y5");
    }
    EXPECT_EQ(texts(form.StringGrid1, 6), (Texts{{"", "Св.коэф", "Xe", "Xi"},
                                                {"W", "0", "-3", "-2"},
                                                {"y1", "6", "1", "2"},
                                                {"y2", "8", "2", "1"},
                                                {"y3", "1", "-1", "1"},
                                                {"y4", "2", "0", "1"}}));
    EXPECT_EQ(texts(form.StringGrid2, 6), (Texts{{"", "Св.коэф", "Xe", "Xi"},
                                                {"W", "", "", ""},
                                                {"y1", "", "", ""},
                                                {"y2", "", "", ""},
                                                {"y3", "", "", ""},
                                                {"y4", "", "", ""}}));
    EXPECT_FALSE(form.ListBox1->isEnabled());

    // Height 3 gives cells() four rows, the header and three data rows, while the model has three,
    // because the model leaves the header out.
    accept("3");
    EXPECT_EQ(form.StringGrid1->cells().rowCount(), 4);
    EXPECT_EQ(form.StringGrid1->model()->rowCount(), 3);
    accept("5");
    // Rows hidden by height 3 keep their texts, so back at height 5 the y4 row reads as before.
    EXPECT_EQ(texts(form.StringGrid1, 6)[5], (std::vector<std::string>{"y4", "2", "0", "1"}));
}

TEST_F(MainForm, AcceptWithZeroLeavesOneOrdinaryRowForTheRestOfTheRun)
{
    // Height 0 leaves one row, which is not fixed; the W row is then read at index 1, past the
    // table.
    accept("0");
    for (common::StringGrid *grid : {form.StringGrid1, form.StringGrid2}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        EXPECT_EQ(grid->cells().rowCount(), 1);
        EXPECT_EQ(grid->cells().fixedRows(), 0);
        EXPECT_EQ(texts(grid, 2), (Texts{{"", "Св.коэф", "Xe", "Xi"}, {"W", "", "", ""}}));
    }
    accept("5");
    EXPECT_EQ(form.StringGrid1->cells().rowCount(), 6);
    EXPECT_EQ(form.StringGrid1->cells().fixedRows(), 0);
}

TEST_F(MainForm, AcceptRefusesATableHeightItCannotUseAndChangesNothing)
{
    click(form.Button2);
    accept("3");
    // Seven rows, so that rows hidden past the height-3 table are compared as well.
    const Texts before = texts(form.StringGrid1, 7);
    struct Case {
        QString height;
        QString box;
    };
    for (const Case &c : {Case{"abc", "'abc' is not a valid integer value."},
                          Case{"31", "Высота таблицы не может быть больше 30."},
                          Case{"1000000000", "Высота таблицы не может быть больше 30."}}) {
        SCOPED_TRACE(c.height.toStdString());
        // N2 locks the tables again before each attempt, so a refused accept must leave them
        // locked and sized as before.
        form.N2->trigger();
        accept(c.height);
        ASSERT_FALSE(boxes.texts().empty());
        EXPECT_EQ(boxes.texts().back(), c.box);
        EXPECT_EQ(form.StringGrid1->cells().rowCount(), 4);
        EXPECT_EQ(form.StringGrid2->cells().rowCount(), 4);
        EXPECT_FALSE(form.StringGrid1->isEnabled());
        EXPECT_EQ(form.StringGrid2->color(), common::clInactiveCaption());
        EXPECT_EQ(texts(form.StringGrid1, 7), before);
    }
}

TEST_F(MainForm, SamplesGoIntoHiddenRowsAndLeaveOtherCellsAlone)
{
    accept("3");
    click(form.Button2);
    // Even at height 3 the sample writes row 5, which lies past the table that is shown.
    EXPECT_EQ(form.StringGrid1->cells().cell(1, 5), "2");
    // Button3 rewrites rows 1 to 4 only. Row 5, the y4 row, keeps what Button2 put there.
    click(form.Button3);
    accept("5");
    EXPECT_EQ(texts(form.StringGrid1, 6), (Texts{{"", "Св.коэф", "Xe", "Xi"},
                                                {"W", "0", "-700", "-450"},
                                                {"y1", "505", "5", "2"},
                                                {"y2", "393", "3", "3"},
                                                {"y3", "348", "2", "3"},
                                                {"y4", "2", "0", "1"}}));
}

TEST_F(MainForm, ComputeSolvesTheSamplesDigitForDigit)
{
    click(form.Button2);
    accept("5");
    markCanvas();
    click(form.Button1);
    EXPECT_TRUE(form.ListBox1->isEnabled());
    EXPECT_EQ(listColor(form.ListBox1), common::clWhite);
    EXPECT_EQ(answerLines(), (std::vector<QString>{"y2=0", "y1=0", "W=12.6666666666667", "Xi=1.33333333333333",
                                                   "Xe=3.33333333333333", "y3=3", "y4=0.666666666666667"}));
    // The second working row, headed "Xi", has a free term equal to the Xi answer.
    EXPECT_EQ(texts(form.StringGrid2, 3)[2], (std::vector<std::string>{"Xi", "1.33333333333333", "-0.333333333333333",
                                                                       "0.666666666666667"}));
    EXPECT_FALSE(canvasMarked());
    EXPECT_TRUE(boxes.texts().empty());

    click(form.Button5);
    click(form.Button3);
    accept("4");
    click(form.Button1);
    // The answer "36.0000000000001" shows that values are printed with their floating-point
    // rounding and no tidying.
    EXPECT_EQ(answerLines(), (std::vector<QString>{"y1=0", "y2=0", "W=79200", "Xe=81", "Xi=50", "y3=36.0000000000001"}));

    // The next run starts again from the input table and appends below.
    form.ComboBox1->setCurrentIndex(1);
    click(form.Button1);
    EXPECT_EQ(answerLines().size(), 12u);
    EXPECT_EQ(answerLines()[6], "Xe=0");
}

TEST_F(MainForm, EachMessageIsFollowedByTheDrawing)
{
    struct Case {
        QString name;
        std::vector<std::array<QString, 3>> rows;
        QString message;
    };
    const std::vector<Case> cases{
        {"infeasible", {{"0", "-1", "-1"}, {"-1", "1", "1"}}, "Нет решений"},
        {"unbounded", {{"0", "-1", "-1"}, {"1", "-1", "1"}}, "Нет решений1"},
        {"cycling",
         {{"0", "3", "-1"}, {"-2", "0", "-3"}, {"-2", "-3", "3"}, {"0", "2", "1"}},
         "Метод зациклился, решение не найдено."},
        {"no pivot row",
         {{"0", "-3", "-1"}, {"-3", "-2", "-3"}, {"-2", "-3", "-2"}},
         "Нет подходящей разрешающей строки, решение не найдено."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The "no pivot row" case is solved with search item 1, and the others with item 0.
        form.ComboBox1->setCurrentIndex(c.name == "no pivot row" ? 1 : 0);
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            for (int col = 1; col <= 3; ++col)
                form.StringGrid1->cells().setCell(col, int(r) + 1, c.rows[r][std::size_t(col - 1)].toStdString());
        }
        // The height equals the number of rows including W, so the table holds exactly these rows.
        accept(QString::number(c.rows.size()));
        markCanvas();
        // The drawing may add boxes of its own after the message.
        std::vector<bool> markedAtEachBox;
        // This recorder lives only for this case. For each box it notes whether the mark is still
        // there; the first box must appear before the canvas is redrawn.
        common::ScopedBoxRecorder box([&](const common::Box &) { markedAtEachBox.push_back(canvasMarked()); });
        click(form.Button1);
        ASSERT_FALSE(box.texts().empty());
        EXPECT_EQ(box.texts().front(), c.message);
        EXPECT_TRUE(markedAtEachBox.front());
        EXPECT_FALSE(canvasMarked());
        // When a message is shown, no answer lines are written.
        EXPECT_EQ(form.ListBox1->count(), 0);
    }
}

// The second box opens right after the first closes, when no window is active.
TEST_F(MainForm, TwoBoxesInARowBothBelongToTheMainWindow)
{
    const std::vector<std::array<QString, 3>> rows{
        {"0", "-1", "-1"}, {"1", "1", "-1"}, {"0", "1", "-1"}, {"-1", "-1", "0"}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int col = 1; col <= 3; ++col)
            form.StringGrid1->cells().setCell(col, int(r) + 1, rows[r][std::size_t(col - 1)].toStdString());
    }
    accept("4");
    common::ScopedBoxRecorder recorder;
    click(form.Button1);
    EXPECT_EQ(recorder.texts(), (std::vector<QString>{"Нет решений1", "Возможно данные введены неверно."}));
    for (const common::Box &box : recorder.boxes())
        EXPECT_EQ(box.owner, &form) << box.text.toStdString();
}

TEST_F(MainForm, AConversionErrorEndsComputeBeforeTheDrawing)
{
    // Button3 without Button2 first leaves row 5 empty at height 5, so converting that cell fails
    // on an empty text.
    click(form.Button3);
    accept("5");
    markCanvas();
    click(form.Button1);
    EXPECT_EQ(boxes.texts(), std::vector<QString>{"'' is not a valid floating point value."});
    EXPECT_TRUE(form.ListBox1->isEnabled());
    EXPECT_EQ(form.ListBox1->count(), 0);
    // The input table has already been copied into the working table when the conversion fails.
    EXPECT_EQ(texts(form.StringGrid2, 6), texts(form.StringGrid1, 6));
    EXPECT_TRUE(canvasMarked());

    accept("31");
    form.StringGrid2->cells().setCell(1, 1, "kept");
    // With Edit3 still reading 31, computing refuses the height too, and leaves the working table
    // alone.
    click(form.Button1);
    EXPECT_EQ(boxes.texts().back(), "Высота таблицы не может быть больше 30.");
    EXPECT_EQ(form.StringGrid2->cells().cell(1, 1), "kept");
}

TEST_F(MainForm, CreateLocksAgainKeepingEveryText)
{
    click(form.Button2);
    accept("5");
    click(form.Button1);
    form.PageControl1->setCurrentWidget(form.TabSheet1);
    // Seven rows, so that the row just past the tables is compared too.
    const Texts input = texts(form.StringGrid1, 7);
    const Texts working = texts(form.StringGrid2, 7);
    const std::vector<QString> lines = answerLines();
    const QString value = form.Label6->text();
    form.Edit1->setText("20");
    markCanvas();

    // N2 locks the tables and the list and redraws the canvas, but it changes no text, page or
    // setting.
    form.N2->trigger();
    EXPECT_EQ(texts(form.StringGrid1, 7), input);
    EXPECT_EQ(texts(form.StringGrid2, 7), working);
    EXPECT_EQ(answerLines(), lines);
    EXPECT_EQ(form.Label6->text(), value);
    EXPECT_EQ(form.Edit3->text(), "5");
    EXPECT_EQ(form.Edit1->text(), "20");
    EXPECT_EQ(form.ComboBox1->currentText(), "Поиск максимума");
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet1);
    EXPECT_EQ(form.StringGrid1->cells().rowCount(), 6);
    EXPECT_FALSE(form.StringGrid1->isEnabled());
    EXPECT_FALSE(form.StringGrid2->isEnabled());
    EXPECT_FALSE(form.ListBox1->isEnabled());
    EXPECT_EQ(listColor(form.ListBox1), common::clInactiveCaption());
    EXPECT_FALSE(canvasMarked());

    // "Очистить" empties a locked list too.
    click(form.Button5);
    EXPECT_EQ(form.ListBox1->count(), 0);
    accept("5");
    EXPECT_TRUE(form.StringGrid1->isEnabled());
    EXPECT_FALSE(form.ListBox1->isEnabled());
}

TEST_F(MainForm, AboutShowsTheSplashWithOkAndChangesNothing)
{
    // Start-up has shown the splash once already; each About trigger shows it again, with the
    // caption "OK".
    form.N1->trigger();
    form.N1->trigger();
    EXPECT_EQ(splashShowings.shown(), (std::vector<QString>{"Vantrel1", "Vantrel1", "Vantrel1"}));
    EXPECT_EQ(splashCaptions, (std::vector<QString>{"Продолжить...", "OK", "OK"}));
    EXPECT_FALSE(form.StringGrid1->isEnabled());
}

TEST_F(MainForm, ScaleTextsSortingBeforeOneBecomeOne)
{
    // Each of these texts compares below "1" as a string: the empty text, a minus sign, a leading
    // space and a leading zero. Each one is replaced by "1", and the canvas is redrawn.
    for (const char *text : {"0", "", "-3", " 2", "05"}) {
        SCOPED_TRACE(text);
        // Setting 10 first makes the next setText a real change, so the redraw is checked every
        // time.
        form.Edit1->setText("10");
        markCanvas();
        form.Edit1->setText(text);
        EXPECT_EQ(form.Edit1->text(), "1");
        EXPECT_FALSE(canvasMarked());
    }
    // "25" and "2" compare above "1", and "1" compares equal to it; all three are kept as typed
    // and still redraw the canvas.
    for (const char *text : {"25", "2", "1"}) {
        SCOPED_TRACE(text);
        markCanvas();
        form.Edit1->setText(text);
        EXPECT_EQ(form.Edit1->text(), text);
        EXPECT_FALSE(canvasMarked());
    }
}

TEST(VantrelTitleBars, TheMainWindowHasEveryButtonTheSplashNoTitleBar)
{
    vantrel::TForm1 form;
    vantrel::TVantrel1 splash;
    EXPECT_EQ(test_support::titleBarButtons(form), "minimise maximise close");
    // Unequal minimum and maximum sizes mean the window can be resized.
    EXPECT_NE(form.minimumSize(), form.maximumSize()) << "a sizeable border";
    EXPECT_EQ(test_support::titleBarButtons(splash), "no title bar");
}

TEST(Splash, IsABorderlessMaroonFormClosedByItsButton)
{
    vantrel::TVantrel1 splash;
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.size(), QSize(472, 392));
    EXPECT_EQ(splash.Image1->picture().size(), QSize(454, 350));
    EXPECT_EQ(splash.Image1->geometry(), QRect(8, 8, 457, 345));
    EXPECT_FALSE(splash.BitBtn1->icon().isNull());
    common::ScopedModalRecorder recorder([&](QDialog &shown) {
        // Neither Escape nor a close from the window manager hides the splash; only clicking
        // BitBtn1 does.
        QTest::keyClick(&shown, Qt::Key_Escape);
        EXPECT_TRUE(shown.isVisible());
        test_support::closeAsTheWindowManagerDoes(shown);
        EXPECT_TRUE(shown.isVisible());
        QTest::mouseClick(splash.BitBtn1, Qt::LeftButton);
        EXPECT_FALSE(shown.isVisible());
    });
    splash.showModal();
}

} // namespace

/*
 * Builds the main window and drives the shooting model from it. The grid dan holds the matrix as
 * text: FormCreate and ClearClick fill it from the defaults, and RasClick reads it back into
 * m_model and recomputes prob with calc. The combo box Shag and the scroll bar ShagS choose the
 * step together, item i and position i both meaning step i + 1. Each change ends in view, which
 * hands that step's four probabilities to Series1 as bars. The chart and about buttons use the
 * forms passed to setSecondaryForms.
 */
#include "quimbry/unit1.h"

#include "common/colors.h"
#include "common/controls.h"
#include "common/dialogs.h"
#include "common/fonts.h"
#include "common/guard.h"
#include "common/numeric_text.h"
#include "common/text_box.h"
#include "common/string_grid.h"
#include "quimbry/bar_series.h"
#include "quimbry/group_box.h"
#include "quimbry/unit2.h"
#include "quimbry/unit3.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <array>

namespace quimbry {
namespace {

// Makes a captioned GroupBox at a fixed place in the client widget and gives it an object name.
GroupBox *makeGroupBox(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    auto *box = new GroupBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(place);
    return box;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : MainForm(parent)
{
    setObjectName("Form1");
    setWindowTitle("Задача о стрельбе по мещени из Большой Ядреной Пушки (BFG)");
    // With CustomizeWindowHint only the listed hints apply, so the window gets a title, a system
    // menu and a close button, but no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(":/quimbry/images/target.png"));
    setFont(common::sansFont(11));
    common::setGroundColor(this, common::clBtnFace());

    auto *client = new QWidget(this);
    setCentralWidget(client);
    // The button panel's place is worked out from this height, 386, so the two must change
    // together.
    setFixedSize(623, 386);
    buildMatrixBox(client);
    buildStepBox(client);
    buildChartBox(client);
    buildButtons(client);
    setPlacement(common::Placement::ScreenCenter);

    // Runs last, since it fills dan, reads Shag's current index and draws through Series1, all
    // made by the builders above.
    FormCreate();
}

void TForm1::buildMatrixBox(QWidget *client)
{
    GroupBox *box = makeGroupBox(client, "GroupBox3", "Матрица переходных вероятностей", {0, 0, 305, 241});
    common::makeLabel(box, "Label2", "S1 - цель невредима", {8, 16});
    common::makeLabel(box, "Label3", "S2 - незначительные повреждения", {8, 34});
    common::makeLabel(box, "Label4", "S3 - существенные разрушения", {8, 53});
    common::makeLabel(box, "Label5", "S4 - цель уничтожена", {8, 72});

    // Five by five cells: row 0 and column 0 carry the state names, and the other sixteen cells
    // hold the matrix.
    dan = new common::StringGrid(5, 5, box);
    dan->setObjectName("dan");
    dan->setGeometry(10, 87, 287, 146);
    dan->setDefaultColWidth(55);
    dan->setDefaultRowHeight(27);
    dan->setOptions(common::GridOption::Editing | common::GridOption::RangeSelect);
    dan->setScrollBars(common::GridScrollBars::None);
    dan->setToolTip("Матрица переходных вероятностей");
}

void TForm1::buildStepBox(QWidget *client)
{
    GroupBox *box = makeGroupBox(client, "GroupBox1", "Текущий шаг", {0, 248, 305, 89});
    common::makeLabel(box, "Label1", "Номер текущего шага", {16, 24});

    Shag = new QComboBox(box);
    Shag->setObjectName("Shag");
    Shag->setGeometry(136, 20, 153, 21);
    Shag->setEditable(true);
    common::setUpTextBox(Shag->lineEdit());
    // The field shows what the user typed: no completion, and Return adds no item.
    Shag->setCompleter(nullptr);
    Shag->setInsertPolicy(QComboBox::NoInsert);
    // Items "1" to "30", so item i stands for step i + 1.
    for (int step = 1; step <= StepCount; ++step)
        Shag->addItem(QString::fromStdString(common::intToStr(step)));
    Shag->setCurrentIndex(0);
    Shag->setToolTip("Номер текущего шага");
    // Only the user's own picking and typing count as a change; a selection made here raises none.
    connect(Shag, &QComboBox::activated, this, common::guarded([this] { ShagChange(); }));
    // Typed text that names no item leaves the index at -1; view then keeps the step drawn last.
    connect(Shag->lineEdit(), &QLineEdit::textEdited, this, common::guarded([this] {
        selectItemOfTypedText();
        ShagChange();
    }));

    ShagS = new QScrollBar(Qt::Horizontal, box);
    ShagS->setObjectName("ShagS");
    ShagS->setGeometry(14, 52, 275, 21);
    // Positions 0 to 29 match the combo's item indices one to one.
    ShagS->setRange(0, StepCount - 1);
    ShagS->setSingleStep(1);
    ShagS->setPageStep(1);
    ShagS->setValue(0);
    ShagS->setToolTip("Выбор текущего шага");
    connect(ShagS, &QScrollBar::valueChanged, this, common::guarded([this] { ShagSChange(); }));
}

void TForm1::buildChartBox(QWidget *client)
{
    GroupBox *box = makeGroupBox(client, "GroupBox2", "Диаграмма текущего шага", {312, 0, 311, 339});
    // The chart has no parent here; the QChartView made below takes ownership of it.
    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setMargins({0, 0, 0, 0});
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundVisible(false);
    Chart1 = new QChartView(chart, box);
    Chart1->setObjectName("Chart1");
    Chart1->setRenderHint(QPainter::Antialiasing);
    Chart1->setToolTip("Диаграмма текущего шага");
    // The chart shows no focus and takes no keys: it is no Tab stop.
    Chart1->setFocusPolicy(Qt::NoFocus);
    // The box's contents are its client area, which the chart fills.
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Chart1);

    // Series1 draws into this chart and is owned by the form.
    Series1 = new BarSeries(*chart, this);
    Series1->setObjectName("Series1");
}

void TForm1::buildButtons(QWidget *client)
{
    auto *panel = new QFrame(client);
    panel->setObjectName("Panel2");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The panel spans the full width and the bottom 47 pixels of the 386-high window, just below
    // the group boxes.
    panel->setGeometry(0, 386 - 47, 623, 47);

    struct ButtonLayout {
        const char *name;
        const char *caption;
        const char *hint;
        QStyle::StandardPixmap glyph;
        int left;
        // Each button calls its handler through this member pointer, which the lambda below
        // captures by value.
        void (TForm1::*handler)();
    };
    const ButtonLayout buttons[] = {
        {"About", "About", "О нас...", QStyle::SP_MessageBoxInformation, 8, &TForm1::AboutClick},
        {"BitBtn1", "Графики", "Графики состояний", QStyle::SP_FileDialogContentsView, 232, &TForm1::BitBtn1Click},
        {"Clear", "Очистка", "Очистить форму", QStyle::SP_DialogResetButton, 328, &TForm1::ClearClick},
        {"Ras", "Расчет", "Расчитать", QStyle::SP_DialogApplyButton, 424, &TForm1::RasClick},
        {"Exit", "Выход", "Выход", QStyle::SP_DialogCloseButton, 520, &TForm1::ExitClick},
    };
    for (const ButtonLayout &layout : buttons) {
        QPushButton *button = common::makeButton(panel, layout.name, style()->standardIcon(layout.glyph),
                                                 layout.caption, {layout.left, 6, 89, 33});
        button->setToolTip(layout.hint);
        connect(button, &QPushButton::clicked, this, common::guarded([this, handler = layout.handler] {
            (this->*handler)();
        }));
    }
}

// Both pointers stay null until this is called, so AboutClick and BitBtn1Click depend on it; main
// calls it before showing the form.
void TForm1::setSecondaryForms(TForm2 *about, TForm3 *charts)
{
    m_about = about;
    m_charts = charts;
}

// Resets both the model and the grid to the defaults, dropping any edits, then recomputes prob and
// draws the step the combo shows.
void TForm1::FormCreate()
{
    loadDefaults(m_model, dan->cells());
    calc(m_model);
    view(Shag->currentIndex() + 1);
}

// Takes a 1-based step.
void TForm1::view(int step)
{
    // A field that names no item asks for step 0: the step drawn last is drawn again.
    if (step >= 1 && step <= StepCount)
        m_drawnStep = step;
    std::vector<BarSeries::Bar> bars;
    for (int state = 0; state < StateCount; ++state)
        bars.push_back({m_model.prob[m_drawnStep - 1][state], "S" + QString::number(state + 1)});
    Series1->show(bars);
}

// Typed text that names no item gives index -1. The bar then goes to 0, and if it moved, its
// change selects item 0 back into the field.
void TForm1::ShagChange()
{
    view(Shag->currentIndex() + 1);
    // The bar clamps -1 to 0, and raises its change only when its position moves.
    ShagS->setValue(Shag->currentIndex());
}

// A combo change comes back here once through valueChanged. selectItem finds the same index and
// ShagChange draws again, but its setValue finds the bar already in place, so no further signal
// follows.
void TForm1::ShagSChange()
{
    selectItem(ShagS->value());
    ShagChange();
}

// An item that the program selects puts its text into the field selected, as the platform's combo
// box does: after the field fell back to "1", the next digit typed replaces it.
void TForm1::selectItem(int item)
{
    // The text is selected only when it changed, so re-selecting the item already shown leaves the
    // user's cursor alone.
    QLineEdit *field = Shag->lineEdit();
    const QString before = field->text();
    Shag->setCurrentIndex(item);
    if (field->text() != before)
        field->selectAll();
}

void TForm1::selectItemOfTypedText()
{
    QLineEdit *field = Shag->lineEdit();
    const QString typed = field->text();
    // Only an exact match counts: "7" selects item 6, while "07" or "31" selects none.
    const int item = Shag->findText(typed, Qt::MatchExactly);
    if (item >= 0) {
        Shag->setCurrentIndex(item);
        return;
    }
    // Deselecting empties the field; the user's text and cursor go back in.
    const int cursor = field->cursorPosition();
    Shag->setCurrentIndex(-1);
    field->setText(typed);
    field->setCursorPosition(cursor);
}

void TForm1::RasClick()
{
    // When a cell fails, prob and the chart stay as last computed, though the matrix already holds
    // the cells read before the bad one.
    if (!readmatrix(m_model, dan->cells())) {
        common::showMessage("Неправильный ввод данных");
        return;
    }
    calc(m_model);
    view(Shag->currentIndex() + 1);
}

void TForm1::ClearClick()
{
    // The step goes back to 1 first, with ShagChange moving the bar along, so that FormCreate,
    // which draws the combo's current step, draws step 1.
    selectItem(0);
    ShagChange();
    FormCreate();
}

void TForm1::BitBtn1Click()
{
    // Each state's line has 31 points: x = 0 is the start before any shot, and x = k is prob after
    // shot k.
    std::array<QList<QPointF>, StateCount> lines;
    // The start of S1 is drawn just below 1.
    lines[0].append({0, 0.99999});
    for (int state = 1; state < StateCount; ++state)
        lines[state].append({0, 0});
    for (int step = 1; step <= StepCount; ++step) {
        for (int state = 0; state < StateCount; ++state)
            lines[state].append({qreal(step), m_model.prob[step - 1][state]});
    }
    m_charts->plot(lines);
    m_charts->showModal();
}

void TForm1::AboutClick()
{
    m_about->showModal();
}

void TForm1::ExitClick()
{
    close();
}

} // namespace quimbry

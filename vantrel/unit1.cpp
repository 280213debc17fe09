#include "vantrel/unit1.h"

#include "common/colors.h"
#include "common/controls.h"
#include "common/fonts.h"
#include "common/guard.h"
#include "common/text_box.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include <vector>

namespace vantrel {
namespace {

using common::Bevel;

// The form's client area: painted in the form's colour without handing that colour down to the
// controls on it, and keeping one control's bottom edge where it stands against its own.
class ClientArea : public QWidget {
public:
    ClientArea(const QColor &color, QSize size)
        : m_color(color)
    {
        resize(size);
    }

    void anchorToBottom(QWidget *control)
    {
        m_anchored = control;
        m_bottomMargin = height() - (control->y() + control->height());
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_color); }

    void resizeEvent(QResizeEvent *) override
    {
        if (m_anchored)
            m_anchored->resize(m_anchored->width(), height() - m_bottomMargin - m_anchored->y());
    }

private:
    QColor m_color;
    QWidget *m_anchored = nullptr;
    int m_bottomMargin = 0;
};

// The answer list's lines are 13 pixels high.
class FixedHeightItems : public QStyledItemDelegate {
public:
    FixedHeightItems(int height, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_height(height)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_height};
    }

private:
    int m_height;
};

QFont captionFont() { return common::sansFont(13, common::FontStyle::Bold | common::FontStyle::Underline); }

common::StringGrid *makeTable(QWidget *parent, const char *name, int rowCount, const QRect &geometry)
{
    auto *grid = new common::StringGrid(4, rowCount, parent);
    grid->setObjectName(name);
    grid->setDefaultColWidth(40);
    grid->setDefaultRowHeight(24);
    grid->setGeometry(geometry);
    return grid;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : common::MainForm(parent)
{
    setObjectName("Form1");
    setWindowTitle("Симплекс метод");
    setFont(common::sansFont(11));
    createMenu();

    // Controls past the client area's edges make it scroll: the page control reaches to x = 777.
    auto *client = new ClientArea(common::clTeal, {594, 410});
    createInputPanel(client);
    client->anchorToBottom(Bevel1);
    client->setMinimumSize(777, 409);
    auto *clientScroll = new QScrollArea;
    clientScroll->setFrameShape(QFrame::NoFrame);
    clientScroll->setFocusPolicy(Qt::NoFocus); // a container, no stop for Tab
    clientScroll->setWidgetResizable(true);
    clientScroll->setWidget(client);
    setCentralWidget(clientScroll);

    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(376, 24, 401, 385);
    createWorkingPage();
    createGraphPage();
    PageControl1->setCurrentWidget(TabSheet2);

    // Only the page in front takes part: the other page's controls are hidden.
    const std::vector<QWidget *> tabOrder{Button1, Button2, Edit3, Button4, ComboBox1, Button3, StringGrid1,
                                          PageControl1, ListBox1, StringGrid2, Button5, Edit1};
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // The focus starts on the first control in the tab order that the window shows whole:
    // "Вычислить" comes first, but at the start-up size the window's scroll bar covers most of it.
    Button2->setFocus();

    move(194, 54);
    resize(594, 410 + MainMenu1->sizeHint().height());
    connectHandlers();
}

void TForm1::createMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    N71 = MainMenu1->addMenu("&Файл");
    N71->setObjectName("N71");
    N2 = N71->addAction("&Создать");
    N2->setObjectName("N2");
    N3 = N71->addSeparator();
    N3->setObjectName("N3");
    N4 = N71->addAction("&Выход");
    N4->setObjectName("N4");
    N1 = MainMenu1->addAction("О программе");
    N1->setObjectName("N1");
}

void TForm1::createInputPanel(QWidget *client)
{
    // The stand-in face runs wider than the original one: narrowed a little, the caption ends
    // before the bevel, as it did.
    QFont headingFont = common::sansFont(20, common::FontStyle::Bold);
    headingFont.setStretch(94);
    Label4 = common::makeLabel(client, "Label4", "Входные данные:", {0, 16}, headingFont, common::clMaroon);
    Label1 = common::makeLabel(client, "Label1", "Введите высоту таблицы ", {16, 48}, font(), common::clWindowText());
    Label2 = common::makeLabel(client, "Label2", "не более 30 ячеек", {16, 64}, font(), common::clWindowText());
    Edit3 = common::makeEdit(client, "Edit3", "5", {16, 80, 121, 21});
    Button4 = common::makeButton(client, "Button4", "Принять", {16, 112, 75, 25});

    ComboBox1 = new QComboBox(client);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setGeometry(16, 144, 137, 21);
    ComboBox1->setEditable(true);
    common::setUpTextBox(ComboBox1->lineEdit());
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({"Поиск максимума", "Поиск минимума"});
    // The solver reads the text letter for letter. Without a completer nothing completes what is
    // typed, and Return or leaving the box takes an item only when the text matches it exactly.
    ComboBox1->setCompleter(nullptr);

    Button2 = common::makeButton(client, "Button2", "Краски", {8, 200, 75, 25});
    Button3 = common::makeButton(client, "Button3", "Вар.1", {96, 200, 75, 25});
    Bevel1 = common::makeBevel(client, "Bevel1", Bevel::Shape::LeftLine, Bevel::Style::Lowered, {176, 0, 9, 423});

    StaticText1 =
        common::makeLabel(client, "StaticText1", "Входная таблица", {216, 24}, captionFont(), common::clPurple);
    StaticText1->resize(131, 20);

    StringGrid1 = makeTable(client, "StringGrid1", 6, {184, 48, 185, 321});
    StringGrid1->setOptions(common::GridOption::Editing | common::GridOption::RangeSelect |
                            common::GridOption::ColSizing | common::GridOption::RowSizing);
    StringGrid1->setScrollBars(common::GridScrollBars::Vertical);
    StringGrid1->setColor(common::clWhite);

    Button1 = common::makeButton(client, "Button1", "Вычислить", {248, 384, 75, 25});
}

void TForm1::createWorkingPage()
{
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    PageControl1->addTab(TabSheet1, "Симплексная таблица");

    Label7 = common::makeLabel(TabSheet1, "Label7", "Симплексная таблица", {16, 16}, captionFont(), common::clPurple);
    StringGrid2 = makeTable(TabSheet1, "StringGrid2", 5, {8, 40, 185, 281});
    StringGrid2->setOptions(common::GridOption::RangeSelect);
    StringGrid2->setScrollBars(common::GridScrollBars::Both);
    Label3 = common::makeLabel(TabSheet1, "Label3", "Ответ:", {272, 16}, captionFont(), common::clMaroon);

    ListBox1 = new QListWidget(TabSheet1);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setGeometry(216, 40, 169, 281);
    ListBox1->setItemDelegate(new FixedHeightItems(13, ListBox1));
    common::setDataColor(ListBox1, common::clWindow());

    Button5 = common::makeButton(TabSheet1, "Button5", "Очистить", {264, 328, 75, 25});
}

void TForm1::createGraphPage()
{
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    PageControl1->addTab(TabSheet2, "Графическое решение");

    ScrollBox1 = new QScrollArea(TabSheet2);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setGeometry(0, 8, 385, 313);
    ScrollBox1->setFocusPolicy(Qt::NoFocus); // a container, no stop for Tab
    Image1 = new common::ImageBox;
    Image1->setObjectName("Image1");
    Image1->resize(297, 273);
    Image1->setAutoSize(true);
    ScrollBox1->setWidget(Image1);

    Label5 = common::makeLabel(TabSheet2, "Label5", "Масштаб  1:", {16, 330}, captionFont(), common::clNavy);
    Edit1 = common::makeEdit(TabSheet2, "Edit1", "10", {104, 328, 33, 21});
    Bevel2 = common::makeBevel(TabSheet2, "Bevel2", Bevel::Shape::LeftLine, Bevel::Style::Lowered, {144, 328, 50, 26});
    Label6 = common::makeLabel(TabSheet2, "Label6", "W=", {160, 330}, captionFont(), common::clWindowText());
}

void TForm1::connectHandlers()
{
    using common::guarded;
    connect(this, &common::MainForm::firstActivated, this, guarded([this] { FormCreat(); }));
    connect(Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, guarded([this] { Button4Click(); }));
    connect(Button5, &QPushButton::clicked, this, guarded([this] { Button5Click(); }));
    connect(N1, &QAction::triggered, this, guarded([this] { N1Click(); }));
    connect(N2, &QAction::triggered, this, guarded([this] { N2Click(); }));
    connect(N4, &QAction::triggered, this, guarded([this] { N4Click(); }));
    // Every change of the scale text, typed or set by the program, runs the scale box rule.
    connect(Edit1, &QLineEdit::textChanged, this, guarded([this] { Edit1Change(); }));
}

} // namespace vantrel

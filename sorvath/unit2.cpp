#include "sorvath/unit2.h"

#include "sorvath/bevel.h"

#include "common/colors.h"
#include "common/fonts.h"
#include "common/guard.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace sorvath {
namespace {

QLabel *addLabel(QWidget *parent, const char *name, const char *text, QPoint place)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    label->move(place);
    label->adjustSize();
    return label;
}

} // namespace

TOKBottomDlg::TOKBottomDlg(QWidget *parent)
    : SecondaryForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("OKBottomDlg");
    setWindowTitle(QString::fromUtf8("О программе"));
    setFixedSize(313, 214);
    setFont(common::sansFont(11));
    QPalette ground = palette();
    ground.setColor(QPalette::Window, common::clBtnFace());
    setPalette(ground);
    setPlacement(common::Placement::ScreenCenter);

    auto *Bevel1 = new Bevel(Bevel::Shape::Frame, Bevel::Style::Lowered, this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setGeometry(8, 8, 297, 161);

    auto *Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(16, 16, 65, 57);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap(":/sorvath/about.png"));

    addLabel(this, "Label1", "Программа оптимальной загрузки", {88, 24});
    addLabel(this, "Label2", "пространства", {88, 40});
    addLabel(this, "Label3", "v:1.00", {168, 40});
    addLabel(this, "Label4", "Автор: Н. Ю. Ладогин, 2026", {88, 64});
    QLabel *Label7 = addLabel(this, "Label7", "Ошибки могут быть из за неверных данных", {16, 88});
    Label7->setFont(common::sansFont(11, common::FontStyle::Bold));
    QPalette text = Label7->palette();
    text.setColor(QPalette::WindowText, common::clWindowText());
    Label7->setPalette(text);
    Label7->adjustSize();
    addLabel(this, "Label5", "Целочисленный метод, данные вводить в условных ", {16, 112});
    addLabel(this, "Label6", "единицах не менее 1.", {16, 128});
    addLabel(this, "Label8", "Вес хотя бы одного типа должен равнятся \"1\".", {16, 144});

    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(119, 180, 75, 25);
    OKBtn->setDefault(true);
    OKBtn->setFocus();
    connect(OKBtn, &QPushButton::clicked, this, common::guarded([this] { OKBtnClick(); }));
}

void TOKBottomDlg::OKBtnClick()
{
    done(Accepted);
}

void TOKBottomDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    SecondaryForm::keyPressEvent(event);
}

} // namespace sorvath

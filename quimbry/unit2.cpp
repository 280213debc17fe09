#include "quimbry/unit2.h"

#include "common/colors.h"
#include "common/fonts.h"
#include "common/guard.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace quimbry {
namespace {

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, const QFont &font, const QRect &place)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->move(place.topLeft());
    label->adjustSize();
    if (place.width() > 0) {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->resize(place.width(), place.height() > 0 ? place.height() : label->height());
    }
    return label;
}

} // namespace

TForm2::TForm2(QWidget *parent)
    : SecondaryForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                | Qt::WindowCloseButtonHint)
{
    setObjectName("Form2");
    setWindowTitle("About");
    setWindowIcon(QIcon(":/quimbry/images/target.png"));
    setFixedSize(306, 246);
    setPlacement(common::Placement::ScreenCenter);
    setFont(common::sansFont(11));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, common::clBtnFace());
    setPalette(palette);

    auto *image = new QLabel(this);
    image->setObjectName("Image1");
    image->setGeometry(8, 16, 65, 57);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(QPixmap(":/quimbry/images/target.png"));

    using common::FontStyle;
    makeLabel(this, "Label2", "Иследование операций", common::sansFont(13), {112, 16, 0, 0});
    makeLabel(this, "Label1", "Лабораторная работа №6", common::sansFont(13), {104, 40, 0, 0});
    makeLabel(this, "Label3", "Задача о стрельбе", common::sansFont(24, FontStyle::Bold), {40, 88, 0, 0});
    makeLabel(this, "Label5", "Сделали", common::sansFont(13, FontStyle::Italic), {120, 120, 0, 0});
    makeLabel(this, "Label4", "Белозёров А. В., Карпенко Д. С.", common::sansFont(13, FontStyle::Italic),
              {24, 144, 0, 0});
    makeLabel(this, "Label6", "студенты группы ПМ-32", common::sansFont(13, FontStyle::Italic), {24, 168, 254, 0});
    makeLabel(this, "Label7", "Самара 2004", common::sansFont(19, FontStyle::Bold), {16, 208, 153, 33});

    auto *close = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "Выход", this);
    close->setObjectName("BitBtn1");
    close->setGeometry(184, 208, 97, 33);
    close->setToolTip("Выход");
    connect(close, &QPushButton::clicked, this, common::guarded([this] { BitBtn1Click(); }));
}

void TForm2::BitBtn1Click()
{
    close();
}

} // namespace quimbry

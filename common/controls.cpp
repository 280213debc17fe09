/*
 * Builds named child controls placed by hand on a parent. Each helper creates the widget on its
 * parent and sets its object name, which lets callers find it with findChild. It then places it:
 * labels are moved and then sized to their text, while buttons, edits and bevels take an explicit
 * geometry. The parent owns every widget made here.
 */
#include "common/controls.h"

#include "common/text_box.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace common {
namespace {

QLabel *newLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// Sized last, so that the size fits the label's own font.
QLabel *placed(QLabel *label, QPoint place)
{
    label->move(place);
    label->adjustSize();
    return label;
}

} // namespace

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QPoint place)
{
    return placed(newLabel(parent, name, text), place);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QPoint place, const QFont &font)
{
    QLabel *label = newLabel(parent, name, text);
    // The font is set before placing, so adjustSize measures the text in this font rather than the
    // parent's.
    label->setFont(font);
    return placed(label, place);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QPoint place, const QFont &font,
                  const QColor &color)
{
    QLabel *label = newLabel(parent, name, text);
    label->setFont(font);
    QPalette palette = label->palette();
    // Only WindowText changes, the role a label draws its text in; the rest of the palette still
    // follows the parent.
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return placed(label, place);
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    // An empty icon routes a caption-only button through the same path, so both overloads get the
    // same name, geometry and Return handling.
    return makeButton(parent, name, QIcon(), text, geometry);
}

QPushButton *makeButton(QWidget *parent, const char *name, const QIcon &glyph, const QString &text,
                        const QRect &geometry)
{
    auto *button = new QPushButton(glyph, text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // Outside a dialog only an auto-default button answers Return.
    button->setAutoDefault(true);
    return button;
}

QLineEdit *makeEdit(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    setUpTextBox(edit);
    return edit;
}

Bevel *makeBevel(QWidget *parent, const char *name, Bevel::Shape shape, Bevel::Style style, const QRect &geometry)
{
    auto *bevel = new Bevel(shape, style, parent);
    bevel->setObjectName(name);
    bevel->setGeometry(geometry);
    return bevel;
}

} // namespace common

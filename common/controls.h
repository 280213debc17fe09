#pragma once

#include "common/bevel.h"

class QIcon;
class QLabel;
class QLineEdit;
class QPushButton;

// The named controls the forms place by hand, each at its own place on its parent.
namespace common {

// A label sized to its text, at its top-left place, in its parent's font and colour: it follows
// them when they change.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QPoint place);
// The same in a font of its own.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QPoint place, const QFont &font);
// The same in a font and a text colour of its own.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QPoint place, const QFont &font,
                  const QColor &color);

// A button pressed by Return as well as by Space while it has the focus, as users of such forms expect.
QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, const QRect &geometry);
// The same with a glyph beside the caption.
QPushButton *makeButton(QWidget *parent, const char *name, const QIcon &glyph, const QString &text,
                        const QRect &geometry);
// A one-line box that types as every box of the forms does (see text_box.h).
QLineEdit *makeEdit(QWidget *parent, const char *name, const QString &text, const QRect &geometry);
Bevel *makeBevel(QWidget *parent, const char *name, Bevel::Shape shape, Bevel::Style style, const QRect &geometry);

} // namespace common

#pragma once

#include "common/forms.h"

class QAction;
class QLabel;
class QLineEdit;

namespace common {
class StringGrid;
}

namespace mellorin {

class NodeShape;
class PaintBox;
class TForm3;

// The main window: the capacity grid, the result grid and the flow total beside a drawing of the
// network S, 1, 2, T. It has no border; its menu bar runs along its top edge.
class TForm1 : public common::MainForm {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // The window that "О программе" shows.
    void setAboutForm(TForm3 &form) { m_aboutForm = &form; }

    common::StringGrid *StringGrid2;
    QAction *N1;
    QAction *N2;
    QAction *N3;
    common::StringGrid *StringGrid1;
    QAction *N4;
    QAction *N5;
    QAction *N6;
    QAction *N7;
    QAction *N8;
    QLineEdit *Edit1;
    QLabel *Label1;
    NodeShape *Shape1;
    NodeShape *Shape2;
    NodeShape *Shape3;
    NodeShape *Shape4;
    PaintBox *PaintBox1;

    void N4Click();
    void FormActivate();
    void N3Click();
    void N6Click();
    void N8Click();
    void N5Click();
    void PaintBox1Paint();

private:
    void createMenu();
    common::StringGrid *createGrid(const QString &name, int left, int top, QWidget *client);

    TForm3 *m_aboutForm = nullptr;
};

} // namespace mellorin

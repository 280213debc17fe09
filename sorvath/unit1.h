#pragma once

#include "common/forms.h"

#include <QPointer>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPieSeries;
class QPushButton;
class QTabWidget;

namespace common {
class Bevel;
class StringGrid;
}

namespace sorvath {

class AnchoredPanel;
class LoadingTableModel;
class PieChartView;
class TOKBottomDlg;

// The main window: the capacity, the type count and the item types on the left and in the first
// page; the result table, the pie of the best loading and "Расчет..." on the right.
class TForm1 : public common::MainForm {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // The dialog "О программе" shows; it is created after this form.
    void setAboutDialog(TOKBottomDlg *dialog);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Chart1MouseMove();
    void FormCreate();
    void N2Click();
    void N5Click();
    void N4Click();

private:
    void createControls();
    void createPages(QWidget *panel);
    void createMenu();
    void connectHandlers();
    void setLocked(bool locked);

    AnchoredPanel *m_panel;
    common::Bevel *Bevel1;
    QLabel *Label1;
    QLineEdit *Edit1;
    QTabWidget *PageControl1;
    QWidget *TabSheet1;
    QWidget *TabSheet2;
    QLabel *Label2;
    QLabel *Label3;
    QLineEdit *Edit2;
    QPushButton *Button1;
    common::Bevel *Bevel2;
    QPushButton *Button2;
    PieChartView *Chart1;
    QPushButton *Button3;
    QPieSeries *Series1;
    common::StringGrid *StringGrid1;
    common::StringGrid *StringGrid2;
    common::StringGrid *StringGrid3;
    LoadingTableModel *m_results;
    LoadingTableModel *m_previousStage;
    bool m_rowsDragged = false; // rows of the result table moved since the last run
    QMenu *N1;
    QAction *N2;
    QAction *N3;
    QAction *N4;
    QAction *N5;
    common::Bevel *Bevel3;
    QLabel *Label4;
    QPointer<TOKBottomDlg> m_aboutDialog;
};

} // namespace sorvath

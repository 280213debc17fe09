/*
 * Declares the main form. The constructor builds the controls through the create helpers, and
 * connectHandlers then wires each click or text change to its handler. The public fields are the
 * widgets under their form names, and the handlers share heightText and scrollToOrigin. setSplash
 * must be called before the form is first activated, because FormCreat shows the splash through
 * m_splash.
 */
#pragma once

#include "common/forms.h"
#include "common/image_box.h"
#include "common/string_grid.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

#include <string>

namespace vantrel {

class TVantrel1;

// The main window: the input table with its height and samples, the working table with the
// answer list, and the graphical solution.
class TForm1 : public common::MainForm {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // The splash form that start-up and "О программе" show.
    void setSplash(TVantrel1 &splash) { m_splash = &splash; }

    QLabel *StaticText1;
    QPushButton *Button1;
    QPushButton *Button2;
    QMenuBar *MainMenu1;
    QMenu *N71;
    QAction *N1;
    QAction *N2;
    QAction *N3;
    QAction *N4;
    QLineEdit *Edit3;
    QLabel *Label1;
    QWidget *Bevel1;
    QLabel *Label2;
    QPushButton *Button4;
    QComboBox *ComboBox1;
    QPushButton *Button3;
    QLabel *Label4;
    common::StringGrid *StringGrid1;
    QTabWidget *PageControl1;
    QWidget *TabSheet1;
    QWidget *TabSheet2;
    QScrollArea *ScrollBox1;
    common::ImageBox *Image1;
    QLineEdit *Edit1;
    QListWidget *ListBox1;
    QLabel *Label3;
    common::StringGrid *StringGrid2;
    QPushButton *Button5;
    QLabel *Label5;
    QWidget *Bevel2;
    QLabel *Label6;
    QLabel *Label7;

    void Button1Click();
    void Button2Click();
    void FormCreat();
    void Button4Click();
    void N2Click();
    void N4Click();
    void Button3Click();
    void N1Click();
    void Edit1Change();
    void Button5Click();

    // Draws from the input table StringGrid1, not the working table, and reads the height and
    // scale texts at each use. It runs after each solve and after each accepted scale change.
    void DrawGraph();

private:
    void createInputPanel(QWidget *client);
    void createWorkingPage();
    void createGraphPage();
    void createMenu();
    void connectHandlers();

    // Edit3's text as it stands, which each caller converts anew.
    std::string heightText() const;
    void scrollToOrigin();

    // Null until setSplash is called. FormCreat and N1Click use it as it is.
    TVantrel1 *m_splash = nullptr;
};

} // namespace vantrel

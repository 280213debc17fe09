#pragma once

#include "common/forms.h"
#include "quimbry/shooting_model.h"

QT_BEGIN_NAMESPACE
class QChartView;
class QComboBox;
class QScrollBar;
QT_END_NAMESPACE

namespace common {
class StringGrid;
}

namespace quimbry {

class BarSeries;
class TForm2;
class TForm3;

// The main form: the transition matrix, the step selector, the bar chart of the selected step and
// the five buttons.
class TForm1 : public common::MainForm {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // The about form and the chart window, created after this form.
    void setSecondaryForms(TForm2 *about, TForm3 *charts);

    const ShootingModel &model() const { return m_model; }

    void FormCreate();
    // Draws step 1 to 30 of prob as the bar chart.
    void view(int step);
    void ShagChange();
    void ShagSChange();
    void RasClick();
    void ClearClick();
    void BitBtn1Click();
    void AboutClick();
    void ExitClick();

private:
    void buildMatrixBox(QWidget *client);
    void buildStepBox(QWidget *client);
    void buildChartBox(QWidget *client);
    void buildButtons(QWidget *client);
    void selectItem(int item);
    void selectItemOfTypedText();

    ShootingModel m_model;
    int m_drawnStep = 1;
    TForm2 *m_about = nullptr;
    TForm3 *m_charts = nullptr;

    common::StringGrid *dan = nullptr;
    QComboBox *Shag = nullptr;
    QScrollBar *ShagS = nullptr;
    QChartView *Chart1 = nullptr;
    BarSeries *Series1 = nullptr;
};

} // namespace quimbry

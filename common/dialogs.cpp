#include "common/dialogs.h"

#include "common/application.h"

#include <QApplication>
#include <QMessageBox>

namespace common {
namespace {

ScopedBoxRecorder *g_recorder = nullptr;

} // namespace

void show(const Box &box)
{
    if (g_recorder) {
        g_recorder->m_boxes.push_back(box);
        if (g_recorder->m_onBox)
            g_recorder->m_onBox(box);
        return;
    }
    QMessageBox messageBox(box.icon == BoxIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                           box.caption, box.text, QMessageBox::Ok, QApplication::activeWindow());
    messageBox.exec();
}

void showMessage(const QString &text)
{
    show({applicationTitle(), text, BoxIcon::None});
}

void showErrorBox(const QString &message)
{
    QString text = message;
    if (!text.isEmpty() && text.back() > u'.')
        text += u'.';
    show({applicationTitle(), text, BoxIcon::Error});
}

ScopedBoxRecorder::ScopedBoxRecorder(std::function<void(const Box &)> onBox)
    : m_onBox(std::move(onBox))
    , m_previous(g_recorder)
{
    g_recorder = this;
}

ScopedBoxRecorder::~ScopedBoxRecorder()
{
    g_recorder = m_previous;
}

std::vector<QString> ScopedBoxRecorder::texts() const
{
    std::vector<QString> texts;
    for (const Box &box : m_boxes)
        texts.push_back(box.text);
    return texts;
}

} // namespace common

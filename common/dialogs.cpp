#include "common/dialogs.h"

#include "common/application.h"
#include "common/forms.h"

#include <QMessageBox>

namespace common {
namespace {

ScopedBoxRecorder *g_recorder = nullptr;

} // namespace

// Owned by a window, not by whichever is active: right after a box closes none is, and an ownerless
// box stands at the centre of the screen.
void show(const QString &text, BoxIcon icon)
{
    const Box box{applicationTitle(), text, icon, boxOwner()};
    if (g_recorder) {
        g_recorder->m_boxes.push_back(box);
        if (g_recorder->m_onBox)
            g_recorder->m_onBox(box);
        return;
    }
    QMessageBox messageBox(box.icon == BoxIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                           box.caption, box.text, QMessageBox::Ok, box.owner);
    keepUnminimised(messageBox);
    messageBox.exec();
}

void showMessage(const QString &text)
{
    show(text, BoxIcon::None);
}

void showErrorBox(const QString &message)
{
    QString text = message;
    if (!text.isEmpty() && text.back() > u'.')
        text += u'.';
    show(text, BoxIcon::Error);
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

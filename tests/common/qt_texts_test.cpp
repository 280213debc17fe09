#include "common/string_grid.h"
#include "support/typing.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What the context menu that a right click opens on widget offers, shortcuts and accelerator
// marks left out; the menu is closed again. Some widgets run their menu's own loop, others only
// pop it up.
QStringList contextMenuTexts(QWidget *widget)
{
    QStringList texts;
    auto readAndClose = [&texts] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                texts << action->text().section(u'\t', 0, 0).remove(u'&');
        }
        menu->close();
    };
    const QObject inMenuLoop;
    QTimer::singleShot(0, &inMenuLoop, readAndClose);
    const QPoint place(5, 5);
    QContextMenuEvent click(QContextMenuEvent::Mouse, place, widget->mapToGlobal(place));
    QApplication::sendEvent(widget, &click);
    readAndClose();
    return texts;
}

const QStringList editMenu{"Отменить действие", "Повторить действие", "Вырезать", "Копировать",
                           "Вставить",          "Удалить",            "Выделить всё"};

// Qt's own menus read in Russian, as every text of the programs does, under any locale: the tests
// run under C.
TEST(QtTexts, ContextMenusReadInRussian)
{
    struct Case {
        const char *name;
        std::function<QStringList()> open;
        QStringList texts;
    };
    const Case cases[] = {
        {"edit box",
         [] {
             QLineEdit edit("5");
             edit.show();
             return contextMenuTexts(&edit);
         },
         editMenu},
        {"cell editor",
         [] {
             common::StringGrid grid(3, 3);
             grid.setOptions(common::GridOption::Editing);
             grid.show();
             grid.activateWindow();
             if (!QTest::qWaitForWindowActive(&grid))
                 return QStringList{"grid not active"};
             grid.setFocus();
             grid.setCurrentIndex(grid.model()->index(0, 0));
             test_support::pressKey(Qt::Key_F2);
             QLineEdit *editor = test_support::shownCellEditor(grid);
             return editor ? contextMenuTexts(editor) : QStringList{"no editor"};
         },
         editMenu},
        {"scroll bar",
         [] {
             QScrollBar bar(Qt::Horizontal);
             bar.setRange(1, 30);
             bar.resize(200, 16);
             bar.show();
             return contextMenuTexts(&bar);
         },
         {"Прокрутить сюда", "К левой границе", "К правой границе", "На страницу влево", "На страницу вправо",
          "Прокрутить влево", "Прокрутить вправо"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.open().join(" | ").toStdString(), c.texts.join(" | ").toStdString());
    }
}

// The message box's button keeps the caption the programs give it, letter for letter.
TEST(QtTexts, TheMessageBoxButtonStillReadsOk)
{
    QMessageBox box(QMessageBox::NoIcon, "Vantrel", "Нет решений", QMessageBox::Ok);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "OK");
}

} // namespace

#include "common/application.h"

#include "common/classic_style.h"
#include "common/focus_connections.h"
#include "common/menu_key.h"
#include "common/numeric_text.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace common {
namespace {

// The programs speak Russian whatever the user's locale, so Qt's own texts (an edit box's context
// menu, a scroll bar's menu) come from Qt's Russian translation. Without it installed they stay
// in English and everything else works.
void translateQtIntoRussian()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

} // namespace

QString applicationTitleFor(const QString &executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

QString applicationTitle()
{
    return applicationTitleFor(QCoreApplication::applicationFilePath());
}

void initialiseRuntime()
{
    setDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    QApplication::setStyle(new ClassicStyle);
    installMenuKey(QCoreApplication::instance());
    dropStaleFocusConnections(QCoreApplication::instance());
    translateQtIntoRussian();
}

} // namespace common

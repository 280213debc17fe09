#include "common/application.h"

#include "common/numeric_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace common {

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
}

} // namespace common

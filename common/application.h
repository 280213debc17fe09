#pragma once

#include <QString>

namespace common {

// The title the application gets when none is set: the executable's file name without its
// folder and without everything from its first full stop, every character after the first in
// lower case. It captions message boxes and the error box.
QString applicationTitleFor(const QString &executablePath);
QString applicationTitle();

// What every program does right after creating its QApplication: takes the decimal separator
// from the user's locale, as the original took it from the regional settings; sets the style
// with the platform's focus marks; lets F10 reach the menu bar; drops the focus connections Qt
// leaves on windows that closed while active; and has Qt's own texts read in Russian.
void initialiseRuntime();

} // namespace common

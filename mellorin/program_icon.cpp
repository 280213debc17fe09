/*
 * Loads the program's icon from the Qt resources.
 */
#include "mellorin/program_icon.h"

namespace mellorin {

QIcon programIcon()
{
    return QIcon(QStringLiteral(":/mellorin/icon.png"));
}

} // namespace mellorin

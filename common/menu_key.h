#pragma once

class QObject;

namespace common {

// F10 takes the keyboard to the menu bar as a tap of Alt does, as on the platform the forms were
// made for; F10 again, like Alt, gives it back. Lives as long as owner.
void installMenuKey(QObject *owner);

} // namespace common

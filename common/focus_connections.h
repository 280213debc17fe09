#pragma once

class QObject;

namespace common {

// Qt follows the focus object of the active window through a connection it makes when the window
// is activated and removes when another window is. A window whose native window is destroyed while
// it is active (a dialog closed by its buttons or keys, a menu, a combo box's list) loses the
// activation without the removal, and each later activation adds one more. This drops every such
// connection left on a window that is not active, at each change of the active window, so that
// opening and closing a window any number of times keeps no memory. Lives as long as owner.
void dropStaleFocusConnections(QObject *owner);

} // namespace common

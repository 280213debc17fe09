#pragma once

class QLineEdit;

namespace common {

// What every one-line box that takes typing does beyond Qt's own: the box itself, a grid's cell
// editor, an editable combo box's field.
// - Of a pasted or dropped text it keeps the first line (see one_line.h).
// - A key pressed with Alt types nothing: Alt with a letter is meant for a menu or a button, and
//   a letter that no access key took must not land in the text. A character typed with AltGr
//   (which some platforms report as Ctrl+Alt) still types.
// - While the menu bar has the keyboard, the box keeps its selection, as it does for a popup.
void setUpTextBox(QLineEdit *box);

} // namespace common

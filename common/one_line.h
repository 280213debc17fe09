#pragma once

class QLineEdit;

namespace common {

// A one-line box cannot show a line break: of a text put into it by pasting, dropping or any
// other way, it keeps what comes before the first line break.
//
// A text pasted by a key, the context menu or a middle click, or dropped, is cut before the box
// takes it, so that the paste or the drop is one step of undo like any other. A text that comes in
// another way (an input method, the program itself) is cut once in the box, which then forgets its
// undo. A paste with no text to paste changes nothing, as the context menu's greyed paste says.
void keepFirstLine(QLineEdit *edit);

} // namespace common

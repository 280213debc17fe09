#pragma once

#include <QValidator>

class QLineEdit;

namespace common {

// A one-line box cannot show a line break: of a text put into it by pasting, dropping or any
// other way, it keeps what comes before the first line break. The box keeps no line break, so
// every one in its new text is in the run just inserted, which ends at the caret.
class FirstLineValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};

// Gives the box a FirstLineValidator of its own.
void keepFirstLine(QLineEdit *edit);

} // namespace common

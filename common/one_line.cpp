#include "common/one_line.h"

#include <QLineEdit>

#include <algorithm>

namespace common {
namespace {

bool isLineBreak(QChar ch)
{
    return ch == u'\n' || ch == u'\r' || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator;
}

} // namespace

QValidator::State FirstLineValidator::validate(QString &input, int &pos) const
{
    const auto lineBreak = std::find_if(input.cbegin(), input.cbegin() + pos, isLineBreak);
    if (lineBreak != input.cbegin() + pos) {
        // The rest of the inserted run goes; the text that stood after the caret stays.
        const int cut = int(lineBreak - input.cbegin());
        input.remove(cut, pos - cut);
        pos = cut;
    }
    return Acceptable;
}

void keepFirstLine(QLineEdit *edit)
{
    edit->setValidator(new FirstLineValidator(edit));
}

} // namespace common

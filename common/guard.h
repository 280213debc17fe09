#pragma once

#include "common/dialogs.h"
#include "common/errors.h"

#include <QString>

#include <exception>
#include <utility>

namespace common {

// Runs a handler as the application runs event handlers: an error that escapes it ends it there,
// is shown in the default error box, and the program goes on with whatever the handler wrote.
template<typename Handler>
void runGuarded(Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception &error) {
        showErrorBox(QString::fromUtf8(error.what()));
    }
}

// The same as a slot: connect(button, &QPushButton::clicked, this, guarded([this] { Button1Click(); })).
template<typename Handler>
auto guarded(Handler handler)
{
    return [handler = std::move(handler)]() mutable { runGuarded(handler); };
}

} // namespace common

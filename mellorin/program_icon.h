#pragma once

#include <QIcon>

namespace mellorin {

// The small picture both windows carry.
QIcon programIcon();

} // namespace mellorin

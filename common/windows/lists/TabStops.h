#pragma once
// Lists whose entries hold tab-separated pieces shown in columns: each piece after a tab starts at the
// next tab stop, so the pieces of every entry line up.
#include <QList>

#include <functional>

class QListWidget;

namespace lists {

// The tab stops in pixels from the entry's left edge, asked for at every drawing, so they may follow the
// layout (the x of a column heading). Stops past the entry's width are drawn at its right edge.
void SetTabStops(QListWidget *list, std::function<QList<int>()> stops);

} // namespace lists

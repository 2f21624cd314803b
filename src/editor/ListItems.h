#pragma once
// The item lists of combo-box components: items separated by tabs in one caption.

#include <QByteArray>

namespace qel::editor {

// Item p of the list; empty when the list has fewer items.
QByteArray listItem(const QByteArray& list, int p);

// The list with item p replaced by item: items 0..p-1 each followed by a tab (empty items where the list
// has fewer), then item, then a tab and each remaining item after position p.
QByteArray replaceListItem(const QByteArray& list, int p, const QByteArray& item);

} // namespace qel::editor

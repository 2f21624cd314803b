#pragma once
// Keyboard order of a page: its controls as a reader meets them in its layouts (rows top to bottom, cells
// left to right, a group box whole before the next), so that Tab walks a page as it reads.

#include <QList>

class QWidget;

namespace qel::ui {

// The controls under root that take the focus by Tab, in the reading order of root's layouts. Scroll
// areas that only carry a page count as their content; controls with inner parts (spin boxes, lists,
// grids) count once.
QList<QWidget*> controlsInReadingOrder(QWidget* root);

// Tab moves from each widget of order to the next.
void chainTabOrder(const QList<QWidget*>& order);

} // namespace qel::ui

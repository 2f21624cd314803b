#pragma once
// Small helpers of the input and output panels: a row of controls packed to the left, and showing a value
// on a control without running its change handling (which would store the value again).

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QWidget>

#include <initializer_list>

namespace qel::ui {

inline QHBoxLayout* packedRow(std::initializer_list<QWidget*> widgets)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    layout->addStretch(1);
    return layout;
}

template <typename W, typename Set, typename V> void showValue(W* widget, Set set, const V& value)
{
    const QSignalBlocker blocker(widget);
    (widget->*set)(value);
}

} // namespace qel::ui

/*
 * Collects the Tab-focusable controls under a widget by walking its layouts depth first, and links
 * Qt's tab order through such a list. ReadingOrder's three visit overloads (widget, layout, layout
 * item) call one another. Grid and form layouts are walked by position first, and then every
 * layout is walked in its own item order. The seen-sets drop what that second pass reaches again.
 */
#include "TabOrder.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QSet>
#include <QWidget>

namespace qel::ui {

namespace {

class ReadingOrder
{
public:
    // Filled in visiting order. A widget appears at most once, because m_seen is checked before
    // anything is added.
    QList<QWidget*> controls;

    void visit(QWidget* widget)
    {
        // A widget reached both by its grid position and by the layout's own item pass counts only
        // at its first visit, the positional one.
        if (!widget || m_seen.contains(widget))
            return;
        m_seen.insert(widget);
        // A scroll area that carries a page is no stop of its own: Tab goes through what it carries.
        if (auto* scroll = qobject_cast<QScrollArea*>(widget); scroll && scroll->widget()) {
            visit(scroll->widget());
            return;
        }
        // Labels never count as stops, whatever their focus policy. A focusable container is added
        // before its own contents.
        if ((widget->focusPolicy() & Qt::TabFocus) && !qobject_cast<QLabel*>(widget))
            controls << widget;
        // Inner parts of a control are reached through the control.
        if (qobject_cast<QAbstractScrollArea*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
            qobject_cast<QComboBox*>(widget))
            return;
        // The walk goes on only through layouts, so children placed without a layout are not
        // reached.
        if (widget->layout())
            visit(widget->layout());
    }

    void visit(QLayout* layout)
    {
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            // Row by row. A 2×2 grid gives (0,0), (0,1), (1,0), (1,1). A widget spanning cells is
            // returned for each of them, and m_seen keeps its first.
            for (int row = 0; row < grid->rowCount(); ++row) {
                for (int column = 0; column < grid->columnCount(); ++column)
                    visit(grid->itemAtPosition(row, column));
            }
        } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
            for (int row = 0; row < form->rowCount(); ++row) {
                // Within a row: label, field, spanning item. Empty roles give null, which the item
                // overload skips.
                for (QFormLayout::ItemRole role :
                     {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole})
                    visit(form->itemAt(row, role));
            }
        }
        // Items a table above does not reach (every item of a box) in the layout's own order.
        for (int i = 0; i < layout->count(); ++i)
            visit(layout->itemAt(i));
    }

    void visit(QLayoutItem* item)
    {
        if (!item)
            return;
        if (QWidget* widget = item->widget())
            visit(widget);
        else if (QLayout* inner = item->layout(); inner && !m_seenLayouts.contains(inner)) {
            m_seenLayouts.insert(inner);
            visit(inner);
        }
    }

private:
    QSet<QWidget*> m_seen;
    QSet<QLayout*> m_seenLayouts;
};

} // namespace

QList<QWidget*> controlsInReadingOrder(QWidget* root)
{
    ReadingOrder order;
    // A root without a layout yields an empty list. The root widget itself is never added.
    if (root && root->layout())
        order.visit(root->layout());
    return order.controls;
}

void chainTabOrder(const QList<QWidget*>& order)
{
    // Links each adjacent pair, so [a, b, c] sets a→b and b→c. Fewer than two widgets sets
    // nothing.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

} // namespace qel::ui

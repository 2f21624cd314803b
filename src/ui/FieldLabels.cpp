#include "FieldLabels.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QSet>
#include <QWidget>

#include <functional>

namespace qel::ui {

namespace {

bool takesFocus(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) != 0;
}

// A focusable control that shows no caption itself; a button with a text announces that text.
bool isField(const QWidget* widget)
{
    if (qobject_cast<const QLabel*>(widget) || !takesFocus(widget))
        return false;
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return !button || button->text().isEmpty();
}

// What a layout item holds first in reading order: a field, a caption that comes before any field (then
// the field is not the one beside the label), or nothing of either.
struct Scan
{
    enum Kind { Nothing, Field, Caption } kind = Nothing;
    QWidget* field = nullptr;
};

Scan scan(QLayoutItem* item);

Scan scan(QLayout* layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        const Scan found = scan(layout->itemAt(i));
        if (found.kind != Scan::Nothing)
            return found;
    }
    return {};
}

Scan scan(QLayoutItem* item)
{
    if (!item)
        return {};
    if (QWidget* widget = item->widget()) {
        if (isField(widget))
            return {Scan::Field, widget};
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            return label->text().isEmpty() ? Scan{} : Scan{Scan::Caption};
        if (qobject_cast<const QAbstractButton*>(widget) || takesFocus(widget))
            return {Scan::Caption};
        // A plain container in the row (a panel with a layout of its own): what it holds.
        return widget->layout() ? scan(widget->layout()) : Scan{};
    }
    if (QLayout* layout = item->layout())
        return scan(layout);
    return {};
}

QWidget* firstFieldIn(QLayoutItem* item)
{
    const Scan found = scan(item);
    return found.kind == Scan::Field ? found.field : nullptr;
}

using PairFound = std::function<void(QWidget* caption, QWidget* field)>;

// A caption that can stand for a field: a label with a text, above or beside it, or a check box or radio
// button beside it whose caption tells what the field holds ("Periodic test every [3] days").
QWidget* captionOf(QLayoutItem* item, bool beside)
{
    QWidget* widget = item ? item->widget() : nullptr;
    if (const auto* label = qobject_cast<QLabel*>(widget))
        return label->text().isEmpty() ? nullptr : widget;
    if (const auto* button = qobject_cast<QAbstractButton*>(widget); beside && button && button->isCheckable())
        return button->text().isEmpty() ? nullptr : widget;
    return nullptr;
}

bool pair(QLayoutItem* captionItem, QLayoutItem* fieldItem, bool beside, const PairFound& found)
{
    QWidget* caption = captionOf(captionItem, beside);
    QWidget* field = caption ? firstFieldIn(fieldItem) : nullptr;
    if (field)
        found(caption, field);
    return field != nullptr;
}

void pairIn(QLayout* layout, const PairFound& found)
{
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            // The field beside the caption, or, with none beside it, the one below it.
            if (!pair(grid->itemAt(i), grid->itemAtPosition(row, column + columnSpan), true, found))
                pair(grid->itemAt(i), grid->itemAtPosition(row + rowSpan, column), false, found);
        }
    } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        for (int row = 0; row < form->rowCount(); ++row)
            pair(form->itemAt(row, QFormLayout::LabelRole), form->itemAt(row, QFormLayout::FieldRole), true, found);
    } else {
        const auto* box = qobject_cast<QBoxLayout*>(layout);
        const bool row =
            box && (box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft);
        for (int i = 0; i + 1 < layout->count(); ++i) {
            // Spacing between a caption and its field is no neighbour of its own.
            int next = i + 1;
            while (next + 1 < layout->count() && layout->itemAt(next)->spacerItem())
                ++next;
            pair(layout->itemAt(i), layout->itemAt(next), row, found);
        }
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout* inner = layout->itemAt(i)->layout())
            pairIn(inner, found);
    }
}

void forEachPair(QWidget* root, const PairFound& found)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (QLayout* layout = widget->layout())
            pairIn(layout, found);
    }
}

} // namespace

void pairLabelsWithFields(QWidget* root)
{
    forEachPair(root, [](QWidget* caption, QWidget* field) {
        if (auto* label = qobject_cast<QLabel*>(caption); label && !label->buddy())
            label->setBuddy(field);
    });
}

void nameLabelledFields(QWidget* root)
{
    QSet<QWidget*> labelled;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        QWidget* field = label->buddy();
        if (field && (field == root || root->isAncestorOf(field))) {
            field->setAccessibleName(announcedCaption(label->text()));
            labelled.insert(field);
        }
    }
    // A field after a check box or radio button is announced by its caption (a button is no buddy).
    forEachPair(root, [&labelled](QWidget* caption, QWidget* field) {
        if (const auto* button = qobject_cast<QAbstractButton*>(caption); button && !labelled.contains(field)) {
            field->setAccessibleName(announcedCaption(button->text()));
            labelled.insert(field);
        }
    });
    // A list, grid or text view without a caption of its own is announced by what holds it: its group box,
    // else the nearest container that has a name (a page by its title). Other controls fall back to the
    // group box by themselves; these do not. A name given elsewhere is kept.
    constexpr char NamedByHolder[] = "accessibleNameFromHolder";
    for (QAbstractScrollArea* view : root->findChildren<QAbstractScrollArea*>()) {
        // Popup lists (a combo box's, a menu's) belong to their own control; scroll areas only carry.
        if (labelled.contains(view) || view->window() != root->window() || qobject_cast<QScrollArea*>(view) ||
            (!view->accessibleName().isEmpty() && !view->property(NamedByHolder).toBool()))
            continue;
        QString name;
        for (QWidget* holder = view->parentWidget(); holder && name.isEmpty(); holder = holder->parentWidget()) {
            const auto* group = qobject_cast<QGroupBox*>(holder);
            name = announcedCaption(group ? group->title() : holder->accessibleName());
        }
        view->setAccessibleName(name);
        view->setProperty(NamedByHolder, true);
    }
}

QString announcedCaption(const QString& caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" is a literal ampersand, a single '&' marks the mnemonic.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

} // namespace qel::ui

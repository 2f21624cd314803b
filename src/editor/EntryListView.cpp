/*
 * A QTreeView set up as a flat table with single-row selection for an entry list, with helpers
 * that convert between view rows and model rows through a QSortFilterProxyModel. Enter opens the
 * text column for editing and F1 asks for help on the current model row. The first two columns are
 * resized to fit their titles whenever the model is set or the view is resized.
 */
#include "EntryListView.h"

#include "EntryListModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSortFilterProxyModel>

#include <algorithm>

namespace qel::editor {

namespace {
constexpr int NameColumnWidth = 30;
constexpr int StepColumnWidth = 25;
} // namespace

EntryListView::EntryListView(QWidget* parent) : QTreeView(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked);
    header()->setStretchLastSection(true);
    header()->setSectionsMovable(false);
    header()->setMinimumSectionSize(10);
}

int EntryListView::currentSourceRow() const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return -1;
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(model());
    // Without a proxy the view row is the model row.
    return proxy ? proxy->mapToSource(current).row() : current.row();
}

void EntryListView::setCurrentSourceRow(int sourceRow)
{
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(model());
    if (!proxy || sourceRow < 0 || sourceRow >= proxy->sourceModel()->rowCount())
        return;
    const QModelIndex index = proxy->mapFromSource(proxy->sourceModel()->index(sourceRow, 0));
    // A row hidden by the proxy maps to an invalid index, and the current row then stays as it
    // was.
    if (index.isValid())
        setCurrentIndex(index);
}

void EntryListView::setModel(QAbstractItemModel* model)
{
    QTreeView::setModel(model);
    fitTextColumn();
}

void EntryListView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter edits the text column of the current row from any column; while an editor is open
        // the key goes to the base class.
        if (state() != EditingState && currentIndex().isValid()) {
            edit(currentIndex().siblingAtColumn(EntryListModel::TextColumn));
            event->accept();
            return;
        }
        break;
    case Qt::Key_F1:
        // F1 is consumed even with no current row, and F2 is consumed so it never reaches the tree
        // view.
        if (currentSourceRow() >= 0)
            emit helpRequested(currentSourceRow());
        event->accept();
        return;
    case Qt::Key_F2:
        event->accept();
        return;
    default:
        break;
    }
    QTreeView::keyPressEvent(event);
}

void EntryListView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    fitTextColumn();
}

void EntryListView::fitTextColumn()
{
    // At least the given widths; wider when the font needs it for the column titles.
    const auto width = [this](int column, int least) {
        const QString title = model() ? model()->headerData(column, Qt::Horizontal).toString() : QString();
        // Example: a title 40 pixels wide gives 52, above the Name column's least width of 30; the
        // last column stretches over the rest.
        return std::max(least, header()->fontMetrics().horizontalAdvance(title) + 12);
    };
    header()->resizeSection(EntryListModel::NameColumn, width(EntryListModel::NameColumn, NameColumnWidth));
    header()->resizeSection(EntryListModel::StepColumn, width(EntryListModel::StepColumn, StepColumnWidth));
}

} // namespace qel::editor

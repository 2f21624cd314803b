#pragma once
// Shows the rows of an entry list that the filter keeps; row positions stay those of the whole list.

#include <QSortFilterProxyModel>

namespace qel::editor {

class RowVisibilityProxy : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // visible[r] for each source row r; rows beyond the list are shown when restVisible.
    void setVisibleRows(QList<bool> visible, bool restVisible);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QList<bool> m_visible;
    bool m_restVisible = true;
};

} // namespace qel::editor

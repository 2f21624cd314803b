#include "RowVisibilityProxy.h"

namespace qel::editor {

void RowVisibilityProxy::setVisibleRows(QList<bool> visible, bool restVisible)
{
    if (visible == m_visible && restVisible == m_restVisible)
        return; // typing that keeps the same rows costs no relayout
    m_visible = std::move(visible);
    m_restVisible = restVisible;
    invalidateRowsFilter();
}

bool RowVisibilityProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return sourceRow < m_visible.size() ? m_visible[sourceRow] : m_restVisible;
}

} // namespace qel::editor

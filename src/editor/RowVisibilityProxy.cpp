#include "RowVisibilityProxy.h"

namespace qel::editor {

void RowVisibilityProxy::setVisibleRows(QList<bool> visible, bool restVisible)
{
    if (visible == visible_ && restVisible == restVisible_)
        return; // typing that keeps the same rows costs no relayout
    visible_ = std::move(visible);
    restVisible_ = restVisible;
    invalidateRowsFilter();
}

bool RowVisibilityProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return sourceRow < visible_.size() ? visible_[sourceRow] : restVisible_;
}

} // namespace qel::editor

/*
 * Shows a TextListBinding as a table. An optional read-only label column is drawn with the button
 * background, followed by the text column decoded with the current code page. setData() encodes
 * the text and writes it back through the binding.
 */
#include "TextListModel.h"

#include "TypedText.h"

#include <QApplication>
#include <QPalette>

namespace qel::ui {

void TextListModel::setBinding(TextListBinding binding)
{
    // A reset makes views drop the old row count and columns, which change with the binding.
    beginResetModel();
    m_binding = std::move(binding);
    endResetModel();
}

int TextListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_binding.rows;
}

int TextListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : textColumn() + 1;
}

QVariant TextListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.column() < textColumn()) {
        if (role == Qt::DisplayRole)
            return m_binding.label(index.row());
        if (role == Qt::BackgroundRole)
            return QApplication::palette().button();
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return lang::decodeTypedText(m_binding.text(index.row()));
    return {};
}

Qt::ItemFlags TextListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() < textColumn())
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool TextListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != textColumn() || role != Qt::EditRole)
        return false;
    const QString text = value.toString();
    // The length is counted in characters before encoding. A text that is too long is refused
    // without a message.
    if (m_binding.maxLength > 0 && text.size() > m_binding.maxLength)
        return false;
    const lang::TypedText typed = lang::encodeTypedText(text);
    if (!typed.bytes) {
        emit refused(typed.refusal);
        return false;
    }
    m_binding.setText(index.row(), *typed.bytes);
    return true;
}

void TextListModel::refresh(int row)
{
    // Before a binding is set there are no rows to refresh.
    if (m_binding.rows == 0)
        return;
    if (row < 0) {
        // Starting at column 0 includes the labels, so a language change redraws them as well.
        emit dataChanged(index(0, 0), index(m_binding.rows - 1, textColumn()));
        return;
    }
    // Rows outside the list are ignored, and a single row refreshes its text cell only.
    if (row < m_binding.rows)
        emit dataChanged(index(row, textColumn()), index(row, textColumn()));
}

} // namespace qel::ui

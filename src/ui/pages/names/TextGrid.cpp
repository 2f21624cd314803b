/*
 * A QTableView that owns its TextListModel and edits cells in a frameless QLineEdit. The editor is
 * limited to the binding's length and filtered by a CodePageValidator. Refusals from the validator
 * and from the model's setData() both leave through refused(), queued. fitColumns() sizes the
 * label and text columns and the row height to the font.
 */
#include "TextGrid.h"

#include "CodePageValidator.h"
#include "TextListModel.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace qel::ui {

namespace {

class TextCellDelegate : public QStyledItemDelegate
{
public:
    explicit TextCellDelegate(TextGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        // A maximum length of 0 means the binding sets no limit, so the editor keeps its default.
        if (const int maxLength = m_grid->textModel()->maxLength(); maxLength > 0)
            editor->setMaxLength(maxLength);
        auto* validator = new CodePageValidator(editor);
        // Queued: the message box waits until the keystroke that caused it is handled.
        QObject::connect(validator, &CodePageValidator::refused, m_grid, &TextGrid::refused, Qt::QueuedConnection);
        editor->setValidator(validator);
        return editor;
    }

private:
    TextGrid* m_grid;
};

} // namespace

TextGrid::TextGrid(const char* objectName, QWidget* parent) : QTableView(parent), m_model(new TextListModel(this))
{
    setObjectName(QString::fromLatin1(objectName));
    setModel(m_model);
    setItemDelegate(new TextCellDelegate(this));
    horizontalHeader()->hide();
    // The text column takes what the grid's place on the page gives.
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing on a selected cell start editing at once.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // The width is fitted, so no horizontal bar is needed. The vertical bar always shows, since
    // fitColumns() always counts its width.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWordWrap(false);
    // Queued for the same reason as the editor's validator: the box appears only after the commit
    // is handled.
    connect(m_model, &TextListModel::refused, this, &TextGrid::refused, Qt::QueuedConnection);
}

// For example, with 7-pixel characters and 16 text characters, the text column is 7 * 16 + 2 * 7 =
// 126 pixels. The minimum width adds the label column, the scroll bar and both frames.
void TextGrid::fitColumns(int textChars)
{
    const QFontMetrics metrics(font());
    const int padding = metrics.horizontalAdvance(QLatin1Char('x')) * 2;
    int width = 0;
    // Only a binding with a label function has a label column to fit.
    if (m_model->textColumn() > 0) {
        resizeColumnToContents(0);
        width += columnWidth(0);
    }
    const int textWidth = metrics.averageCharWidth() * textChars + padding;
    setColumnWidth(m_model->textColumn(), textWidth);
    width += textWidth + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    setMinimumWidth(width);
    // Rows are the font's height plus 4 pixels; NamesPage builds the grids' minimum height from
    // this.
    verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
}

} // namespace qel::ui

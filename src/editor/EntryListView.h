#pragma once
// The view of one entry list: a flat list with the columns of EntryListModel. Enter edits the focused
// row's text (where the model allows it), F1 asks for the row's help, F2 does nothing.

#include <QTreeView>

namespace qel::editor {

class EntryListView : public QTreeView
{
    Q_OBJECT
public:
    explicit EntryListView(QWidget* parent = nullptr);

    // The source row of the current row, or -1.
    int currentSourceRow() const;
    // Makes the visible row at the source position current (nothing when it is hidden or absent).
    void setCurrentSourceRow(int sourceRow);

    void setModel(QAbstractItemModel* model) override;

signals:
    void helpRequested(int sourceRow);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitTextColumn();
};

} // namespace qel::editor

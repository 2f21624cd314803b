#pragma once
// A list of settings with a heading and two ways out, as the window shows the changes before a write, the
// verification after it and the comparison with a template: a row per setting, a group row above the rows
// that belong together, an optional box under the list, and buttons named by the caller. It is opened
// window-modal without a nested event loop; the caller reacts to accepted() and rejected().

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace qel::ui {

class ChangeListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ChangeListDialog(const QString& objectName, QWidget* parent = nullptr);

    // Empties the list and sets the title, the heading and the column captions.
    void start(const QString& title, const QString& heading, const QStringList& columns);
    // A group row spanning the columns, then rows below it.
    void addGroup(const QString& caption);
    void addRow(const QStringList& cells);
    // After the rows: every column but the last as wide as its widest cell, so no page or value is cut.
    void fitColumns();
    // The accepting button (empty: hidden) and the other one.
    void setButtons(const QString& acceptText, const QString& rejectText);
    // The box under the list (empty text: hidden).
    void setBox(const QString& text, bool checked);

    QLabel* heading() const { return m_heading; }
    QTreeWidget* list() const { return m_list; }
    QPushButton* acceptButton() const { return m_accept; }
    QPushButton* rejectButton() const { return m_reject; }
    QCheckBox* box() const { return m_box; }
    // The rows' cells, group rows as their caption alone (tests and screenshots read what is shown).
    QList<QStringList> rows() const;

private:
    QLabel* m_heading;
    QTreeWidget* m_list;
    QCheckBox* m_box;
    QPushButton* m_accept;
    QPushButton* m_reject;
};

} // namespace qel::ui

/*
 * The dialog's widgets are built once in the constructor and refilled for each use. start() clears
 * the list and sets the captions, addGroup() and addRow() append top-level items, fitColumns()
 * sizes them, and setButtons() and setBox() name or hide the controls. A group row is marked by
 * true in column 0's UserRole data, and rows() reads that mark to report the group as its caption
 * alone. Calling start() again reuses the same dialog for another list.
 */
#include "ChangeListDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qel::ui {

namespace {

constexpr int ListMinimumWidth = 640;
constexpr int ListMinimumHeight = 280;

} // namespace

ChangeListDialog::ChangeListDialog(const QString& objectName, QWidget* parent)
    : QDialog(parent), m_heading(new QLabel), m_list(new QTreeWidget), m_box(new QCheckBox), m_accept(new QPushButton),
      m_reject(new QPushButton)
{
    setObjectName(objectName);
    // Window-modal blocks only the parent window, so the rest of the program keeps running while
    // the list is open.
    setWindowModality(Qt::WindowModal);
    m_heading->setObjectName(QStringLiteral("changeHeading"));
    m_heading->setWordWrap(true);
    m_list->setObjectName(QStringLiteral("changeList"));
    // Every row is top-level, so the tree draws no expand decoration.
    m_list->setRootIsDecorated(false);
    m_list->setAlternatingRowColors(true);
    m_list->setMinimumSize(ListMinimumWidth, ListMinimumHeight);
    m_list->header()->setStretchLastSection(true);
    m_box->setObjectName(QStringLiteral("changeBox"));
    m_accept->setObjectName(QStringLiteral("acceptButton"));
    m_reject->setObjectName(QStringLiteral("rejectButton"));
    m_accept->setDefault(true);
    connect(m_accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_reject, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_box);
    buttons->addStretch(1);
    buttons->addWidget(m_accept);
    buttons->addWidget(m_reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
}

void ChangeListDialog::start(const QString& title, const QString& heading, const QStringList& columns)
{
    setWindowTitle(title);
    m_heading->setText(heading);
    m_list->clear();
    m_list->setColumnCount(int(columns.size()));
    m_list->setHeaderLabels(columns);
    // The list is announced by what the heading says about it.
    m_list->setAccessibleName(heading);
}

void ChangeListDialog::addGroup(const QString& caption)
{
    auto* item = new QTreeWidgetItem(m_list, QStringList{caption});
    QFont font = item->font(0);
    font.setBold(true);
    item->setFont(0, font);
    item->setFirstColumnSpanned(true);
    // This is the marker that rows() reads; rows added by addRow() carry no such data and read as
    // false.
    item->setData(0, Qt::UserRole, true);
}

void ChangeListDialog::addRow(const QStringList& cells)
{
    new QTreeWidgetItem(m_list, cells);
}

void ChangeListDialog::fitColumns()
{
    // The last column stretches to the width left over, so it is skipped: with four columns, only
    // columns 0 to 2 are sized.
    for (int c = 0; c + 1 < m_list->columnCount(); ++c)
        m_list->resizeColumnToContents(c);
}

void ChangeListDialog::setButtons(const QString& acceptText, const QString& rejectText)
{
    m_accept->setText(acceptText);
    m_accept->setAccessibleName(acceptText);
    // With no accepting text the button is hidden, and the next steps make the other button the
    // default so Enter still closes the dialog.
    m_accept->setVisible(!acceptText.isEmpty());
    m_reject->setText(rejectText);
    m_reject->setAccessibleName(rejectText);
    m_reject->setDefault(acceptText.isEmpty());
}

void ChangeListDialog::setBox(const QString& text, bool checked)
{
    m_box->setText(text);
    m_box->setAccessibleName(text);
    m_box->setChecked(checked);
    // An empty text hides the box; its checked state is set either way.
    m_box->setVisible(!text.isEmpty());
}

QList<QStringList> ChangeListDialog::rows() const
{
    QList<QStringList> rows;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_list->topLevelItem(i);
        QStringList cells;
        // A group row has one spanned cell; any other row gives one cell per column, for example
        // three in the verification list.
        const int columns = item->data(0, Qt::UserRole).toBool() ? 1 : m_list->columnCount();
        for (int c = 0; c < columns; ++c)
            cells << item->text(c);
        rows << cells;
    }
    return rows;
}

} // namespace qel::ui

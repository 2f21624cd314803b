#pragma once
// One entry list (source or destination) as a table model: columns "Name" (row position), "Step" (help
// mark) and "Nutvalue" (the text in the language chosen for the list, converted with its code page).

#include "EntryRow.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace qel::editor {

class EntryListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { NameColumn, StepColumn, TextColumn, ColumnCount };

    explicit EntryListModel(lang::LanguageList* table, QObject* parent = nullptr);

    // The rows stay as built; choosing another language shows its texts in the same rows.
    void setRows(QList<EntryRow> rows);
    void setLanguage(int language);
    void setFileMark(lang::FileMark mark);
    void setEditable(bool editable);
    // Call after the table changed outside this model (the other list, help edits, a new language).
    void refresh();

    int language() const { return m_language; }
    const QList<EntryRow>& rows() const { return m_rows; }
    const EntryRow& row(int position) const { return m_rows.at(position); }
    // Rows whose entry the chosen language does not have.
    int missingRows() const;

    // Which rows hold filter (letter case ignored) in their entry text; a ListItem row searches the whole
    // item list of its component. An empty filter matches every row.
    QList<bool> matchRows(const QString& filter) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // An edit was stored into the table.
    void textStored(int row);
    // An edit was refused; message says why.
    void editRefused(const QString& message);

private:
    const lang::Language* currentLanguage() const;
    const QStringList& searchTexts() const;

    lang::LanguageList* m_table;
    int m_language = -1;
    QList<EntryRow> m_rows;
    lang::FileMark m_mark = lang::FileMark::Qel2;
    bool m_editable = false;
    mutable QStringList m_searchCache; // entry texts in Unicode, built on the first filter pass
    mutable bool m_searchCacheValid = false;
};

} // namespace qel::editor

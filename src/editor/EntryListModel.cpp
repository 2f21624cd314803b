/*
 * Presents one list of EntryRow entries as a three-column table, reading texts from a shared
 * language table through a pointer and the language index set by setLanguage. Rows stay fixed
 * while the language or file mark changes, and refresh repaints every cell. A lazily built cache
 * of Unicode texts serves the filter until a change clears it. setData encodes an edit for the
 * language and either refuses it through editRefused or stores it and emits textStored.
 */
#include "EntryListModel.h"

#include "CodePage.h"
#include "EditedText.h"

#include <QBrush>
#include <QFont>

namespace qel::editor {

namespace {
const QString StoreFailedText = QStringLiteral("Error occured while saving a phrase. Please restart the program.");
const QString EmptyPhraseText =
    QStringLiteral("A phrase cannot be left empty: the loader does not accept a language file with an empty phrase.");
} // namespace

EntryListModel::EntryListModel(lang::LanguageList* table, QObject* parent) : QAbstractTableModel(parent), m_table(table)
{
}

void EntryListModel::setRows(QList<EntryRow> rows)
{
    // A model reset, since the row count and every row may change; the filter cache belonged to
    // the old rows.
    beginResetModel();
    m_rows = std::move(rows);
    m_searchCacheValid = false;
    endResetModel();
}

void EntryListModel::setLanguage(int language)
{
    m_language = language;
    refresh();
}

void EntryListModel::setFileMark(lang::FileMark mark)
{
    m_mark = mark;
    refresh();
}

void EntryListModel::setEditable(bool editable)
{
    m_editable = editable;
}

void EntryListModel::refresh()
{
    m_searchCacheValid = false;
    // Nothing is emitted for an empty list, where index(0, 0) would not be valid.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, ColumnCount - 1));
}

const lang::Language* EntryListModel::currentLanguage() const
{
    // Null for any index outside the table, including the initial -1.
    return m_language >= 0 && m_language < m_table->size() ? &m_table->at(m_language) : nullptr;
}

int EntryListModel::missingRows() const
{
    const lang::Language* language = currentLanguage();
    // Without a language no row counts as missing.
    if (!language)
        return 0;
    int missing = 0;
    for (const EntryRow& row : m_rows)
        if (!entryText(*language, row))
            ++missing;
    return missing;
}

const QStringList& EntryListModel::searchTexts() const
{
    if (m_searchCacheValid)
        return m_searchCache;
    // One string per row, aligned with m_rows; a row without an entry gets an empty string, which
    // no non-empty filter matches.
    m_searchCache.clear();
    m_searchCache.reserve(m_rows.size());
    const lang::Language* language = currentLanguage();
    for (const EntryRow& row : m_rows) {
        const auto text = language ? entryText(*language, row) : std::nullopt;
        // Composed, so that a letter stored as letter and marks is found by the letter typed, and back.
        m_searchCache.append(text ? lang::toUnicode(*text, language->codePage).normalized(QString::NormalizationForm_C)
                                  : QString());
    }
    m_searchCacheValid = true;
    return m_searchCache;
}

QList<bool> EntryListModel::matchRows(const QString& filter) const
{
    // An empty filter shows every row and never builds the cache.
    if (filter.isEmpty())
        return QList<bool>(m_rows.size(), true);
    const QStringList& texts = searchTexts();
    // Composed like the cached texts, so both sides compare in one form.
    const QString wanted = filter.normalized(QString::NormalizationForm_C);
    QList<bool> visible(m_rows.size(), false);
    for (qsizetype i = 0; i < texts.size(); ++i)
        visible[i] = texts[i].contains(wanted, Qt::CaseInsensitive);
    return visible;
}

int EntryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int EntryListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const EntryRow& row = m_rows[index.row()];
    const lang::Language* language = currentLanguage();
    switch (index.column()) {
    case NameColumn:
        // Shows the row position, 0 for the first row; other roles are empty.
        return role == Qt::DisplayRole ? QVariant(index.row()) : QVariant();
    case StepColumn: {
        // A question mark appears when the language has help for the row or the row carries a
        // shown help mark; only rows with actual help get red bold text.
        const bool hasHelp = language && rowHasHelp(*language, row, m_mark);
        if (role == Qt::DisplayRole)
            return hasHelp || showsHelpMark(row, m_mark) ? QStringLiteral("?") : QString();
        if (role == Qt::TextAlignmentRole)
            return Qt::AlignCenter;
        if (hasHelp && role == Qt::ForegroundRole)
            return QBrush(Qt::red);
        if (hasHelp && role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    }
    case TextColumn:
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            // A missing entry shows as empty text, and the tooltip tells it apart from an empty
            // phrase.
            const auto text = language ? shownText(*language, row) : std::nullopt;
            return text ? lang::toUnicode(*text, language->codePage) : QString();
        }
        if (role == Qt::ToolTipRole && language && !entryText(*language, row))
            return QStringLiteral("This language has no such entry");
        return {};
    default:
        return {};
    }
}

QVariant EntryListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and non-display roles fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return QStringLiteral("Name");
    case StepColumn:
        return QStringLiteral("Step");
    case TextColumn:
        return QStringLiteral("Nutvalue");
    default:
        return {};
    }
}

Qt::ItemFlags EntryListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only the text column of an editable model can be edited, and only where the chosen language
    // has the entry, so missing entries stay read only.
    if (!m_editable || index.column() != TextColumn || index.row() >= m_rows.size())
        return flags;
    const lang::Language* language = currentLanguage();
    if (language && entryText(*language, m_rows[index.row()]))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool EntryListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Each refusal returns false, so the view keeps the old text.
    if (!m_editable || role != Qt::EditRole || index.column() != TextColumn || index.row() >= m_rows.size() ||
        !currentLanguage())
        return false;
    lang::Language& language = (*m_table)[m_language];
    // The edit passes through flattenLine and is encoded for the language; a failed encoding is
    // refused with the encoder's message.
    const EncodedText encoded = encodeForLanguage(flattenLine(value.toString()), language);
    if (!encoded.bytes) {
        emit editRefused(encoded.error);
        return false;
    }
    // Checked before storing, so the table never receives an empty phrase.
    if (leavesPhraseEmpty(language, m_rows[index.row()], *encoded.bytes)) {
        emit editRefused(EmptyPhraseText);
        return false;
    }
    if (!storeShownText(language, m_rows[index.row()], *encoded.bytes)) {
        emit editRefused(StoreFailedText);
        return false;
    }
    // The table changed, so the cached search texts are stale.
    m_searchCacheValid = false;
    // Rows of the same component (its list items) show parts of the same text.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    emit textStored(index.row());
    return true;
}

} // namespace qel::editor

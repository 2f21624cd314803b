/*
 * Lists a module's change history and, below it, the setting changes of the selected entry.
 * showModule keeps the directory, pass phrase and serial for later use. It then fills the entry
 * list newest first, tagging each row with its index in the order entries() returns. A change of
 * the current row calls showEntry, which opens the history again, reads that one entry and lists
 * the before and after values of each changed setting.
 */
#include "HistoryDialog.h"

#include "ChangeReview.h"
#include "LanguageContext.h"
#include "ModuleHistory.h"
#include "ModuleSettings.h"
#include "PhraseNumbers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qel::ui {

namespace {

constexpr int ListMinimumWidth = 640;
constexpr int EntriesMinimumHeight = 140;
constexpr int ChangesMinimumHeight = 220;
// Holds the entry's index in the list that entries() returns, not its row, because rows are listed
// in reverse.
constexpr int EntryRole = Qt::UserRole;

struct KindPhrase
{
    const char* kind;
    int phrase;
};
// Stored kinds "write" and "reset" are shown as phrases; any other kind is shown as stored.
constexpr KindPhrase KindPhrases[] = {{"write", lang::phrase::HistoryWrite}, {"reset", lang::phrase::HistoryReset}};

QString kindText(const QString& kind)
{
    for (const KindPhrase& row : KindPhrases) {
        if (kind == QLatin1String(row.kind))
            return lang::widePhrase(row.phrase);
    }
    return kind;
}

// A flat list with no tree decoration; the last column stretches to fill the width.
QTreeWidget* makeList(const char* name, int minimumHeight)
{
    auto* list = new QTreeWidget;
    list->setObjectName(QString::fromLatin1(name));
    list->setRootIsDecorated(false);
    list->setAlternatingRowColors(true);
    list->setMinimumSize(ListMinimumWidth, minimumHeight);
    list->header()->setStretchLastSection(true);
    return list;
}

} // namespace

HistoryDialog::HistoryDialog(QWidget* parent)
    : QDialog(parent), m_heading(new QLabel), m_entries(makeList("historyEntries", EntriesMinimumHeight)),
      m_changes(makeList("historyChanges", ChangesMinimumHeight)), m_close(new QPushButton)
{
    setObjectName(QStringLiteral("historyDialog"));
    // Blocks input only to its parent window while it is open.
    setWindowModality(Qt::WindowModal);
    m_heading->setObjectName(QStringLiteral("historyHeading"));
    m_heading->setWordWrap(true);
    m_close->setObjectName(QStringLiteral("closeButton"));
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    // When the list is cleared the current item becomes null, indexOfTopLevelItem gives -1, and
    // showEntry only empties the change list.
    connect(m_entries, &QTreeWidget::currentItemChanged, this,
            [this] { showEntry(m_entries->indexOfTopLevelItem(m_entries->currentItem())); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_entries, 1);
    layout->addWidget(m_changes, 2);
    layout->addLayout(buttons);
}

void HistoryDialog::showModule(const QString& writableDir, const QByteArray& passPhrase, const QByteArray& serial,
                               const QString& caption)
{
    using namespace lang::phrase;
    // Kept for showEntry, which opens the history again each time a row is selected.
    m_writableDir = writableDir;
    m_passPhrase = passPhrase;
    m_serial = serial;
    setWindowTitle(lang::widePhrase(HistoryTitle).arg(caption));
    m_close->setText(lang::widePhrase(CloseButton));
    m_close->setAccessibleName(m_close->text());
    // Clearing fires currentItemChanged, and with it showEntry; the fields above are already set
    // by this point.
    m_entries->clear();
    m_changes->clear();
    m_entries->setHeaderLabels(
        {lang::widePhrase(ColumnDate), lang::widePhrase(ColumnWhat), lang::widePhrase(ColumnFieldsChanged)});
    m_changes->setHeaderLabels(
        {lang::widePhrase(ColumnSetting), lang::widePhrase(ColumnBefore), lang::widePhrase(ColumnAfter)});
    // The heading is reused as the list's accessible name.
    m_entries->setAccessibleName(windowTitle());

    const loader::ModuleHistory history(writableDir, passPhrase);
    QString error;
    const QList<loader::ModuleHistory::Entry> entries = history.entries(serial, &error);
    // The heading shows a read error if there is one, otherwise the empty-history phrase when
    // there are no entries. When neither applies it is hidden.
    m_heading->setText(!error.isEmpty() ? error : entries.isEmpty() ? lang::widePhrase(HistoryEmpty) : QString());
    m_heading->setVisible(!m_heading->text().isEmpty());
    // Newest first: the last write is what an installer looks for.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        const loader::ModuleHistory::Entry& entry = entries.at(i);
        QString fields;
        // Each entry is read here to fill the third column. A complete entry shows its number of
        // changed settings, and an incomplete one shows a phrase. When the read fails, the column
        // shows the error text.
        if (const std::optional<loader::ModuleHistory::Contents> contents = history.read(entry, &error))
            fields = entry.complete
                         ? QString::number(loader::ModuleHistory::changes(contents->before, contents->after).size())
                         : lang::widePhrase(HistoryIncomplete);
        else
            fields = error;
        auto* item = new QTreeWidgetItem(
            m_entries, {QLocale().toString(entry.time, QLocale::ShortFormat), kindText(entry.kind), fields});
        // With five entries, the first row holds index 4 and the last row index 0.
        item->setData(0, EntryRole, int(i));
    }
    // Selecting the newest row fires currentItemChanged, so its changes are shown at once.
    if (m_entries->topLevelItemCount() > 0)
        m_entries->setCurrentItem(m_entries->topLevelItem(0));
    // Only the date and kind columns are fitted to their contents; the third stretches.
    for (int c = 0; c < 2; ++c)
        m_entries->resizeColumnToContents(c);
}

void HistoryDialog::showEntry(int row)
{
    m_changes->clear();
    const QTreeWidgetItem* item = m_entries->topLevelItem(row);
    if (!item)
        return;
    const loader::ModuleHistory history(m_writableDir, m_passPhrase);
    // Entries are read again; the range check below guards against an index that the current list
    // no longer has.
    const QList<loader::ModuleHistory::Entry> entries = history.entries(m_serial);
    const int index = item->data(0, EntryRole).toInt();
    if (index < 0 || index >= entries.size())
        return;
    QString error;
    const std::optional<loader::ModuleHistory::Contents> contents = history.read(entries.at(index), &error);
    if (!contents) {
        // A failed read is shown as a single row that holds the error.
        new QTreeWidgetItem(m_changes, {error});
        return;
    }
    for (const loader::ModuleHistory::Change& c : loader::ModuleHistory::changes(contents->before, contents->after)) {
        new QTreeWidgetItem(m_changes,
                            {config::ModuleSettings::readableName(c.key), ChangeReview::shownValue(c.key, c.before),
                             ChangeReview::shownValue(c.key, c.after)});
    }
    // Announces the change list as the selected entry's date and kind.
    m_changes->setAccessibleName(item->text(0) + QLatin1Char(' ') + item->text(1));
    // Fits the setting and before columns to their contents; the after column stretches.
    for (int c = 0; c < 2; ++c)
        m_changes->resizeColumnToContents(c);
}

} // namespace qel::ui

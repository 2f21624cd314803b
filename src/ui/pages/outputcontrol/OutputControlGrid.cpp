/*
 * A read-only table model over the output-control part of the phone list. Row r shows phone entry
 * UserNumberCount + r: its row number, its stored number and its permitted outputs. Single-entry
 * changes are ignored while the model is updating. updateFinished then refreshes every row at
 * once. Headers come from consecutive phrases, falling back to the design texts.
 */
#include "OutputControlGrid.h"

#include "LanguageContext.h"
#include "PhraseNumbers.h"

namespace qel::ui {

namespace {

using config::ConfigModel;

// Used only when the current language has no phrase for a header.
const char* const DesignHeaders[OutputControlGrid::ColumnCount] = {"No.", "Phone number", "Outputs"};

// Each permitted output adds its number and a comma, so outputs 1 and 3 give "1,3,". An entry with
// no outputs gives an empty text.
QString outputsText(const config::PgmOutputs& outputs)
{
    QString text;
    for (int o = 0; o < int(outputs.size()); ++o) {
        if (outputs[o])
            text += QString::number(o + 1) + QLatin1Char(',');
    }
    return text;
}

} // namespace

OutputControlGrid::OutputControlGrid(ConfigModel* model, QObject* parent) : QAbstractTableModel(parent), m_model(model)
{
    connect(model, &ConfigModel::phoneEntryChanged, this, [this, model](int entry) {
        // Entries below UserNumberCount, and those past the PgmNumbersUsed rows, belong to no row
        // and are ignored.
        const int row = entry - ConfigModel::UserNumberCount;
        if (!model->updating() && row >= 0 && row < ConfigModel::PgmNumbersUsed)
            emit dataChanged(index(row, NumberColumn), index(row, OutputsColumn));
    });
    connect(model, &ConfigModel::updateFinished, this,
            [this] { emit dataChanged(index(0, 0), index(ConfigModel::PgmNumbersUsed - 1, ColumnCount - 1)); });
}

int OutputControlGrid::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ConfigModel::PgmNumbersUsed;
}

int OutputControlGrid::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OutputControlGrid::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case RowNumberColumn:
        return index.row() + 1;
    case NumberColumn:
        return QString::fromLatin1(m_model->phoneEntry(ConfigModel::UserNumberCount + index.row()).number);
    case OutputsColumn:
        return outputsText(m_model->pgmOutputs(index.row()));
    }
    return {};
}

QVariant OutputControlGrid::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Sections 0 to 2 use phrases NumberColumnHeader to NumberColumnHeader + 2.
    const QString phrase = lang::widePhrase(lang::phrase::NumberColumnHeader + section);
    return phrase.isEmpty() ? QString::fromLatin1(DesignHeaders[section]) : phrase;
}

void OutputControlGrid::applyLanguage()
{
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

} // namespace qel::ui

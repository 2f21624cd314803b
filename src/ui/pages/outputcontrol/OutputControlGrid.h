#pragma once
// StringGrid2's rows over the output-control list: for entries 1 to 32 the row number, the stored number
// and the outputs it may switch ("1,3," for OC1 and Relay 1). Headers are phrases 40 to 42.

#include "ConfigModel.h"

#include <QAbstractTableModel>

namespace qel::ui {

class OutputControlGrid : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { RowNumberColumn, NumberColumn, OutputsColumn, ColumnCount };

    explicit OutputControlGrid(config::ConfigModel* model, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The headers in the current language.
    void applyLanguage();

private:
    config::ConfigModel* m_model;
};

} // namespace qel::ui

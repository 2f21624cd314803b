#pragma once
// A grid's view of one of the configuration's lists of 8-bit texts (a name list, the SMS phrases): rows
// read from and written to the model through the binding, texts shown and edited converted with the current
// language's code page. An optional first column carries a fixed row label. The page connects the model's
// change signals to refresh().

#include <QAbstractTableModel>
#include <QByteArray>

#include <functional>

namespace qel::ui {

struct TextListBinding
{
    int rows = 0;
    int maxLength = 0;
    std::function<QByteArray(int row)> text;
    std::function<void(int row, const QByteArray& text)> setText;
    // The fixed first column; without it the grid has the text column alone.
    std::function<QString(int row)> label;
};

class TextListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TextListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // The list the model shows; set once the configuration is known.
    void setBinding(TextListBinding binding);

    int textColumn() const { return m_binding.label ? 1 : 0; }
    int maxLength() const { return m_binding.maxLength; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Refuses (false) a text longer than the list takes or one the code page cannot hold; refused() says why.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // A row's text changed in the configuration; row -1: every row, labels too (a new language).
    void refresh(int row = -1);

signals:
    void refused(const QString& message);

private:
    TextListBinding m_binding;
};

} // namespace qel::ui

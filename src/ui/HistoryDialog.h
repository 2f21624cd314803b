#pragma once
// "Module History": the earlier writes and factory resets of the module plugged in, from its change history
// (date, what, how many fields changed), and below them the field-by-field changes of the entry selected,
// read by the same code as `qelctl history`. Secret values are masked.

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace qel::ui {

class HistoryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HistoryDialog(QWidget* parent = nullptr);

    // Reads the module's entries (newest first) and selects the newest.
    void showModule(const QString& writableDir, const QByteArray& passPhrase, const QByteArray& serial,
                    const QString& caption);

    QTreeWidget* entryList() const { return m_entries; }
    QTreeWidget* changeList() const { return m_changes; }
    QLabel* heading() const { return m_heading; }

private:
    void showEntry(int row);

    QLabel* m_heading;
    QTreeWidget* m_entries;
    QTreeWidget* m_changes;
    QPushButton* m_close;
    QString m_writableDir;
    QByteArray m_passPhrase;
    QByteArray m_serial;
};

} // namespace qel::ui

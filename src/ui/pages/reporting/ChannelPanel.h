#pragma once
// One receiver channel of the GPRS reporting page: use, address, port, protocol, transport, account,
// "Put same to PSTN" and the encryption panel. The controls of stored items carry the item table's control
// names; the others (labels, panels) come from a table per channel. Hidden rows take no room, so the group
// stacks what is shown and shrinks to fit.

#include "ChannelItems.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace qel::ui {

class ChannelPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit ChannelPanel(config::Channel channel, QWidget* parent = nullptr);

    config::Channel channel() const { return m_channel; }

    // Shows the module's protocols (list fixed by firmware), keeping the signals quiet.
    void setProtocols(const QStringList& protocols);
    // Adds a row below the channel's own controls (channel 1's SMS-backup controls).
    void addRow(QWidget* row, Qt::Alignment alignment = {});
    // The label column as wide as the widest label of both channels, so the two groups line up.
    QList<QLabel*> labels() const;

    QLabel* useLabel;
    QComboBox* use;
    QLabel* addressLabel;
    QLineEdit* address;
    QLabel* portLabel;
    QLineEdit* port;
    QLabel* protocolLabel;
    QComboBox* protocol;
    QComboBox* transport;
    QLabel* accountLabel;
    QLineEdit* account;
    QCheckBox* putSameToPstn;
    QWidget* encryptionPanel;
    QCheckBox* encryption;
    QLabel* keyLabel;
    QLineEdit* key;

private:
    config::Channel m_channel;
    QVBoxLayout* m_rows;
    QGridLayout* m_grid;
};

} // namespace qel::ui

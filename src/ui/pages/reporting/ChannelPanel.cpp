/*
 * Builds one receiver channel's group. The controls of stored items come from itemControl with the
 * channel's item set, which names them. The labels and panels are named from a per-channel table
 * indexed by the channel value. Label and field pairs sit in a grid. The PSTN check box and the
 * encryption panel stack below the grid in a vertical layout, followed by any rows added later
 * through addRow. setProtocols replaces the protocol items, and labels hands over the label
 * column, so the page can give both channels one width.
 */
#include "ChannelPanel.h"

#include "ItemBinder.h"
#include "NamedWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qel::ui {

namespace {

// Names and design texts of what the item table does not name.
struct ChannelNames
{
    const char* group;
    const char* title;
    const char* useLabel;
    const char* addressLabel;
    const char* portLabel;
    const char* protocolLabel;
    const char* accountLabel;
    const char* encryptionPanel;
    const char* keyLabel;
    // A null entry ends the list early, and the constructor skips it.
    const char* uses[3]; // the use combo's items; channel 1 has two
};

// Row 0 serves the channel whose value is 0, and row 1 the channel whose value is 1.
const ChannelNames Names[] = {
    {"channel1Group",
     "Channel 1",
     "channel1UseLabel",
     "channel1AddressLabel",
     "channel1PortLabel",
     "channel1ProtocolLabel",
     "channel1AccountLabel",
     "channel1EncryptionPanel",
     "channel1KeyLabel",
     {"Not used", "Used", nullptr}},
    {"channel2Group",
     "Channel 2",
     "channel2UseLabel",
     "channel2AddressLabel",
     "channel2PortLabel",
     "channel2ProtocolLabel",
     "channel2AccountLabel",
     "channel2EncryptionPanel",
     "channel2KeyLabel",
     {"Not used", "Used", "Reserve"}},
};

// The transport items in index order, so index 0 is TCP and index 1 is UDP.
constexpr const char* Transports[] = {"TCP", "UDP"};

// Widths by the characters a field holds.
constexpr int PortChars = 7;
constexpr int AccountChars = 7;

QCheckBox* itemBox(config::ConfigItem item, const char* text)
{
    auto* box = itemControl<QCheckBox>(item);
    box->setText(QString::fromLatin1(text));
    return box;
}

// Sets only a maximum width, so the field may still shrink.
void setWidthInChars(QLineEdit* edit, int chars)
{
    // Uses the width of 'W' in the edit's own font times the count; if 'W' is 10 pixels wide and
    // the count is 7, the limit is 70 pixels.
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('W')) * chars);
}

// A short field at the start of the field column; the column's space stays to its right.
QHBoxLayout* leftAligned(QWidget* field)
{
    auto* row = new QHBoxLayout;
    row->addWidget(field);
    row->addStretch(1);
    return row;
}

} // namespace

ChannelPanel::ChannelPanel(config::Channel channel, QWidget* parent)
    : QGroupBox(parent), m_channel(channel), m_rows(new QVBoxLayout(this)), m_grid(new QGridLayout)
{
    // The table row and the item set are both chosen by the same channel value, so a name and its
    // control belong to one channel.
    const ChannelNames& names = Names[int(channel)];
    const config::ChannelItemSet& items = config::channelItems(channel);
    setObjectName(QString::fromLatin1(names.group));
    setTitle(QString::fromLatin1(names.title));

    useLabel = named<QLabel>(names.useLabel, "Channel:");
    use = itemControl<QComboBox>(items.use);
    use->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Channel 1's null third entry is skipped, so its use list gets two items and channel 2's gets
    // three.
    for (const char* text : names.uses) {
        if (text)
            use->addItem(QString::fromLatin1(text));
    }
    addressLabel = named<QLabel>(names.addressLabel, "Address:");
    address = itemControl<QLineEdit>(items.address);
    portLabel = named<QLabel>(names.portLabel, "Port:");
    port = itemControl<QLineEdit>(items.port);
    setWidthInChars(port, PortChars);
    protocolLabel = named<QLabel>(names.protocolLabel, "Protocol:");
    protocol = itemControl<QComboBox>(items.protocol);
    transport = itemControl<QComboBox>(items.transport);
    for (const char* text : Transports)
        transport->addItem(QString::fromLatin1(text));
    accountLabel = named<QLabel>(names.accountLabel, "Account:");
    account = itemControl<QLineEdit>(items.account);
    setWidthInChars(account, AccountChars);
    putSameToPstn = itemBox(items.putSameToPstn, "Put same to PSTN");

    encryptionPanel = new QWidget;
    encryptionPanel->setObjectName(QString::fromLatin1(names.encryptionPanel));
    encryption = itemBox(items.encryption, "Use Encryption Key");
    keyLabel = named<QLabel>(names.keyLabel, "Key:");
    key = itemControl<QLineEdit>(items.key);
    auto* encryptionLayout = new QGridLayout(encryptionPanel);
    encryptionLayout->setContentsMargins(0, 0, 0, 0);
    encryptionLayout->addWidget(encryption, 0, 0, 1, 2);
    encryptionLayout->addWidget(keyLabel, 1, 0);
    encryptionLayout->addWidget(key, 1, 1);
    encryptionLayout->setColumnStretch(1, 1);

    auto* protocolRow = new QHBoxLayout;
    // The protocol list takes the row's spare width, and transport keeps its own size.
    protocolRow->addWidget(protocol, 1);
    protocolRow->addWidget(transport);

    m_grid->addWidget(useLabel, 0, 0);
    m_grid->addWidget(use, 0, 1);
    m_grid->addWidget(addressLabel, 1, 0);
    m_grid->addWidget(address, 1, 1);
    m_grid->addWidget(portLabel, 2, 0);
    // Port and account are narrow, so they sit at the left of the field column with a stretch
    // after them.
    m_grid->addLayout(leftAligned(port), 2, 1);
    m_grid->addWidget(protocolLabel, 3, 0);
    m_grid->addLayout(protocolRow, 3, 1);
    m_grid->addWidget(accountLabel, 4, 0);
    m_grid->addLayout(leftAligned(account), 4, 1);
    // Only the field column grows; the labels keep the width alignLabels sets.
    m_grid->setColumnStretch(1, 1);
    // Rows of their own width below the label column, so that their width does not widen the labels.
    m_rows->addLayout(m_grid);
    m_rows->addWidget(putSameToPstn);
    m_rows->addWidget(encryptionPanel);
}

void ChannelPanel::setProtocols(const QStringList& protocols)
{
    // Signals are blocked so that clearing and refilling fires no currentIndexChanged for a stored
    // item. Afterwards the first item is current, and any stored choice has to be shown again by
    // the caller.
    const QSignalBlocker blocker(protocol);
    protocol->clear();
    protocol->addItems(protocols);
}

void ChannelPanel::addRow(QWidget* row, Qt::Alignment alignment)
{
    // Added with no stretch and with the given alignment; AlignLeft keeps a button at its own
    // width.
    m_rows->addWidget(row, 0, alignment);
}

QList<QLabel*> ChannelPanel::labels() const
{
    // These are the five grid labels; the key label is left out because it sits inside the
    // encryption panel.
    return {useLabel, addressLabel, portLabel, protocolLabel, accountLabel};
}

} // namespace qel::ui

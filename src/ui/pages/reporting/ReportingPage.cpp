/*
 * Builds the GPRS reporting page: a lock panel, two ChannelPanels side by side with SMS-backup
 * rows under channel 1, and the GPRS group with the APN search and the heartbeat rows. attach
 * binds every item control to the model through an ItemBinder. applyRules then repaints what is
 * enabled, shown and marked from the model and the lock state. It runs after each item,
 * phone-entry or user-flag change made outside an update, at the end of each update and on
 * entering the page. showProtocols fills both protocol lists and then lets the rules fit the
 * stored choice. The lock arrives through applyLockState, and Unlock hands the typed password to
 * the controller.
 */
#include "ReportingPage.h"

#include "ApnSearchPanel.h"
#include "ChannelPanel.h"
#include "CharacterFilter.h"
#include "CodePage.h"
#include "ConfigModel.h"
#include "FieldColours.h"
#include "ItemBinder.h"
#include "LanguageContext.h"
#include "LoaderController.h"
#include "MainWindowOptions.h"
#include "NamedWidgets.h"
#include "NationIds.h"
#include "ReportingRules.h"
#include "WarningMark.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <iterator>

namespace qel::ui {

namespace {

using config::Channel;
using config::ConfigItem;
namespace Rules = config::ReportingRules;

// The protocols of the receivers: the module's list from the first connect on ("Fibro" only where the
// firmware knows it), the window's own list before.
constexpr const char* ReceiverProtocols[] = {"E2", "CSV IP", "Fibro"};
// Five names; before a model exists, showProtocols shows all of them.
constexpr const char* ProtocolsBeforeConnect[] = {"Enigma II", "Kodinis KSP", "Micron CSV", "Manitou FEP",
                                                  "Patriot IP"};
// "Fibro" is the one protocol with an encryption key.
constexpr int FibroIndex = 2;

struct FieldFilter
{
    ConfigItem item;
    CharacterFilter filter;
};

// Installed by the constructor on the line edits that the item table names; an entry whose control
// is not found gets no filter.
constexpr FieldFilter FieldFilters[] = {
    {ConfigItem::Channel1Address, CharacterFilter::Address},    {ConfigItem::Channel2Address, CharacterFilter::Address},
    {ConfigItem::Channel1Port, CharacterFilter::Digits},        {ConfigItem::Channel2Port, CharacterFilter::Digits},
    {ConfigItem::Channel1Account, CharacterFilter::HexKeys},    {ConfigItem::Channel2Account, CharacterFilter::HexKeys},
    {ConfigItem::Channel1Key, CharacterFilter::HexKeys},        {ConfigItem::Channel2Key, CharacterFilter::HexKeys},
    {ConfigItem::HeartbeatEventId, CharacterFilter::DigitKeys},
};

// The edit accepts no more characters than the controller allows for a password.
constexpr int LockPasswordLength = loader::LoaderController::MaxPasswordLength;
// The heartbeat period in seconds, 10 to 65000, set as the spin box's range.
constexpr int HeartBeatMinSeconds = 10;
constexpr int HeartBeatMaxSeconds = 65000;
constexpr int HeartBeatEventChars = 5;
constexpr char WrongPasswordStyle[] = "color: red;";

} // namespace

ReportingPage::ReportingPage(QWidget* parent) : ConfigPage(WizardPages[ReportingPageIndex], parent)
{
    // Filled by channel value, so m_channels[0] is the channel whose value is 0.
    for (Channel channel : protocol::Channels)
        m_channels[int(channel)] = new ChannelPanel(channel);
    // Added before the panel is placed; the rows stay hidden until applyRules shows them.
    addSmsBackupRows(m_channels[0]);

    auto* channels = new QHBoxLayout;
    // AlignTop keeps the shorter group at its own height instead of stretching it to match the
    // taller one.
    channels->addWidget(m_channels[0], 1, Qt::AlignTop);
    channels->addWidget(m_channels[1], 1, Qt::AlignTop);
    contentLayout()->addWidget(buildLockPanel());
    contentLayout()->addLayout(channels);
    contentLayout()->addWidget(buildGprsGroup());

    for (const FieldFilter& field : FieldFilters) {
        // The search runs after the groups have been added to the content layout, and it finds
        // controls by the item table's names.
        if (auto* edit = findChild<QLineEdit*>(QString::fromLatin1(config::ConfigItems::info(field.item).control)))
            installCharacterFilter(edit, field.filter);
    }
    // There is no model yet, so this shows the five pre-connect names and returns before the
    // binder is used.
    showProtocols();
    alignLabels();
}

QWidget* ReportingPage::buildLockPanel()
{
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("lockPanel"));
    frame->setFrameShape(QFrame::StyledPanel);
    m_lockPanel = frame;
    m_lockPassword = new QLineEdit;
    m_lockPassword->setObjectName(QStringLiteral("lockPasswordEdit"));
    m_lockPassword->setEchoMode(QLineEdit::Password);
    m_lockPassword->setMaxLength(LockPasswordLength);
    auto* unlock = named<QPushButton>("unlockButton", "Unlock");
    m_wrongPasswordLabel = named<QLabel>("lockWrongPasswordLabel", "Password you entered is incorrect");
    m_wrongPasswordLabel->setStyleSheet(QLatin1String(WrongPasswordStyle));
    auto* text = named<QLabel>("lockTextLabel", "Enter password to be able to change GPRS Reporting settings");
    text->setWordWrap(true);

    auto* row = new QHBoxLayout;
    row->addWidget(m_lockPassword);
    row->addWidget(unlock);
    row->addWidget(m_wrongPasswordLabel, 1);
    auto* layout = new QVBoxLayout(m_lockPanel);
    layout->addWidget(text);
    layout->addLayout(row);
    // Both the button and Enter in the field run onUnlock.
    connect(unlock, &QPushButton::clicked, this, &ReportingPage::onUnlock);
    connect(m_lockPassword, &QLineEdit::returnPressed, this, &ReportingPage::onUnlock);
    // Hidden until applyRules sees that the page is locked.
    m_lockPanel->hide();
    return m_lockPanel;
}

void ReportingPage::addSmsBackupRows(ChannelPanel* channel)
{
    m_manageSmsBackup = named<QPushButton>("manageSmsBackupButton", "Manage SMS Backup numbers");
    m_smsBackupPanel = new QWidget;
    m_smsBackupPanel->setObjectName(QStringLiteral("smsBackupPanel"));
    m_smsBackupNumbers = new QLabel;
    m_smsBackupNumbers->setObjectName(QStringLiteral("smsBackupNumbersText"));
    m_smsBackupNumbers->setWordWrap(true);
    m_smsBackupMark = new WarningMark(QStringLiteral("smsBackupWarningMark"));
    // The caption above the numbers, so that ten numbers wrap within the group's width.
    auto* panel = new QGridLayout(m_smsBackupPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(named<QLabel>("smsBackupNumbersLabel", "SMS Backup numbers:"), 0, 0);
    panel->addWidget(m_smsBackupMark, 0, 1, Qt::AlignLeft);
    panel->addWidget(m_smsBackupNumbers, 1, 0, 1, 3);
    panel->setColumnStretch(2, 1);

    channel->addRow(m_manageSmsBackup, Qt::AlignLeft);
    channel->addRow(m_smsBackupPanel);
    // The numbers are chosen per user on the users page; the button takes the user there.
    connect(m_manageSmsBackup, &QPushButton::clicked, this, [this] {
        // Nothing happens when the context offers no page selector.
        if (context().selectPage)
            context().selectPage(UsersPageIndex);
    });
    m_manageSmsBackup->hide();
    m_smsBackupPanel->hide();
}

QGroupBox* ReportingPage::buildGprsGroup()
{
    auto* group = named<QGroupBox>("gprsSettingsGroup", "GPRS Settings");
    auto* search = named<QPushButton>("apnSearchButton", "APN Search");
    m_apn = itemControl<QLineEdit>(ConfigItem::Apn);
    m_search = new ApnSearchPanel;
    auto* userName = itemControl<QLineEdit>(ConfigItem::ApnUserName);
    auto* password = itemControl<QLineEdit>(ConfigItem::ApnPassword);
    password->setEchoMode(QLineEdit::Password);

    m_heartBeat = itemControl<QCheckBox>(ConfigItem::HeartbeatCheck);
    m_heartBeat->setText(QStringLiteral("HeartBeat check enabled"));
    m_heartBeatPeriod = itemControl<QSpinBox>(ConfigItem::HeartbeatPeriod);
    m_heartBeatPeriod->setRange(HeartBeatMinSeconds, HeartBeatMaxSeconds);
    m_heartBeatEvent = itemControl<QCheckBox>(ConfigItem::HeartbeatEventIdOn);
    m_heartBeatEvent->setText(QStringLiteral("HeartBeat Event ID:"));
    m_heartBeatEventId = itemControl<QLineEdit>(ConfigItem::HeartbeatEventId);
    m_heartBeatEventId->setMaximumWidth(m_heartBeatEventId->fontMetrics().horizontalAdvance(QLatin1Char('W')) *
                                        HeartBeatEventChars);
    m_heartBeatRow = new QWidget;
    m_heartBeatRow->setObjectName(QStringLiteral("heartBeatPanel"));
    auto* heartBeat = new QGridLayout(m_heartBeatRow);
    heartBeat->setContentsMargins(0, 0, 0, 0);
    heartBeat->addWidget(m_heartBeat, 0, 0);
    heartBeat->addWidget(m_heartBeatPeriod, 0, 1);
    heartBeat->addWidget(named<QLabel>("heartBeatSecLabel", "sec"), 0, 2);
    heartBeat->addWidget(m_heartBeatEvent, 1, 0);
    heartBeat->addWidget(m_heartBeatEventId, 1, 1);
    heartBeat->setColumnStretch(3, 1);

    auto* grid = new QGridLayout(group);
    grid->addWidget(named<QLabel>("apnLabel", "APN:"), 0, 0);
    grid->addWidget(m_apn, 0, 1);
    grid->addWidget(search, 0, 2);
    // The search lists span the field and button columns below the APN row.
    grid->addWidget(m_search, 1, 1, 1, 2);
    grid->addWidget(named<QLabel>("apnUserNameLabel", "APN user name:"), 2, 0);
    grid->addWidget(userName, 2, 1);
    grid->addWidget(named<QLabel>("apnPasswordLabel", "APN password:"), 3, 0);
    grid->addWidget(password, 3, 1);
    grid->addWidget(m_heartBeatRow, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    connect(search, &QPushButton::clicked, this, &ReportingPage::startApnSearch);
    // The binder stores the chosen name as it stores typed text.
    connect(m_search, &ApnSearchPanel::apnChosen, m_apn, &QLineEdit::setText);
    return group;
}

void ReportingPage::attach(const PageContext& context)
{
    ConfigPage::attach(context);
    config::ConfigModel* model = context.model;
    // Without a model nothing is bound, and every later applyRules returns at once.
    if (!model)
        return;
    // Without options, the search lists stay empty.
    if (context.options)
        m_search->setLocations(config::ApnList::load(context.options->apnFile));
    m_binder = new ItemBinder(model, this);
    m_binder->bindChildren(this);

    // Single changes made during an update are skipped; updateFinished runs applyRules once for
    // all of them.
    const auto rulesAfterChange = [this, model] {
        if (!model->updating())
            applyRules();
    };
    connect(model, &config::ConfigModel::itemChanged, this, rulesAfterChange);
    connect(model, &config::ConfigModel::phoneEntryChanged, this, rulesAfterChange);
    connect(model, &config::ConfigModel::updateFinished, this, &ReportingPage::applyRules);
    connect(&model->context(), &config::ModuleContext::changed, this, [this] {
        // The protocols are refilled before the rules run, because the rules read the stored
        // protocol number.
        showProtocols();
        applyRules();
    });
    if (context.controller)
        connect(&context.controller->userPanel(), &config::UserFlagPanel::changed, this, rulesAfterChange);
    // clicked fires only on the user's click and not on setChecked, so the rule runs for the
    // user's change and not when the box is merely shown.
    connect(m_heartBeatEvent, &QCheckBox::clicked, this,
            [model](bool on) { Rules::setHeartbeatEventIdOn(*model, on); });
    showProtocols();
    applyRules();
}

void ReportingPage::showProtocols()
{
    config::ConfigModel* model = context().model;
    // For example, with a model whose context reports 2, the list has two names; without a model
    // it has five.
    const int count = model ? model->context().protocolCount() : int(std::size(ProtocolsBeforeConnect));
    // Nonzero firmware means a module has connected, so the module's receiver names are used.
    const bool connected = model && model->context().firmwareVersion() != 0;
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QString::fromLatin1(connected ? ReceiverProtocols[i] : ProtocolsBeforeConnect[i]);
    for (ChannelPanel* channel : m_channels)
        channel->setProtocols(names);
    // Before attach, only the list items change.
    if (!model || !m_binder)
        return;
    // setProtocols left the first item current with signals blocked, so the rules first fit the
    // stored protocol to the new list and the binder then shows it again.
    Rules::fitProtocols(*model);
    for (Channel channel : protocol::Channels)
        m_binder->refresh(config::channelItems(channel).protocol);
}

void ReportingPage::applyLanguage()
{
    if (m_binder)
        m_binder->refresh(); // the code page may have changed
    alignLabels();
    applyRules();
}

void ReportingPage::alignLabels()
{
    // Takes the widest label text of both channels plus twice its margin.
    int width = 0;
    for (ChannelPanel* channel : m_channels) {
        for (QLabel* label : channel->labels())
            width = qMax(width, label->fontMetrics().horizontalAdvance(label->text()) + label->margin() * 2);
    }
    // Fixed, so that the label column neither grows into the fields nor differs between the channels.
    for (ChannelPanel* channel : m_channels) {
        for (QLabel* label : channel->labels())
            label->setFixedWidth(width);
    }
}

void ReportingPage::applyModuleClass()
{
    showProtocols();
    applyRules();
}

void ReportingPage::applyLockState(bool locked, bool wrongPassword)
{
    m_locked = locked;
    // The wrong-password note is kept only while the page is locked; unlocking clears it.
    m_wrongPassword = locked && wrongPassword;
    applyRules();
}

void ReportingPage::pageEntered()
{
    applyRules();
}

void ReportingPage::applyRules()
{
    const config::ConfigModel* model = context().model;
    if (!model)
        return;
    for (int i = 0; i < int(m_channels.size()); ++i)
        applyChannelRules(i);

    const bool firstUsed = Rules::channelUsed(*model, Channel::First);
    // The SMS-backup button is shown only when channel 1 is in use and the page is unlocked.
    m_manageSmsBackup->setVisible(firstUsed && !m_locked);
    const QByteArrayList numbers =
        Rules::smsBackupNumbers(*model, context().controller ? &context().controller->userPanel() : nullptr);
    m_smsBackupNumbers->setText(QString::fromLatin1(numbers.join(", ")));
    // The numbers panel is shown whenever any number exists; its mark is shown when there are
    // numbers but channel 1 is not in use.
    m_smsBackupPanel->setVisible(!numbers.isEmpty());
    m_smsBackupMark->setVisible(!numbers.isEmpty() && !firstUsed);

    paintField(m_apn, Rules::apnRequired(*model));
    // The lock hides the heartbeat rows as well.
    m_heartBeatRow->setVisible(!m_locked);
    // The period follows the heartbeat check flag, and the event identifier follows its own flag.
    m_heartBeatPeriod->setEnabled(model->flag(ConfigItem::HeartbeatCheck));
    m_heartBeatEventId->setEnabled(model->flag(ConfigItem::HeartbeatEventIdOn));
    paintField(m_heartBeatEventId, false);

    m_lockPanel->setVisible(m_locked);
    m_wrongPasswordLabel->setVisible(m_wrongPassword);
}

void ReportingPage::applyChannelRules(int index)
{
    // Dereferences the model without a check, so it may only be called after applyRules has found
    // a model.
    const config::ConfigModel& model = *context().model;
    ChannelPanel* p = m_channels[index];
    const config::ChannelItemSet& items = config::channelItems(p->channel());
    const bool used = Rules::channelUsed(model, p->channel());
    // All the channel's fields are disabled while the channel is not in use.
    for (QWidget* control : std::initializer_list<QWidget*>{p->address, p->port, p->protocol, p->transport, p->account,
                                                            p->encryption, p->key})
        control->setEnabled(used);
    paintField(p->address, used);
    paintField(p->port, used);
    paintField(p->account, false);
    paintField(p->key, false);

    // The lock hides how and where the channel reports; its account stays.
    for (QWidget* control :
         std::initializer_list<QWidget*>{p->useLabel, p->use, p->addressLabel, p->address, p->portLabel, p->port,
                                         p->protocolLabel, p->protocol, p->transport})
        control->setVisible(!m_locked);
    // Fibro counts as listed only after a connect, and only when the list reaches index 2; a count
    // of 3 qualifies, a count of 2 does not.
    const bool fibroListed = model.context().firmwareVersion() != 0 && model.context().protocolCount() > FibroIndex;
    const bool fibro = fibroListed && model.number(items.protocol) == FibroIndex;
    // Under the lock, channel 1's encryption panel is hidden while channel 2's stays.
    p->encryptionPanel->setVisible(fibro && !(m_locked && p->channel() == Channel::First));
    // The key row follows the encryption flag whatever the panel's own visibility.
    const bool keyShown = model.flag(items.encryption);
    p->keyLabel->setVisible(keyShown);
    p->key->setVisible(keyShown);
    p->putSameToPstn->setVisible(model.context().pstnOptionVisible());
}

void ReportingPage::startApnSearch()
{
    // Preselects the chosen territory's nation when a territory is set, and otherwise the system's
    // nation.
    m_search->start(m_territory ? config::NationIds::ofTerritory(*m_territory) : config::NationIds::ofSystem());
}

void ReportingPage::onUnlock()
{
    if (!context().controller)
        return;
    const QString text = m_lockPassword->text();
    // The password is encoded in the current code page; when that fails, its Latin-1 form is sent
    // instead.
    const std::optional<QByteArray> password =
        lang::fromUnicode(text, lang::LanguageContext::instance().currentCodePage());
    context().controller->unlock(password.value_or(text.toLatin1()));
}

} // namespace qel::ui

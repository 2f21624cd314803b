/*
 * Builds the security page and keeps its two option boxes and its password field in step with the
 * model. A user's click goes to onOptionClicked, which lets SecurityOptions apply the rule to the
 * model and then redraws through showOptions. The model's itemChanged signal for either flag, and
 * its updateFinished signal, also lead to showOptions. showOptions reads the flags back with the
 * boxes' signals blocked. The owner name and the password are bound through an ItemBinder that
 * attach creates. Until attach has run with a model, clicks, redraws and the binder refresh in
 * applyLanguage do nothing.
 */
#include "SecurityPage.h"

#include "ConfigModel.h"
#include "ItemBinder.h"
#include "NamedWidgets.h"
#include "SecurityOptions.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace qel::ui {

namespace {

using config::ConfigItem;
// The width of both text fields in pixels. The password field only grows past it when its
// translated hint needs more room.
constexpr int FieldWidth = 220;
// The field's frame and the margins a line edit keeps around its text.
constexpr int TextPadding = 16;

} // namespace

// Only the widgets and their layout are made here; bindings and model connections wait for attach,
// which needs the page context.
SecurityPage::SecurityPage(QWidget* parent)
    : ConfigPage(WizardPages[5], parent), m_ownerName(new QLineEdit),
      m_usbPassword(named<QCheckBox>("TntCheckBox3", "Use password on USB connect")),
      m_protectGprs(named<QCheckBox>("TntCheckBox41", "Use password to prevent GPRS Settings changing")),
      m_passwordLabel(named<QLabel>("passwordLabel", "Password:")), m_password(new QLineEdit), m_options(new QWidget)
{
    m_ownerName->setObjectName(QStringLiteral("Edit8"));
    m_ownerName->setFixedWidth(FieldWidth);
    auto* owner = new QHBoxLayout;
    owner->addWidget(named<QLabel>("ownerNameLabel", "QEL3 owner name:"));
    owner->addWidget(m_ownerName);
    owner->addStretch(1);

    m_password->setObjectName(QStringLiteral("Edit9"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setFixedWidth(FieldWidth);
    m_passwordLabel->setBuddy(m_password);
    // The two boxes and the password row live in one container, so applyLockState hides them in
    // one call while the owner name stays visible.
    m_options->setObjectName(QStringLiteral("passwordOptions"));
    auto* options = new QVBoxLayout(m_options);
    options->setContentsMargins(0, 8, 0, 0);
    options->addWidget(m_usbPassword);
    options->addWidget(m_protectGprs);
    auto* password = new QHBoxLayout;
    password->addWidget(m_passwordLabel);
    password->addWidget(m_password);
    password->addStretch(1);
    options->addLayout(password);

    contentLayout()->addLayout(owner);
    contentLayout()->addWidget(m_options);
    contentLayout()->addStretch(1);

    // clicked, unlike toggled, is not emitted by setChecked, so the model's own changes drawn by
    // showOptions never come back here as a click.
    connect(m_usbPassword, &QCheckBox::clicked, this, [this](bool on) { onOptionClicked(m_usbPassword, on); });
    connect(m_protectGprs, &QCheckBox::clicked, this, [this](bool on) { onOptionClicked(m_protectGprs, on); });
}

void SecurityPage::attach(const PageContext& context)
{
    ConfigPage::attach(context);
    // Without a model the fields stay unbound, and showOptions and onOptionClicked return early as
    // well.
    if (!context.model)
        return;
    m_binder = new ItemBinder(context.model, this);
    m_binder->bind(m_ownerName, ConfigItem::OwnerName);
    m_binder->bind(m_password, ConfigItem::UsbPassword);
    // Only the two flags the boxes show cause a redraw; changes to any other item are ignored
    // here.
    connect(context.model, &config::ConfigModel::itemChanged, this, [this](ConfigItem item) {
        if (item == ConfigItem::UsbPasswordOn || item == ConfigItem::ProtectGprsSettings)
            showOptions();
    });
    connect(context.model, &config::ConfigModel::updateFinished, this, &SecurityPage::showOptions);
    showOptions();
}

void SecurityPage::applyLanguage()
{
    // The field's hint travels with its label's line in the language file.
    m_password->setToolTip(m_passwordLabel->toolTip());
    m_password->setPlaceholderText(m_passwordLabel->toolTip());
    // The hint shown in the empty field is read whole in every language.
    const int hintWidth = m_password->fontMetrics().horizontalAdvance(m_password->placeholderText()) + TextPadding;
    m_password->setFixedWidth(std::max(FieldWidth, hintWidth));
    if (m_binder)
        m_binder->refresh();
}

// The wrong-password state plays no part on this page; only the lock decides whether the options
// are visible.
void SecurityPage::applyLockState(bool locked, bool)
{
    m_options->setVisible(!locked);
}

void SecurityPage::onOptionClicked(QCheckBox* box, bool checked)
{
    config::ConfigModel* model = context().model;
    if (!model)
        return;
    if (box == m_usbPassword)
        config::SecurityOptions::setUsbPasswordOn(*model, checked);
    else
        config::SecurityOptions::setProtectGprsSettings(*model, checked);
    // Redrawing here also covers a click the rule refuses: the model's flag does not change, no
    // itemChanged arrives, and the box would otherwise keep the user's tick.
    showOptions();
    if (m_password->isEnabled())
        m_password->setFocus();
}

void SecurityPage::showOptions()
{
    const config::ConfigModel* model = context().model;
    if (!model)
        return;
    // The blockers last until the function returns, so nothing connected to the boxes' signals
    // runs while they are set from the model.
    const QSignalBlocker usb(m_usbPassword);
    const QSignalBlocker gprs(m_protectGprs);
    m_usbPassword->setChecked(model->flag(ConfigItem::UsbPasswordOn));
    m_protectGprs->setChecked(model->flag(ConfigItem::ProtectGprsSettings));
    // Whether the GPRS option and the password can be used is decided by SecurityOptions from the
    // model's state, not by the boxes.
    m_protectGprs->setEnabled(config::SecurityOptions::gprsOptionEnabled(*model));
    const bool password = config::SecurityOptions::passwordEnabled(*model);
    m_password->setEnabled(password);
    m_passwordLabel->setEnabled(password);
}

} // namespace qel::ui

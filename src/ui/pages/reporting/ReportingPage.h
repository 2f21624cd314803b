#pragma once
// The GPRS reporting page: the two receiver channels, GPRS access and the lock panel. Values are bound to
// the model; the page shows the rules' results (what is enabled, shown, coloured) from the model's state
// and forwards the user's clicks.

#include "ConfigPage.h"

#include <QLocale>

#include <array>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qel::ui {

class ApnSearchPanel;
class ChannelPanel;
class ItemBinder;

class ReportingPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit ReportingPage(QWidget* parent = nullptr);

    void attach(const PageContext& context) override;
    void applyLanguage() override;
    void applyModuleClass() override;
    void applyLockState(bool locked, bool wrongPassword) override;
    void pageEntered() override;

    // The country whose APN list location "APN Search" preselects; the system's by default.
    void setTerritory(QLocale::Territory territory) { m_territory = territory; }

    ChannelPanel* channel(int index) const { return m_channels[index]; }
    ApnSearchPanel* apnSearch() const { return m_search; }

private:
    QWidget* buildLockPanel();
    void addSmsBackupRows(ChannelPanel* channel);
    QGroupBox* buildGprsGroup();
    void showProtocols();
    void alignLabels();
    // Shows the rules' results for the current values; run after every change.
    void applyRules();
    void applyChannelRules(int index);
    void startApnSearch();
    void onUnlock();

    std::array<ChannelPanel*, 2> m_channels{};
    ItemBinder* m_binder = nullptr;
    bool m_locked = false;
    bool m_wrongPassword = false;
    std::optional<QLocale::Territory> m_territory;

    QWidget* m_lockPanel = nullptr;
    QLineEdit* m_lockPassword = nullptr;
    QLabel* m_wrongPasswordLabel = nullptr;

    QPushButton* m_manageSmsBackup = nullptr;
    QWidget* m_smsBackupPanel = nullptr;
    QLabel* m_smsBackupNumbers = nullptr;
    QLabel* m_smsBackupMark = nullptr;

    QLineEdit* m_apn = nullptr;
    ApnSearchPanel* m_search = nullptr;
    QWidget* m_heartBeatRow = nullptr;
    QCheckBox* m_heartBeat = nullptr;
    QSpinBox* m_heartBeatPeriod = nullptr;
    QCheckBox* m_heartBeatEvent = nullptr;
    QLineEdit* m_heartBeatEventId = nullptr;
};

} // namespace qel::ui

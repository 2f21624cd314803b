#pragma once
// The advanced settings page (WPage11): the alarm server's privacy and reporting options (offered in the
// Advanced communicator and Magellan modes) and the PSTN kiss-off time, shown but not editable.

#include "ConfigPage.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;

namespace qel::ui {

class ItemBinder;

class AdvancedPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit AdvancedPage(QWidget* parent = nullptr);

    void attach(const PageContext& context) override;
    void applyLanguage() override;

private:
    void showEventLog();

    ItemBinder* m_binder = nullptr;
    QCheckBox* m_reportUserNames;
    QCheckBox* m_reportZoneNames;
    QCheckBox* m_saveEventLog;
    QCheckBox* m_everyEvent;
    QLabel* m_eventLogLabel;
    QComboBox* m_eventLog;
    QComboBox* m_motionDetection;
    QDoubleSpinBox* m_kissOff;
};

} // namespace qel::ui

/*
 * Builds the advanced page: the alarm-server privacy checks, a reporting group with the
 * every-event check and two period lists, and a read-only kiss-off value. attach binds each
 * control to its configuration item through an ItemBinder. While every-event is set, the event-log
 * list and its label stay disabled, both when the checkbox is toggled and when the model changes.
 * applyLanguage has the binder refresh the controls after a language has been applied.
 */
#include "AdvancedPage.h"

#include "ConfigModel.h"
#include "ItemBinder.h"
#include "NamedWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qel::ui {

namespace {

using config::ConfigItem;

// The event log and motion detection periods (the language file gives them in each language).
const QStringList PeriodItems{QStringLiteral("No"), QStringLiteral("10 minutes"), QStringLiteral("1 hour"),
                              QStringLiteral("24 hours"), QStringLiteral("Every week")};

// Each call makes a separate list with its own copy of the five items, so the two lists can be
// named and bound independently.
QComboBox* periodList(const char* name)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    combo->addItems(PeriodItems);
    return combo;
}

} // namespace

AdvancedPage::AdvancedPage(QWidget* parent)
    : ConfigPage(WizardPages[7], parent), m_reportUserNames(named<QCheckBox>("TntCheckBox50", "Report user names")),
      m_reportZoneNames(named<QCheckBox>("TntCheckBox51", "Report zone names")),
      m_saveEventLog(named<QCheckBox>("TntCheckBox52", "Save event log")),
      m_everyEvent(named<QCheckBox>("TntCheckBox53", "Every event")),
      m_eventLogLabel(named<QLabel>("eventLogLabel", "Event log:")), m_eventLog(periodList("TntComboBox15")),
      m_motionDetection(periodList("TntComboBox16")), m_kissOff(new QDoubleSpinBox)
{
    QGroupBox* privacy = named<QGroupBox>("serverPrivacyGroup", "Alarm server privacy");
    auto* privacyLayout = new QVBoxLayout(privacy);
    privacyLayout->addWidget(m_reportUserNames);
    privacyLayout->addWidget(m_reportZoneNames);
    privacyLayout->addWidget(m_saveEventLog);

    // Motion detection is kept as received and never shown.
    QLabel* motionLabel = named<QLabel>("motionDetectionLabel", "Motion detection:");
    motionLabel->hide();
    m_motionDetection->hide();
    QGroupBox* reporting = named<QGroupBox>("serverReportingGroup", "Alarm server reporting");
    auto* reportingLayout = new QGridLayout(reporting);
    reportingLayout->addWidget(m_everyEvent, 0, 0, 1, 2);
    reportingLayout->addWidget(m_eventLogLabel, 1, 0);
    reportingLayout->addWidget(m_eventLog, 1, 1);
    reportingLayout->addWidget(motionLabel, 2, 0);
    reportingLayout->addWidget(m_motionDetection, 2, 1);
    reportingLayout->setColumnStretch(2, 1);

    // PSTN kiss-off: shown, not editable.
    m_kissOff->setObjectName(QStringLiteral("BMDSpinEdit1"));
    // The range limits what can be shown: a value outside 0.8 to 1.5 is clamped by the spin box,
    // so 2.0 appears as 1.5.
    m_kissOff->setRange(0.8, 1.5);
    m_kissOff->setSingleStep(0.1);
    // One decimal place, so a value such as 1.04 is shown as 1.0.
    m_kissOff->setDecimals(1);
    // Read-only with no buttons: the value can be bound and displayed, but the user cannot step
    // it.
    m_kissOff->setReadOnly(true);
    m_kissOff->setButtonSymbols(QAbstractSpinBox::NoButtons);
    auto* kissOff = new QHBoxLayout;
    kissOff->addWidget(named<QLabel>("kissOffLabel", "PSTN kiss-off:"));
    kissOff->addWidget(m_kissOff);
    kissOff->addWidget(named<QLabel>("kissOffUnitLabel", "s"));
    kissOff->addStretch(1);

    // One above the other: side by side the longest language's captions do not fit beside the step list.
    auto* groups = new QGridLayout;
    groups->addWidget(privacy, 0, 0);
    groups->addWidget(reporting, 1, 0);
    // The empty column 1 takes the spare width, so both groups keep their natural width at the
    // left instead of stretching across the page.
    groups->setColumnStretch(1, 1);
    contentLayout()->addLayout(groups);
    contentLayout()->addLayout(kissOff);
    contentLayout()->addStretch(1);
    // A user toggle updates the list at once, even before attach; showEventLog itself decides
    // whether the model or the checkbox counts.
    connect(m_everyEvent, &QCheckBox::toggled, this, &AdvancedPage::showEventLog);
}

void AdvancedPage::attach(const PageContext& context)
{
    ConfigPage::attach(context);
    // Without a model the controls stay unbound, and the event-log list follows only the checkbox.
    if (!context.model)
        return;
    m_binder = new ItemBinder(context.model, this);
    m_binder->bind(m_reportUserNames, ConfigItem::AlarmReportUserNames);
    m_binder->bind(m_reportZoneNames, ConfigItem::AlarmReportZoneNames);
    m_binder->bind(m_saveEventLog, ConfigItem::AlarmSaveEventLog);
    m_binder->bind(m_everyEvent, ConfigItem::AlarmEveryEvent);
    m_binder->bind(m_eventLog, ConfigItem::AlarmEventLogPeriod);
    m_binder->bind(m_motionDetection, ConfigItem::AlarmMotionDetectionPeriod);
    m_binder->bind(m_kissOff, ConfigItem::KissOff);
    // Changes made to the model by other code also reach the list; every other item is ignored.
    connect(context.model, &config::ConfigModel::itemChanged, this, [this](ConfigItem item) {
        if (item == ConfigItem::AlarmEveryEvent)
            showEventLog();
    });
    // Sets the initial enabled state from the model's current flag.
    showEventLog();
}

void AdvancedPage::applyLanguage()
{
    // The binder shows the model's values in the controls again once the language texts have been
    // set; before attach there is no binder and nothing to refresh.
    if (m_binder)
        m_binder->refresh();
}

void AdvancedPage::showEventLog()
{
    // With a model, the stored flag decides; before attach, the checkbox's own state does. For
    // example, a true flag disables both the list and its label.
    const bool every = context().model ? context().model->flag(ConfigItem::AlarmEveryEvent) : m_everyEvent->isChecked();
    m_eventLog->setEnabled(!every);
    m_eventLogLabel->setEnabled(!every);
}

} // namespace qel::ui

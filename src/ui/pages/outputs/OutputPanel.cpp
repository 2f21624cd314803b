/*
 * Builds one output's group box from that output's row of control names and keeps it in step with
 * the model's output state. Each user edit is written back at once. Flag changes go through
 * changeFlags, which copies the output state, changes the copy and stores it. Duration and name go
 * through the OutputEditing helpers. A chosen function goes to the loader controller when one is
 * attached, and otherwise is written directly and followed by the function rule. fillLists
 * rebuilds the function list and then calls refresh, which repaints the controls from the model.
 * Every handler does nothing until attach has set a model.
 */
#include "OutputPanel.h"

#include "CodePageValidator.h"
#include "HeldValue.h"
#include "LanguageContext.h"
#include "LoaderController.h"
#include "NamedWidgets.h"
#include "OutputCaptions.h"
#include "OutputEditing.h"
#include "PanelRows.h"
#include "PhraseNumbers.h"
#include "TimePicker.h"
#include "TypedText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimeEdit>

#include <array>

namespace qel::ui {

namespace {

// Indexed by output number. Each row holds the function combo's name, then the time edit's name,
// then the name edit's name, in the field order of ControlNames.
constexpr std::array<OutputPanel::ControlNames, config::ConfigModel::OutputCount> OutputControls{{
    {"ComboBox24", "DaTiDuration1", "Edit21"},
    {"ComboBox25", "DaTiDuration2", "Edit22"},
    {"ComboBox26", "DaTiDuration3", "Edit23"},
    {"ComboBox27", "DaTiDuration4", "Edit24"},
}};

// Joins the one-based output number and a suffix: output 0 with "Group" gives "output1Group".
QString name(int output, const char* suffix)
{
    return QStringLiteral("output%1%2").arg(output + 1).arg(QLatin1String(suffix));
}

} // namespace

// OutputControls.at throws std::out_of_range for an output outside 0 to OutputCount - 1. The title
// is built with the QEL3 family flag set to false until applyLanguage can read the module class.
OutputPanel::OutputPanel(int output, QWidget* parent) : QGroupBox(parent), m_output(output)
{
    const ControlNames& names = OutputControls.at(output);
    setObjectName(name(output, "Group"));
    setTitle(config::outputCaption(output, false, lang::widePhrase));

    m_function = new QComboBox;
    m_function->setObjectName(QString::fromLatin1(names.function));
    m_function->setMinimumWidth(120);
    m_nameLabel = named<QLabel>(name(output, "NameLabel"), "Output name:");
    m_name = new QLineEdit;
    m_name->setObjectName(QString::fromLatin1(names.name));
    m_name->setMaxLength(MaxNameLength);
    m_name->setFixedWidth(150);
    m_pulse = named<QRadioButton>(name(output, "PulseButton"), "Pulse");
    // The two buttons share this group as parent, so they are auto-exclusive; Pulse starts checked
    // so that one of them is on before refresh shows the model.
    m_pulse->setChecked(true);
    m_biswitch = named<QRadioButton>(name(output, "BiswitchButton"), "Toggle");
    m_durationLabel = named<QLabel>(name(output, "DurationLabel"), "Duration:");
    m_duration = TimePicker::make(QString::fromLatin1(names.duration));
    // A one-second minimum, so the picker can never show a zero duration.
    m_duration->setMinimumTime(QTime(0, 0, 1));
    m_unitLabel = new QLabel(QStringLiteral("val:min:sec"));
    m_siren = named<QCheckBox>(name(output, "SirenBox"), "Siren confirmation");
    m_inversion = named<QCheckBox>(name(output, "InversionBox"), "Inversion");

    // Rows short enough for the longest language beside the step list.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    grid->addWidget(m_function, 0, 0);
    grid->addLayout(packedRow({m_pulse, m_biswitch}), 0, 1);
    grid->addLayout(packedRow({m_durationLabel, m_duration, m_unitLabel}), 1, 1);
    grid->addLayout(packedRow({m_nameLabel, m_name}), 2, 1);
    grid->addLayout(packedRow({m_siren, m_inversion}), 3, 1);
    // Only column 1 takes spare width; column 0 holds just the function list.
    grid->setColumnStretch(1, 1);
    connectEdits();
}

void OutputPanel::attach(config::ConfigModel* model, loader::LoaderController* controller, CodePageValidator* validator)
{
    m_model = model;
    m_controller = controller;
    m_name->setValidator(validator);
}

// Works on a copy of the whole output state, so setOutputState always receives every field and not
// just the flag that changed. Without a model it does nothing.
void OutputPanel::changeFlags(const std::function<void(config::OutputFlags&)>& change)
{
    if (!m_model)
        return;
    config::OutputState s = m_model->outputState(m_output);
    change(s.flags);
    m_model->setOutputState(m_output, s);
}

void OutputPanel::connectEdits()
{
    connect(m_function, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Ignores index -1, which a cleared list reports, and any entry that
        // HeldValue::isHeldEntry reports. As a result, showing a value in refresh is not written
        // back as the user's choice.
        if (!m_model || index < 0 || HeldValue::isHeldEntry(m_function, index))
            return;
        const int mode = m_function->itemData(index).toInt();
        // With a controller, the change is left wholly to changeOutputFunction, and the model path
        // below runs only when no controller is attached.
        if (m_controller) {
            m_controller->changeOutputFunction(m_output, mode);
            return;
        }
        // The mode is stored first, because applyFunctionRule works on the model as it stands
        // after the change.
        changeFlags([mode](config::OutputFlags& f) { f.mode = mode; });
        config::OutputEditing::applyFunctionRule(*m_model, m_output, false);
    });
    // Only Pulse is connected. Choosing Toggle unchecks Pulse, and that writes pulse = false.
    connect(m_pulse, &QRadioButton::toggled, this,
            [this](bool on) { changeFlags([on](config::OutputFlags& f) { f.pulse = on; }); });
    connect(m_siren, &QCheckBox::toggled, this,
            [this](bool on) { changeFlags([on](config::OutputFlags& f) { f.sirenConfirmation = on; }); });
    connect(m_inversion, &QCheckBox::toggled, this,
            [this](bool on) { changeFlags([on](config::OutputFlags& f) { f.inversion = on; }); });
    connect(m_duration, &QTimeEdit::timeChanged, this, [this](const QTime& time) {
        if (m_model)
            config::OutputEditing::setDuration(*m_model, m_output, TimePicker::toSeconds(time));
    });
    // textEdited fires only on the user's typing and not on the setText in refresh, so refresh
    // never writes back. When encodeTypedText gives no bytes, nothing is stored.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        const std::optional<QByteArray> bytes = lang::encodeTypedText(text).bytes;
        if (m_model && bytes)
            config::OutputEditing::setOutputName(*m_model, m_output, *bytes);
    });
}

void OutputPanel::fillLists()
{
    if (!m_model)
        return;
    {
        // The blocker keeps clear and addItem from firing currentIndexChanged, which would store a
        // mode. Each item carries its mode as data, and its text is the phrase FirstOutputFunction
        // + mode; mode 2, for example, shows phrase FirstOutputFunction + 2.
        const QSignalBlocker blocker(m_function);
        m_function->clear();
        for (int mode : config::OutputEditing::offeredOutputModes(*m_model))
            m_function->addItem(lang::widePhrase(lang::phrase::FirstOutputFunction + mode), mode);
    }
    // The rebuilt list has no selection that matches the model yet; refresh selects the stored
    // mode.
    refresh();
}

void OutputPanel::applyLanguage()
{
    // The family flag is false while no model is attached.
    setTitle(config::outputCaption(m_output, m_model && m_model->context().moduleClass().qel3Family, lang::widePhrase));
    m_unitLabel->setText(TimePicker::unitsCaption());
}

void OutputPanel::refresh()
{
    if (!m_model)
        return;
    const config::OutputState& s = m_model->outputState(m_output);
    // findData gives -1 when the stored mode is not among the offered ones, and then the mode's
    // number is passed as the text to show.
    HeldValue::show(m_function, m_function->findData(s.flags.mode), QString::number(s.flags.mode));
    {
        // Blocked, so that setting the stored choice does not fire toggled and run changeFlags
        // again.
        const QSignalBlocker pulse(m_pulse);
        const QSignalBlocker biswitch(m_biswitch);
        (s.flags.pulse ? m_pulse : m_biswitch)->setChecked(true);
    }
    // Toggle is disabled for modes that OutputEditing::pulseOnly names; Pulse stays usable.
    m_biswitch->setEnabled(!config::OutputEditing::pulseOnly(s.flags.mode));
    m_siren->setVisible(s.flags.mode == config::OutputEditing::SirenMode);
    showValue(m_siren, &QCheckBox::setChecked, s.flags.sirenConfirmation);
    showValue(m_inversion, &QCheckBox::setChecked, s.flags.inversion);
    HeldValue::show(m_duration, TimePicker::fromSeconds(s.durationSeconds),
                    TimePicker::fromSeconds(config::OutputEditing::maxDuration(*m_model, m_output)));
    // The duration, its label and its unit are shown only for a pulse output.
    for (QWidget* w : std::initializer_list<QWidget*>{m_durationLabel, m_duration, m_unitLabel})
        w->setVisible(s.flags.pulse);

    const bool alarmSystem = m_model->alarmSystemMode();
    m_nameLabel->setVisible(alarmSystem);
    m_name->setVisible(alarmSystem);
    const QString outputName = lang::decodeTypedText(config::OutputEditing::outputName(*m_model, m_output));
    // setText moves the cursor to the end. Calling it only when the text differs keeps the cursor
    // in place while the name typed by the user comes back unchanged through the model.
    if (m_name->text() != outputName)
        m_name->setText(outputName);
}

} // namespace qel::ui

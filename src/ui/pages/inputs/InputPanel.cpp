/*
 * Builds and drives one input's group box. The constructor lays out the function list, SMS text,
 * event panel, event details, parameters and, for input 6, a note, then connects the edits. Each
 * edit copies this input's InputState or InputRecord from the model, changes one field and writes
 * it back through changeState or an InputEditing rule, and does nothing until attach sets the
 * model. fillLists rebuilds the function and event lists with signals blocked and then calls
 * refresh. refresh reads the model back into the widgets, and FunctionViews decides which panels
 * the function shows. showChosenEvent then sets the picker, custom fields, Restore box, help mark
 * and SMS preview for the chosen event.
 */
#include "InputPanel.h"

#include "CidBlock.h"
#include "CodePageValidator.h"
#include "ElementPicker.h"
#include "HeldValue.h"
#include "InputEditing.h"
#include "LanguageContext.h"
#include "MessageDialog.h"
#include "NamedWidgets.h"
#include "PanelRows.h"
#include "PhraseNumbers.h"
#include "PhraseText.h"
#include "SmsPreview.h"
#include "TimePicker.h"
#include "TypedText.h"
#include "WarningMark.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <array>

namespace qel::ui {

namespace {

using config::InputEditing::Function;

// One row per input, indexed by the zero-based input number given to the constructor, where at()
// throws for a number outside the table. The fields follow ControlNames: function, event, contact
// type, restore, 24H, SMS text, picker.
constexpr std::array<InputPanel::ControlNames, config::ConfigModel::InputCount> InputControls{{
    {"ComboBox5", "ComboBox6", "ComboBox12", "TntCheckBox16", "TntCheckBox44", "Edit15", "VTIN1"},
    {"ComboBox7", "ComboBox18", "ComboBox13", "TntCheckBox17", "TntCheckBox45", "Edit16", "VTIN2"},
    {"ComboBox8", "ComboBox19", "ComboBox14", "TntCheckBox18", "TntCheckBox46", "Edit17", "VTIN3"},
    {"ComboBox9", "ComboBox20", "ComboBox15", "TntCheckBox19", "TntCheckBox47", "Edit18", "VTIN4"},
    {"ComboBox10", "ComboBox21", "ComboBox16", "TntCheckBox20", "TntCheckBox48", "Edit19", "VTIN5"},
    {"ComboBox11", "ComboBox22", "ComboBox17", "TntCheckBox21", "TntCheckBox49", "Edit20", "VTIN6"},
}};

// The function list's items in order, named by phrase FirstInputFunction + position. The fourth belongs to
// input 6 in the Alarm System mode only.
constexpr Function FunctionItems[lang::phrase::InputFunctionCount] = {
    Function::NotUsed,
    Function::SendCid,
    Function::SendSms,
    Function::FourthFunction,
};
// Every input lists only these first three items, except input 6 in Alarm System mode; fillLists
// chooses between this count and the whole of FunctionItems.
constexpr int CommonFunctionCount = 3;
// Zero-based, so this is input 6. It alone gets the note label and, in Alarm System mode, the
// fourth function item.
constexpr int FourthFunctionInput = 5;

// What each function shows.
struct FunctionView
{
    // Each flag sets one widget's visibility in refresh. smsText drives the SMS line edit,
    // eventPanel drives both the event panel and the event details, parameters drives the
    // parameters block, and note drives the note label where there is one.
    bool smsText;
    bool eventPanel;
    bool parameters;
    bool note;
};
// Indexed by the stored function value after refresh clamps it into 0..3. A value of 7 clamps to 3
// and shows only the note; a value of -1 clamps to 0 and shows nothing.
constexpr FunctionView FunctionViews[] = {
    {false, false, false, false}, // Not Used
    {false, true, true, false},   // Send CID
    {true, false, true, false},   // Send SMS
    {false, false, false, true},  // the fourth function: its note alone
};

constexpr int EventCodeDigits = 3;
// The fewest characters the event list keeps room for, however short its names are.
constexpr int MinimumEventLength = 12;

// Builds per-input object names with the one-based number: input 2 with suffix Group gives
// input3Group.
QString name(int input, const char* suffix)
{
    return QStringLiteral("input%1%2").arg(input + 1).arg(QLatin1String(suffix));
}

} // namespace

// The input number picks the control names, the title and, for input 6, the note. No model exists
// yet, so the lists stay empty until attach and fillLists.
InputPanel::InputPanel(int input, QWidget* parent) : QGroupBox(parent), m_input(input)
{
    const ControlNames& names = InputControls.at(input);
    setObjectName(name(input, "Group"));
    setTitle(QStringLiteral("Input %1").arg(input + 1));

    m_function = new QComboBox;
    m_function->setObjectName(QString::fromLatin1(names.function));
    m_function->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_function->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A placeholder text of Input plus the one-based number. Once a model is attached, refresh
    // replaces it with the stored SMS text.
    m_smsText = new QLineEdit(QStringLiteral("Input%1").arg(input + 1));
    m_smsText->setObjectName(QString::fromLatin1(names.smsText));
    m_smsText->setMaxLength(config::ConfigModel::MaxSmsTextLength);
    m_smsText->setMinimumWidth(220);
    m_warning = new WarningMark(name(input, "WarningLabel"));
    m_warning->setCursor(Qt::PointingHandCursor);
    // Mouse events on the warning mark pass through eventFilter, which turns a release into
    // warningClicked.
    m_warning->installEventFilter(this);
    // Made before buildEventPanel, which places the picker in the event details row.
    m_picker = new ElementPicker(QString::fromLatin1(names.picker), input);

    // Both builders must run before the grid is filled, because the grid places the widgets they
    // create.
    buildEventPanel(names);
    buildParameters(names);

    // Rows short enough for the longest language beside the step list: the event's details and the
    // parameters take the group's whole width.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    grid->addWidget(m_function, 0, 0, Qt::AlignTop);
    // The SMS text and the event panel share the cell: a function shows one of them at most.
    grid->addLayout(packedRow({m_smsText, m_warning}), 0, 1);
    // This shares cell (0,1) with the SMS row. refresh hides whichever one the function does not
    // use, and the Not Used function hides both.
    grid->addWidget(m_eventPanel, 0, 1);
    grid->addWidget(m_eventDetails, 1, 0, 1, 2);
    grid->addWidget(m_parameters, 2, 0, 1, 2);
    if (input == FourthFunctionInput) {
        m_note = named<QLabel>(name(input, "NoteLabel"),
                               "Input 6 arms and disarms the alarm system (a key switch or a keypad output).");
        m_note->setWordWrap(true);
        grid->addWidget(m_note, 3, 0, 1, 2);
    }
    // Column 1 takes the extra width, so the function list keeps its fixed, content-sized width.
    grid->setColumnStretch(1, 1);
    // Connected after the widgets exist. An edit before attach still changes nothing, because
    // changeState and the lambdas return early without a model.
    connectEdits();
}

// Builds two widgets. The event panel holds the CID label, the event list and Restore for the top
// row. The event details hold the picker, the custom fields, the help mark and the SMS label for
// the row below, so m_picker must already exist.
void InputPanel::buildEventPanel(const ControlNames& names)
{
    m_eventPanel = new QWidget;
    m_event = new QComboBox;
    m_event->setObjectName(QString::fromLatin1(names.event));
    // Long event names must not widen the page: the list takes the row's free width, up to its longest name
    // (fitEventList), and its hint and its items' hints show a name the width cuts.
    m_event->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_event->setMinimumContentsLength(MinimumEventLength);
    m_restore = named<QCheckBox>(names.restore, "Restore");
    m_help = named<QLabel>(name(m_input, "HelpLabel"), "?");
    // Both hints look like links, in the theme's link colour.
    m_help->setForegroundRole(QPalette::Link);
    QFont bold = m_help->font();
    bold.setBold(true);
    m_help->setFont(bold);
    m_smsLabel = named<QLabel>(name(m_input, "SmsLabel"), "SMS");
    m_smsLabel->setForegroundRole(QPalette::Link);
    QFont underlined = m_smsLabel->font();
    underlined.setUnderline(true);
    m_smsLabel->setFont(underlined);

    m_customPanel = new QWidget;
    m_qualifier = new QComboBox;
    m_qualifier->setObjectName(name(m_input, "QualifierList"));
    // Index 0 is qualifier 1 and index 1 is qualifier 3; the edit stores index 1 as customRestore
    // and refresh maps it back.
    m_qualifier->addItems({QStringLiteral("1"), QStringLiteral("3")});
    m_eventCode = new QLineEdit(QStringLiteral("000"));
    m_eventCode->setObjectName(name(m_input, "EventIdEdit"));
    m_eventCode->setMaxLength(EventCodeDigits);
    // Only digits can be typed, so the code stored through toLatin1 holds at most three ASCII
    // digits.
    m_eventCode->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), m_eventCode));
    m_eventCode->setFixedWidth(40);
    m_group = new QSpinBox;
    m_group->setObjectName(name(m_input, "GroupSpin"));
    m_group->setRange(0, config::CidBlock::MaxGroup);
    m_zone = new QSpinBox;
    m_zone->setObjectName(name(m_input, "ZoneSpin"));
    m_zone->setRange(0, config::CidBlock::MaxZone);
    m_is24Hour = named<QCheckBox>(names.is24Hour, "24H");
    auto* custom = packedRow({named<QLabel>(name(m_input, "EventIdLabel"), "Event ID:"), m_qualifier, m_eventCode,
                              named<QLabel>(name(m_input, "GroupLabel"), "Group:"), m_group,
                              named<QLabel>(name(m_input, "ZoneLabel"), "Zone:"), m_zone, m_is24Hour});
    custom->setSpacing(4);
    m_customPanel->setLayout(custom);

    auto* top = packedRow({named<QLabel>(name(m_input, "CidLabel"), "CID:"), m_event, m_restore});
    // The second item of the row, the event list after the CID label, takes the free width, while
    // the last item takes none. fitEventList caps how far the list can grow.
    top->setStretch(1, 1);
    top->setStretch(top->count() - 1, 0);
    m_eventPanel->setLayout(top);
    m_eventDetails = new QWidget;
    m_eventDetails->setLayout(packedRow({m_picker, m_customPanel, m_help, m_smsLabel}));
}

// Builds the parameters block: a caption in column 0, and two rows in column 1. The first row
// holds contact type and sensitivity, the second the no-reaction time with its unit label, whose
// text applyLanguage sets.
void InputPanel::buildParameters(const ControlNames& names)
{
    m_parameters = new QWidget;
    m_contactType = new QComboBox;
    m_contactType->setObjectName(QString::fromLatin1(names.contactType));
    // Index 0 is NO and index 1 is NC. The edit stores index 1 as normallyClosed, and refresh maps
    // the flag back to the index.
    m_contactType->addItems({QStringLiteral("NO"), QStringLiteral("NC")});
    m_sensitivity = new QSpinBox;
    m_sensitivity->setObjectName(name(m_input, "SensitivitySpin"));
    m_sensitivity->setRange(config::InputEditing::MinSensitivityMs, config::InputEditing::MaxSensitivityMs);
    m_sensitivity->setSingleStep(config::InputEditing::SensitivityStepMs);
    // With keyboard tracking off, valueChanged fires when typing ends rather than at each digit,
    // so a typed value reaches the model once.
    m_sensitivity->setKeyboardTracking(false);
    m_noReaction = TimePicker::make(name(m_input, "NoReactionTime"));
    m_unitLabel = new QLabel(QStringLiteral("hour:min:sec"));
    auto* layout = new QGridLayout(m_parameters);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(3);
    layout->addWidget(named<QLabel>(name(m_input, "ParametersLabel"), "Parameters:"), 0, 0);
    layout->addLayout(packedRow({named<QLabel>(name(m_input, "TypeLabel"), "Type"), m_contactType,
                                 named<QLabel>(name(m_input, "SensitivityLabel"), "Sensitivity"), m_sensitivity,
                                 named<QLabel>(name(m_input, "MsLabel"), "ms")}),
                      0, 1);
    layout->addLayout(
        packedRow({named<QLabel>(name(m_input, "NoReactionLabel"), "No reaction"), m_noReaction, m_unitLabel}), 1, 1);
}

// Only stores the model and shares the validator with the SMS text and the picker. The lists are
// filled later, when the page calls fillLists.
void InputPanel::attach(config::ConfigModel* model, CodePageValidator* validator)
{
    m_model = model;
    m_smsText->setValidator(validator);
    m_picker->attach(model, validator);
}

// A read-modify-write of the input's state. It copies the whole state, lets the caller change one
// field, and writes the whole state back, so the other fields keep the model's values. Without a
// model it does nothing.
void InputPanel::changeState(const std::function<void(config::InputState&)>& change)
{
    if (!m_model)
        return;
    config::InputState s = m_model->inputState(m_input);
    change(s);
    m_model->setInputState(m_input, s);
}

void InputPanel::connectEdits()
{
    connect(m_function, &QComboBox::currentIndexChanged, this, &InputPanel::onFunctionChosen);
    connect(m_event, &QComboBox::currentIndexChanged, this, &InputPanel::onEventChosen);
    // textEdited fires only on typing, not on setText, so refresh setting the text never writes
    // back. If encodeTypedText returns no bytes, for text the code page cannot encode, the record
    // stays as it was.
    connect(m_smsText, &QLineEdit::textEdited, this, [this](const QString& text) {
        const std::optional<QByteArray> bytes = lang::encodeTypedText(text).bytes;
        if (!m_model || !bytes)
            return;
        config::InputRecord r = m_model->inputRecord(m_input);
        r.smsText = *bytes;
        m_model->setInputRecord(m_input, r);
    });
    connect(m_restore, &QCheckBox::toggled, this,
            [this](bool on) { changeState([on](config::InputState& s) { s.flags.restore = on; }); });
    connect(m_is24Hour, &QCheckBox::toggled, this,
            [this](bool on) { changeState([on](config::InputState& s) { s.flags.is24Hour = on; }); });
    connect(m_contactType, &QComboBox::currentIndexChanged, this, [this](int index) {
        changeState([index](config::InputState& s) { s.flags.normallyClosed = index == 1; });
    });
    connect(m_sensitivity, &QSpinBox::valueChanged, this,
            [this](int ms) { changeState([ms](config::InputState& s) { s.sensitivityMs = ms; }); });
    // The no-reaction time is stored in seconds through InputEditing::setNoReactionTime rather
    // than through changeState.
    connect(m_noReaction, &QTimeEdit::timeChanged, this, [this](const QTime& time) {
        if (m_model)
            config::InputEditing::setNoReactionTime(*m_model, m_input, TimePicker::toSeconds(time));
    });
    connect(m_qualifier, &QComboBox::currentIndexChanged, this,
            [this](int index) { changeState([index](config::InputState& s) { s.customRestore = index == 1; }); });
    connect(m_eventCode, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Capturing text by reference holds because changeState calls the change at once, while
        // the signal's argument is still alive.
        changeState([&text](config::InputState& s) { s.customEventCode = text.toLatin1(); });
    });
    connect(m_group, &QSpinBox::valueChanged, this,
            [this](int group) { changeState([group](config::InputState& s) { s.customGroup = group; }); });
    connect(m_zone, &QSpinBox::valueChanged, this,
            [this](int zone) { changeState([zone](config::InputState& s) { s.customZone = zone; }); });
}

// Rebuilds both lists with their signals blocked, so clearing and refilling sends no index changes
// into the model. refresh then selects the stored values, and fitEventList sizes the event list
// for its new names.
void InputPanel::fillLists()
{
    if (!m_model)
        return;
    const bool alarmSystem = m_model->alarmSystemMode();
    {
        const QSignalBlocker blocker(m_function);
        m_function->clear();
        // Input 6 in Alarm System mode gets all four items; any other case gets the first three.
        const int count =
            alarmSystem && m_input == FourthFunctionInput ? int(std::size(FunctionItems)) : CommonFunctionCount;
        for (int i = 0; i < count; ++i)
            m_function->addItem(lang::widePhrase(lang::phrase::FirstInputFunction + i), int(FunctionItems[i]));
    }
    {
        const QSignalBlocker blocker(m_event);
        m_event->clear();
        const QList<config::CidDescription>& cid = m_model->cidDescriptions();
        for (int i = 0; i < cid.size(); ++i) {
            const QString text = lang::decodeTypedText(cid[i].name);
            // The item data is the description's row. This lets the custom item, which
            // offerCustomEvent adds with the row count as its data, sit one past the last
            // described row.
            m_event->addItem(text, i);
            m_event->setItemData(i, text, Qt::ToolTipRole);
        }
    }
    refresh();
    // Runs after refresh, so a custom item that offerCustomEvent added is counted in the width.
    fitEventList();
}

// Measures the list's natural width by switching to AdjustToContents for a moment. It then
// restores the minimum-contents policy and caps the maximum width at that measure, so the list
// grows into free space only up to its longest name. The cap from the previous fit is lifted
// first.
void InputPanel::fitEventList()
{
    // The list's width for its longest name, as a list that adjusts to its contents would take.
    m_event->setMaximumWidth(QWIDGETSIZE_MAX);
    m_event->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int longest = m_event->sizeHint().width();
    m_event->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_event->setMaximumWidth(longest);
}

void InputPanel::offerCustomEvent()
{
    // The custom event's item data is the number of descriptions. With 40 descriptions, rows 0..39
    // are described and the custom item carries 40.
    const int custom = int(m_model->cidDescriptions().size());
    const bool offered = config::InputEditing::customEventOffered(*m_model, m_input);
    const int at = m_event->findData(custom);
    // Returns when the list already agrees with the rule: offered with the item found, or not
    // offered with findData at -1. Otherwise it adds or removes the one custom item.
    if (offered == (at >= 0))
        return;
    // Blocked so that adding or removing the item does not count as the user choosing an event.
    const QSignalBlocker blocker(m_event);
    if (offered) {
        m_event->addItem(lang::widePhrase(lang::phrase::CustomEvent), custom);
        m_event->setItemData(m_event->count() - 1, m_event->itemText(m_event->count() - 1), Qt::ToolTipRole);
    } else
        m_event->removeItem(at);
}

void InputPanel::applyLanguage()
{
    // Only the unit label's text is set here. The page's applyLanguage then calls fillAll, which
    // rebuilds the phrase-based lists.
    m_unitLabel->setText(TimePicker::unitsCaption());
}

void InputPanel::onFunctionChosen(int index)
{
    // Index -1 comes from clearing the list. An entry that HeldValue::isHeldEntry reports is
    // ignored too, so only real function items are stored.
    if (index < 0 || HeldValue::isHeldEntry(m_function, index))
        return;
    // The stored number comes from the item data, not from the item's position in the list.
    const int function = m_function->itemData(index).toInt();
    changeState([function](config::InputState& s) { s.flags.function = function; });
}

// Checks the choice against the current description table before storing it. The custom item
// passes while the input offers it. Any other item must name the description at its row, or an
// error is shown and refresh puts back the stored event without writing anything.
void InputPanel::onEventChosen(int index)
{
    if (!m_model || index < 0)
        return;
    const int chosen = m_event->itemData(index).toInt();
    const QList<config::CidDescription>& cid = m_model->cidDescriptions();
    // The custom item counts as custom only while customEventOffered still holds; otherwise its
    // data, equal to the table size, fails the range check below.
    const bool custom = chosen == int(cid.size()) && config::InputEditing::customEventOffered(*m_model, m_input);
    // The list is made from the table; an item that no longer matches its description means the table
    // changed under the list.
    if (!custom &&
        (chosen < 0 || chosen >= cid.size() || lang::decodeTypedText(cid[chosen].name) != m_event->itemText(index))) {
        MessageDialog::show(
            window(),
            lang::widePhraseOr(lang::phrase::CorruptedCidFile, QStringLiteral("Corrupted CID_Descriptions.txt file")),
            MessageDialog::Error, MessageDialog::Ok);
        refresh();
        return;
    }
    config::InputEditing::selectInputEvent(*m_model, m_input, chosen);
}

void InputPanel::refresh()
{
    if (!m_model)
        return;
    // Shows each value without writing it back. Combo, check and spin values go through showValue
    // or HeldValue, and the SMS text is set only when it differs, so the cursor in text being
    // typed does not jump to the end.
    const config::InputRecord& r = m_model->inputRecord(m_input);
    const config::InputState& s = m_model->inputState(m_input);

    // A function this input does not offer is named as the summary names it.
    const bool named = s.flags.function >= 0 && s.flags.function < int(std::size(FunctionItems));
    HeldValue::show(m_function, m_function->findData(s.flags.function),
                    named ? lang::widePhrase(lang::phrase::FirstInputFunction + s.flags.function)
                          : QString::number(s.flags.function));
    const QString smsText = lang::decodeTypedText(r.smsText);
    if (m_smsText->text() != smsText)
        m_smsText->setText(smsText);
    showValue(m_contactType, &QComboBox::setCurrentIndex, s.flags.normallyClosed ? 1 : 0);
    HeldValue::show(m_sensitivity, s.sensitivityMs);
    HeldValue::show(m_noReaction, TimePicker::fromSeconds(s.noReactionSeconds));
    showValue(m_restore, &QCheckBox::setChecked, s.flags.restore);
    showValue(m_is24Hour, &QCheckBox::setChecked, s.flags.is24Hour);

    // Clamping keeps any stored function inside FunctionViews: below 0 acts as Not Used, above the
    // table as the fourth function.
    const int function = std::clamp(s.flags.function, 0, int(std::size(FunctionViews)) - 1);
    const FunctionView& view = FunctionViews[function];
    m_smsText->setVisible(view.smsText);
    m_eventPanel->setVisible(view.eventPanel);
    // The details follow the event panel here; showChosenEvent may hide them again when the input
    // has no event.
    m_eventDetails->setVisible(view.eventPanel);
    m_parameters->setVisible(view.parameters);
    if (m_note)
        m_note->setVisible(view.note);
    // These run after the panels' visibility is set, because showChosenEvent can override the
    // details' visibility.
    showChosenEvent();
    updateWarning();
}

// The stored event index is either a described row, the custom index one past the table, or
// something else, which hides the picker, the custom fields and the details. Callers must make
// sure the model is set, as refresh does.
void InputPanel::showChosenEvent()
{
    const config::InputState& s = m_model->inputState(m_input);
    const QList<config::CidDescription>& cid = m_model->cidDescriptions();
    // The custom item is added or removed first, so findData can find a custom event index below.
    offerCustomEvent();
    // For an index missing from the list, findData gives -1, which leaves no item selected.
    showValue(m_event, &QComboBox::setCurrentIndex, m_event->findData(s.eventIndex));
    // The chosen name in full, however narrow the list is.
    m_event->setToolTip(m_event->currentText());
    const bool described = s.eventIndex >= 0 && s.eventIndex < cid.size();
    const bool custom = config::InputEditing::customEventChosen(*m_model, m_input);

    // Without an event neither the picker nor the custom fields have anything to show.
    m_picker->setVisible(described);
    m_picker->refresh();
    m_customPanel->setVisible(custom);
    // Restore shows for a custom event, or for a described event whose flag1 is set.
    m_restore->setVisible(custom || (described && cid[s.eventIndex].flag1));
    if (!described && !custom)
        m_eventDetails->hide();
    // The custom fields are filled only while they are shown. The code text is set only when it
    // differs, so typing in it is not disturbed.
    if (custom) {
        showValue(m_qualifier, &QComboBox::setCurrentIndex, s.customRestore ? 1 : 0);
        if (m_eventCode->text().toLatin1() != s.customEventCode)
            m_eventCode->setText(QString::fromLatin1(s.customEventCode));
        HeldValue::show(m_group, s.customGroup);
        HeldValue::show(m_zone, s.customZone);
    }

    QByteArray help;
    // Help exists only in Alarm System mode, for a described event with a phrase number of 0 or
    // more. Empty help hides the question mark.
    if (described && m_model->alarmSystemMode() && cid[s.eventIndex].phraseNr >= 0)
        help = lang::helpLines(lang::phraseBytes(cid[s.eventIndex].phraseNr));
    m_help->setVisible(!help.isEmpty());
    m_help->setToolTip(lang::decodeTypedText(help).remove(QLatin1Char('\r')));

    const QByteArray preview =
        s.flags.function == Function::SendCid && described ? config::smsPreview(*m_model, m_input) : QByteArray();
    m_smsLabel->setVisible(!preview.isEmpty());
    m_smsLabel->setToolTip(lang::decodeTypedText(preview));
}

void InputPanel::updateWarning()
{
    // Shown only with a model and while InputEditing::alarmSmsWarning holds. The page also calls
    // this alone, when user numbers change and when the page is entered.
    m_warning->setVisible(m_model && config::InputEditing::alarmSmsWarning(*m_model, m_input));
}

// Consumes a mouse release on the warning mark and turns it into warningClicked. All other events
// go on to the base class.
bool InputPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_warning && event->type() == QEvent::MouseButtonRelease) {
        emit warningClicked();
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace qel::ui

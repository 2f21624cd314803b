/*
 * Builds the users page. On the left are the user phone-number list with an inline editor, the
 * access PIN field and the output-control examples. On the right, a column of flag check boxes is
 * grouped in sections. The boxes come from the FlagBoxes table, and m_flagBoxes is filled in the
 * same order, so one index serves both. Clicks and the selected row go to the controller's
 * UserFlagPanel, which holds the rules. That panel's changed signal and the model's signals lead
 * back to showPanel, showNumber and showAccessPin, which redraw from the stored state.
 */
#include "UsersPage.h"

#include "CharacterFilter.h"
#include "ConfigModel.h"
#include "HintPolicy.h"
#include "ItemBinder.h"
#include "LanguageContext.h"
#include "LoaderController.h"
#include "MessageDialog.h"
#include "NamedWidgets.h"
#include "PhraseNumbers.h"
#include "UserFlagBits.h"
#include "UserFlagPanel.h"
#include "UserNumberEdit.h"
#include "WarningMark.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qel::ui {

namespace {

using config::ConfigItem;
using config::UserFlags;
using Box = config::UserFlagPanel::Box;

// The flag column's sections, shown in the order of the Sections table.
enum class Section { Alarm, Status, OtherNotifications, Other };

struct SectionInfo
{
    Section section;
    const char* name;
    const char* caption;
};

// Each section's label takes this object name and English caption, and is drawn bold.
constexpr SectionInfo Sections[] = {
    {Section::Alarm, "alarmNotificationsLabel", "Alarm Notifications"},
    {Section::Status, "statusNotificationsLabel", "Status Notifications"},
    {Section::OtherNotifications, "otherNotificationsLabel", "Other Notifications"},
    {Section::Other, "otherLabel", "Other"},
};

constexpr int NoBox = -1;

// The flag check boxes in the order shown. The bypass and PGM state reports have no visible control: their
// boxes exist hidden and show the bits the user keeps from the module or the template.
struct FlagBox
{
    bool UserFlags::*flag; // its bit and control: UserFlagBits
    const char* caption;
    Section section;
    int box;     // Box, or NoBox for a hidden box the user never clicks
    bool report; // one of the reports an SMS-backup user needs one of (bold while the mark is hovered)
};

// This table must stay grouped by section in the order of Sections. buildFlags fills m_flagBoxes
// section by section, and showPanel and highlightReportBoxes pair FlagBoxes[i] with m_flagBoxes[i]
// by index.
const FlagBox FlagBoxes[] = {
    {&UserFlags::alarmSms, "Alarm SMS", Section::Alarm, int(Box::AlarmSms), true},
    {&UserFlags::callOnAlarm, "Call on Alarm", Section::Alarm, int(Box::CallOnAlarm), false},
    {&UserFlags::mandatoryCall, "Mandatory Call", Section::Alarm, int(Box::MandatoryCall), false},
    {&UserFlags::armingSms, "Arming SMS", Section::Status, int(Box::ArmingSms), true},
    {&UserFlags::disarmingSms, "Disarming SMS", Section::Status, int(Box::DisarmingSms), true},
    {&UserFlags::bypassReports, "Bypass reports", Section::Status, NoBox, true},
    {&UserFlags::pgmStateReports, "PGM state reports", Section::Status, NoBox, true},
    {&UserFlags::periodicSmsTest, "Periodic SMS test", Section::OtherNotifications, int(Box::PeriodicSmsTest), false},
    {&UserFlags::troubleSms, "Trouble SMS", Section::OtherNotifications, int(Box::TroubleSms), true},
    {&UserFlags::forwardUnknownSms, "Forward unknown SMS", Section::OtherNotifications, int(Box::ForwardUnknownSms),
     false},
    {&UserFlags::changeArmOnShortCall, "Change arm state on short call", Section::Other, int(Box::ChangeArmOnShortCall),
     false},
    {&UserFlags::smsBackup, "SMS backup", Section::Other, int(Box::SmsBackup), false},
    {&UserFlags::prohibitModuleControl, "Prohibit module control", Section::Other, int(Box::ProhibitModuleControl),
     false},
    {&UserFlags::pushNotifications, "Push notifications", Section::Other, int(Box::PushNotifications), false},
};

// The PIN field's light red background while the PIN is too short.
constexpr QRgb ShortPinColor = qRgb(255, 234, 234);
// For example, "123" has 3 digits and shows light red; "1234" shows the normal base colour.
constexpr int MinPinLength = 4;
constexpr int UserRows = config::ConfigModel::UserNumberCount;
// Column 0 holds the row's 1-based number, which is never edited.
constexpr int NumberColumn = 1;
// What the inline editor takes: a number as people write it, with a plus, blanks and dashes.
constexpr int TypedNumberLength = 40;

// The inline editor of the number column; the page decides what a typed number becomes.
class NumberDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Returning no editor for column 0 keeps the row number read-only, even though every row is
    // editable.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() != NumberColumn)
            return nullptr;
        // If the default editor is not a line edit, it is returned without the object name or the
        // length limit.
        auto* editor = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
        if (editor) {
            editor->setObjectName(QStringLiteral("userNumberEditor"));
            editor->setMaxLength(TypedNumberLength);
        }
        return editor;
    }
    // Nothing is written to the tree's item model. The typed text goes out as a signal, and the
    // row's text is later set again from the model by showNumber.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            emit numberEdited(index.row(), edit->text());
    }

signals:
    void numberEdited(int entry, const QString& typed) const;
};

// Builds a section heading: its named label with a bold font.
QLabel* sectionLabel(const SectionInfo& info)
{
    QLabel* label = named<QLabel>(info.name, info.caption);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

void setBold(QWidget* w, bool bold)
{
    QFont font = w->font();
    font.setBold(bold);
    w->setFont(font);
}

} // namespace

// Builds the layout only. m_answerRegistered sits above the two columns, and bindings and model
// connections wait for attach.
UsersPage::UsersPage(QWidget* parent)
    : ConfigPage(WizardPages[UsersPageIndex], parent),
      m_answerRegistered(named<QCheckBox>("TntCheckBox10", "Answer only registered numbers")), m_users(new QTreeWidget),
      m_days(new QSpinBox), m_daysLabel(named<QLabel>("daysLabel", "days")),
      m_limitedTrouble(named<QCheckBox>("TntCheckBox27", "Limited trouble SMS")), m_smartphone(new QComboBox),
      m_smsBackupWarning(new WarningMark(QStringLiteral("smsBackupWarning"))), m_pinPanel(new QWidget),
      m_accessPin(new QLineEdit), m_examples(named<QLabel>("TntLabel9", "Examples of output control")),
      m_examplesMemo(new QPlainTextEdit)
{
    // Each column takes the width of its longest caption; the page scrolls rather than clipping one.
    auto* columns = new QHBoxLayout;
    columns->addWidget(buildUserList());
    columns->addSpacing(12);
    columns->addWidget(buildFlags());
    columns->addStretch(1);
    contentLayout()->addWidget(m_answerRegistered);
    contentLayout()->addLayout(columns);
    contentLayout()->addStretch(1);
}

QWidget* UsersPage::buildUserList()
{
    auto* left = new QWidget;
    auto* layout = new QVBoxLayout(left);
    layout->setContentsMargins(0, 0, 0, 0);

    m_users->setObjectName(QStringLiteral("VStringTree1"));
    m_users->setColumnCount(2);
    m_users->setHeaderLabels({QStringLiteral("No"), QStringLiteral("Phone Number")});
    m_users->setRootIsDecorated(false);
    m_users->setUniformRowHeights(true);
    m_users->setSelectionMode(QAbstractItemView::SingleSelection);
    m_users->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                             QAbstractItemView::EditKeyPressed);
    m_users->header()->setStretchLastSection(true);
    m_users->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The list is at least 24 digit widths wide, so a full phone number fits.
    m_users->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 24);
    for (int row = 0; row < UserRows; ++row) {
        auto* item = new QTreeWidgetItem(m_users, {QString::number(row + 1), QString()});
        // The editable flag is needed for the edit triggers to open the delegate's editor.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    // Ten rows, no scrolling.
    const int rowHeight = m_users->sizeHintForRow(0) > 0 ? m_users->sizeHintForRow(0) : fontMetrics().height() + 6;
    // For a 24 px header, 20 px rows and a 1 px frame, ten rows give 24 + 200 + 2 + 2 = 228 px.
    m_users->setFixedHeight(m_users->header()->sizeHint().height() + UserRows * rowHeight + 2 * m_users->frameWidth() +
                            2);
    m_users->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* delegate = new NumberDelegate(m_users);
    m_users->setItemDelegate(delegate);
    // The message box waits until the editor has closed.
    connect(delegate, &NumberDelegate::numberEdited, this, &UsersPage::onNumberEdited, Qt::QueuedConnection);
    // A row the user picks becomes the panel's selected user through onCurrentUserChanged.
    connect(m_users, &QTreeWidget::currentItemChanged, this, &UsersPage::onCurrentUserChanged);
    layout->addWidget(m_users);

    QPushButton* clear = named<QPushButton>("clearNumberButton", "Clear selected number");
    auto* clearRow = new QHBoxLayout;
    clearRow->addWidget(clear);
    clearRow->addStretch(1);
    layout->addLayout(clearRow);
    // The controller clears the panel's selected user, which showPanel keeps equal to the tree's
    // current row.
    connect(clear, &QPushButton::clicked, this, [this] {
        if (context().controller)
            context().controller->clearSelectedNumber(panel().selectedUser());
    });

    // The access PIN for all users: digits only, hidden while typed, light red below four digits.
    m_pinPanel->setObjectName(QStringLiteral("accessPinPanel"));
    auto* pin = new QGridLayout(m_pinPanel);
    pin->setContentsMargins(0, 8, 0, 0);
    m_accessPin->setObjectName(QStringLiteral("Edit13"));
    m_accessPin->setEchoMode(QLineEdit::Password);
    // A pasted "12-34 56" keeps its digits, as the other digit fields do.
    installCharacterFilter(m_accessPin, CharacterFilter::Digits);
    // Wide enough for 11 digits, whatever the font.
    m_accessPin->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 11);
    QPushButton* savePin = named<QPushButton>("savePinButton", "Save new PIN");
    // The caption may take two lines rather than widen the column in a long language.
    QLabel* pinLabel = named<QLabel>("accessPinLabel", "QEL3 access PIN for all users:");
    pinLabel->setWordWrap(true);
    // The label spans all three columns; only column 2 stretches, so the field and the button keep
    // their own widths.
    pin->addWidget(pinLabel, 0, 0, 1, 3);
    pin->addWidget(m_accessPin, 1, 0);
    pin->addWidget(savePin, 1, 1);
    pin->setColumnStretch(2, 1);
    // Typing recolours at once; the model's itemChanged covers values the binder writes with the
    // field's signals blocked.
    connect(m_accessPin, &QLineEdit::textChanged, this, &UsersPage::showAccessPin);
    connect(savePin, &QPushButton::clicked, this, [this] {
        if (context().controller)
            context().controller->saveNewPin();
    });
    layout->addWidget(m_pinPanel);

    // The examples: a hint on the label; the memo holds the same lines for the language's other uses.
    QFont font = m_examples->font();
    font.setUnderline(true);
    m_examples->setFont(font);
    // Shown as a link in the theme's link colour, readable on a dark window as on a light one.
    m_examples->setForegroundRole(QPalette::Link);
    m_examples->setCursor(Qt::WhatsThisCursor);
    // The examples are laid out in lines of their own.
    HintPolicy::keepPlatformWidth(m_examples);
    m_examplesMemo->setObjectName(QStringLiteral("TntMemo1"));
    m_examplesMemo->setReadOnly(true);
    // The memo is never shown; applyLanguage fills it with the same examples as the label's
    // tooltip.
    m_examplesMemo->hide();
    layout->addSpacing(8);
    layout->addWidget(m_examples);
    layout->addWidget(m_examplesMemo);
    layout->addStretch(1);
    return left;
}

QWidget* UsersPage::buildFlags()
{
    auto* right = new QWidget;
    auto* layout = new QVBoxLayout(right);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    // The periodic SMS test interval runs from 1 to 4 days.
    m_days->setObjectName(QStringLiteral("se1"));
    m_days->setRange(1, 4);
    m_smartphone->setObjectName(QString::fromLatin1(config::SmartphoneList));
    // The item index is the flags' smartphoneApp value: 0 No, 1 Android, 2 iPhone, as showPanel
    // sets it.
    m_smartphone->addItems({QStringLiteral("No"), QStringLiteral("Android"), QStringLiteral("iPhone")});
    m_smsBackupWarning->setAttribute(Qt::WA_Hover);
    // The filter lets eventFilter bold the report boxes while the pointer is over the mark.
    m_smsBackupWarning->installEventFilter(this);
    // The limited-trouble box stays hidden but is still bound in attach and placed under Trouble
    // SMS.
    m_limitedTrouble->hide();

    auto row = [](std::initializer_list<QWidget*> widgets) {
        auto* line = new QHBoxLayout;
        line->setSpacing(5);
        for (QWidget* w : widgets)
            line->addWidget(w);
        line->addStretch(1);
        return line;
    };

    for (const SectionInfo& section : Sections) {
        // A gap goes before every section except the first.
        if (section.section != Sections[0].section)
            layout->addSpacing(8);
        layout->addWidget(sectionLabel(section));
        for (const FlagBox& flag : FlagBoxes) {
            if (flag.section != section.section)
                continue;
            // The control name comes from the flag's bit description; the caption is the English
            // default.
            QCheckBox* box = named<QCheckBox>(config::userFlagBit(flag.flag)->control, flag.caption);
            m_flagBoxes << box;
            // A hidden box has no click connection, so its tick only ever follows showPanel.
            if (flag.box == NoBox) {
                box->hide();
                layout->addWidget(box);
                continue;
            }
            // Each lambda keeps its own Box value, and the click reaches the panel only once a
            // controller is attached.
            connect(box, &QCheckBox::clicked, this, [this, which = Box(flag.box)](bool checked) {
                if (context().controller)
                    panel().setBox(which, checked);
            });
            // Three boxes share a line or a neighbour: the interval and "days" follow Periodic SMS
            // test, the warning mark follows SMS backup, and the smartphone choice goes above Push
            // notifications.
            if (flag.box == int(Box::PeriodicSmsTest)) {
                layout->addLayout(row({box, m_days, m_daysLabel}));
            } else if (flag.box == int(Box::SmsBackup)) {
                layout->addLayout(row({box, m_smsBackupWarning}));
            } else if (flag.box == int(Box::PushNotifications)) {
                layout->addLayout(row({named<QLabel>("smartphoneLabel", "Smartphone:"), m_smartphone}));
                layout->addWidget(box);
            } else {
                layout->addWidget(box);
            }
            if (flag.box == int(Box::TroubleSms))
                layout->addWidget(m_limitedTrouble);
        }
    }
    // activated is emitted for the user's choice only, not for setCurrentIndex in showPanel.
    connect(m_smartphone, &QComboBox::activated, this, [this](int app) {
        if (context().controller)
            panel().setSmartphoneApp(app);
    });
    layout->addStretch(1);
    return right;
}

// The controller must exist; every caller checks context().controller before calling this.
config::UserFlagPanel& UsersPage::panel() const
{
    return context().controller->userPanel();
}

void UsersPage::attach(const PageContext& context)
{
    ConfigPage::attach(context);
    // Both the model and the controller are needed; without either the page stays unbound and
    // unconnected.
    if (!context.model || !context.controller)
        return;
    m_binder = new ItemBinder(context.model, this);
    m_binder->bind(m_answerRegistered, ConfigItem::AnswerOnlyRegistered);
    m_binder->bind(m_limitedTrouble, ConfigItem::LimitedTroubleSms);
    m_binder->bind(m_days, ConfigItem::PeriodicSmsTestInterval);
    m_binder->bind(m_accessPin, ConfigItem::AccessPin);

    connect(&panel(), &config::UserFlagPanel::changed, this, &UsersPage::showPanel);
    connect(context.model, &config::ConfigModel::phoneEntryChanged, this, &UsersPage::showNumber);
    connect(context.model, &config::ConfigModel::itemChanged, this, [this](ConfigItem item) {
        // The warning mark looks at channel 1 too.
        if (item == ConfigItem::Channel1Used)
            showPanel();
        // The binder writes the PIN with the field's signals blocked.
        if (item == ConfigItem::AccessPin)
            showAccessPin();
    });
    // After an update, every number row, the flag panel and the PIN colour are drawn again.
    connect(context.model, &config::ConfigModel::updateFinished, this, [this] {
        for (int entry = 0; entry < UserRows; ++entry)
            showNumber(entry);
        showPanel();
        showAccessPin();
    });
    // The first drawing from the values the model holds when the page is attached.
    for (int entry = 0; entry < UserRows; ++entry)
        showNumber(entry);
    showPanel();
    showAccessPin();
}

void UsersPage::pageLeft()
{
    // Leaving the page lets the panel store the selected user's flags.
    if (context().controller)
        panel().storeSelected();
}

void UsersPage::applyLanguage()
{
    auto& languages = lang::LanguageContext::instance();
    // The headers are the output-control list's: its first two columns are the same.
    const QString number = languages.widePhrase(lang::phrase::NumberColumnHeader);
    const QString phone = languages.widePhrase(lang::phrase::PhoneColumnHeader);
    // An empty phrase falls back to the English header.
    m_users->setHeaderLabels(
        {number.isEmpty() ? QStringLiteral("No") : number, phone.isEmpty() ? QStringLiteral("Phone Number") : phone});
    m_users->setToolTip(languages.widePhrase(lang::phrase::UserListHint));

    // The examples of output control: two groups of a heading and three indented lines, then a closing line.
    struct ExampleLine
    {
        bool indented;
        bool gapAfter;
    };
    constexpr ExampleLine Lines[lang::phrase::OutputControlExampleLines] = {
        {false, false}, {true, false}, {true, false}, {true, true},   {false, false},
        {true, false},  {true, false}, {true, true},  {false, false},
    };
    QString hint;
    QStringList memo;
    for (int i = 0; i < lang::phrase::OutputControlExampleLines; ++i) {
        const QString text = languages.widePhrase(lang::phrase::OutputControlExamples + i);
        if (i > 0)
            hint += QLatin1Char('\n');
        // The tooltip indents by 3 spaces and the memo by 5. For a gap, the tooltip gets an extra
        // newline and the memo an empty entry, so both show one blank line.
        hint += (Lines[i].indented ? QStringLiteral("   ") : QString()) + text;
        memo << (Lines[i].indented ? QStringLiteral("     ") : QString()) + text;
        if (Lines[i].gapAfter) {
            hint += QLatin1Char('\n');
            memo << QString();
        }
    }
    m_examples->setToolTip(hint);
    m_examplesMemo->setPlainText(memo.join(QLatin1Char('\n')));
    if (m_binder)
        m_binder->refresh();
}

void UsersPage::showPanel()
{
    if (!context().controller)
        return;
    const config::UserFlagPanel& p = panel();
    const UserFlags& flags = p.flags();
    // Index i pairs the table row with the box built from it; see FlagBoxes.
    for (qsizetype i = 0; i < m_flagBoxes.size(); ++i) {
        const FlagBox& info = FlagBoxes[i];
        QCheckBox* box = m_flagBoxes[i];
        // Hidden boxes are ticked too, so they show the bits kept from the module or the template.
        box->setChecked(flags.*info.flag);
        if (info.box == NoBox)
            continue;
        box->setVisible(p.shown(Box(info.box)));
        box->setEnabled(p.enabled(Box(info.box)));
    }
    const bool periodicShown = p.shown(Box::PeriodicSmsTest);
    m_days->setVisible(periodicShown);
    m_daysLabel->setVisible(periodicShown);
    m_days->setEnabled(p.periodicDaysEnabled());
    m_daysLabel->setEnabled(p.periodicDaysEnabled());
    {
        const QSignalBlocker blocker(m_smartphone);
        // The blocker keeps setting the index from being taken as a new choice.
        m_smartphone->setCurrentIndex(flags.smartphoneApp);
    }
    const bool warning = p.smsBackupWarning();
    m_smsBackupWarning->setVisible(warning);
    // When the mark disappears, the report boxes are unbolded, so they do not stay bold without a
    // mark to leave.
    if (!warning)
        highlightReportBoxes(false);

    const int selected = p.selectedUser();
    // A selected user of -1 means no row is made current.
    QTreeWidgetItem* item = selected >= 0 ? m_users->topLevelItem(selected) : nullptr;
    if (item && m_users->currentItem() != item) {
        // m_showing stops onCurrentUserChanged from sending this programmatic selection back to
        // the panel.
        m_showing = true;
        m_users->setCurrentItem(item, NumberColumn);
        m_showing = false;
    }
}

void UsersPage::showNumber(int entry)
{
    // Entries outside 0 to UserRows - 1 are ignored.
    if (entry < 0 || entry >= UserRows || !context().model)
        return;
    // The stored number is bytes and is shown as Latin-1 text.
    m_users->topLevelItem(entry)->setText(NumberColumn, QString::fromLatin1(context().model->phoneEntry(entry).number));
}

void UsersPage::showAccessPin()
{
    QPalette palette = m_accessPin->palette();
    // The normal colour comes from the application palette, so a field that was light red returns
    // to the theme's base colour.
    const QColor normal = QApplication::palette(m_accessPin).color(QPalette::Base);
    palette.setColor(QPalette::Base, m_accessPin->text().size() < MinPinLength ? QColor(ShortPinColor) : normal);
    m_accessPin->setPalette(palette);
}

void UsersPage::onCurrentUserChanged()
{
    if (m_showing || !context().controller)
        return;
    // A null current item gives -1, and nothing is selected then.
    const int row = m_users->indexOfTopLevelItem(m_users->currentItem());
    if (row >= 0)
        panel().selectUser(row);
}

void UsersPage::onNumberEdited(int entry, const QString& typed)
{
    if (!context().model)
        return;
    // Only a duplicate number brings the error message; any other result is silent.
    if (config::UserNumberEdit::accept(*context().model, entry, typed) == config::UserNumberEdit::Result::Duplicate)
        MessageDialog::show(context().window, lang::widePhrase(lang::phrase::NumberNotAccepted), MessageDialog::Error,
                            MessageDialog::Ok);
    // An unchanged entry raises no signal; the row shows the stored number again either way.
    showNumber(entry);
}

void UsersPage::highlightReportBoxes(bool bold)
{
    for (qsizetype i = 0; i < m_flagBoxes.size(); ++i) {
        // Only the boxes marked as reports change weight.
        if (FlagBoxes[i].report)
            setBold(m_flagBoxes[i], bold);
    }
}

bool UsersPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_smsBackupWarning) {
        if (event->type() == QEvent::Enter)
            highlightReportBoxes(true);
        else if (event->type() == QEvent::Leave)
            highlightReportBoxes(false);
    }
    // The base filter still sees the event, so the mark's own handling of Enter and Leave is not
    // stopped.
    return ConfigPage::eventFilter(watched, event);
}

} // namespace qel::ui

#include "UsersPage.moc"

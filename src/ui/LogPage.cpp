/*
 * Builds the service-mode Log page: one group box of lights per group in MonitorState::lights(),
 * the signal bar and counters, a read-only traffic log, log buttons and a test-programming group,
 * all inside a scroll area. m_lights keeps the lights in state-table order, so refreshState sets
 * light i from state entry i. The monitor's changed signal drives refreshState, and the
 * controller's logItemAdded signal drives addLogItem. Test numbers are read from the settings file
 * when the page is built, and testNumberEntries reads the combo back.
 */
#include "LogPage.h"

#include "LanguageFileCheck.h"
#include "LanguageFileReader.h"
#include "Led.h"
#include "LoaderController.h"
#include "MessageDialog.h"
#include "MonitorState.h"
#include "NamedWidgets.h"
#include "SignalBar.h"
#include "TQEL2.h"
#include "TestNumbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qel::ui {

namespace {

// Object names of the light groups: the group's box is prefix + "Group", a light prefix + caption + "Led"
// ("requestCheckPresentLed"), short enough for the language file's 30-character names.
struct GroupName
{
    const char* group;
    const char* prefix;
};

// A group not listed here gets the prefix "other".
constexpr GroupName GroupNames[] = {
    {"MC55i Flags", "flags"},
    {"MC55i Control Request", "request"},
    {"MC55i Control Process", "process"},
    {"TCP Engine", "tcp"},
    {"QEL2 Flags", "link"},
};

// The group name must match exactly, letter case included.
QString groupPrefix(const QString& group)
{
    for (const GroupName& g : GroupNames) {
        if (group == QLatin1String(g.group))
            return QString::fromLatin1(g.prefix);
    }
    return QStringLiteral("other");
}

// "Powered Up" -> "PoweredUp".
QString captionName(const QString& caption)
{
    // Drops every character that is not a letter or digit and uppercases the first kept character
    // after each one dropped, and at the start. Other letters keep their case: "TCP ok" gives T,
    // C, P, then O after the space, then k, making "TCPOk". An empty caption gives an empty name.
    QString out;
    bool upper = true;
    for (const QChar c : caption) {
        if (!c.isLetterOrNumber()) {
            upper = true;
            continue;
        }
        out += upper ? c.toUpper() : c;
        upper = false;
    }
    return out;
}

} // namespace

LogPage::LogPage(loader::LoaderController* controller, QString languageFile, QWidget* parent)
    : QWidget(parent), m_controller(controller), m_languageFile(std::move(languageFile)),
      m_signal(new SignalBar(QStringLiteral("gsmSignalBar"))), m_buffered(named<QLabel>("bufferedCountValue", "0")),
      m_sent(named<QLabel>("sentCountValue", "0")), m_log(new QPlainTextEdit),
      m_lock(new QCheckBox(QStringLiteral("Lock"))), m_testNumbers(new QComboBox)
{
    setObjectName(QStringLiteral("logSheet"));
    // One group box per light group, in the order of the state table.
    auto* lightsRow = new QHBoxLayout;
    // Keyed by group name. A box is created on a group's first light, so the boxes appear in the
    // order the groups first occur in the state table.
    QMap<QString, QVBoxLayout*> groups;
    for (const loader::LightInfo& info : loader::MonitorState::lights()) {
        const QString group = QString::fromLatin1(info.group);
        if (!groups.contains(group)) {
            auto* box = new QGroupBox(group);
            box->setObjectName(groupPrefix(group) + QStringLiteral("Group"));
            groups[group] = new QVBoxLayout(box);
            lightsRow->addWidget(box);
        }
        auto* led = new Led;
        led->setObjectName(groupPrefix(group) + captionName(QString::fromLatin1(info.caption)) + QStringLiteral("Led"));
        // The shown text falls back to the caption when the table gives no text. The object name
        // is always built from the caption.
        led->setText(QString::fromLatin1(info.text ? info.text : info.caption));
        groups[group]->addWidget(led);
        // Index i here is entry i of the state table, as refreshState and light() expect.
        m_lights << led;
    }
    // QMap visits the groups in key order, which does not matter here because each layout only
    // gets its trailing stretch.
    for (QVBoxLayout* layout : groups)
        layout->addStretch(1);

    auto* counters = new QGridLayout;
    counters->addWidget(named<QLabel>("gsmSignalLabel", "GSM signal"), 0, 0);
    counters->addWidget(m_signal, 0, 1);
    counters->addWidget(named<QLabel>("bufferedCountLabel", "Buffer message count:"), 1, 0);
    counters->addWidget(m_buffered, 1, 1);
    counters->addWidget(named<QLabel>("sentCountLabel", "Sent message count:"), 2, 0);
    counters->addWidget(m_sent, 2, 1);
    counters->setColumnStretch(2, 1);

    m_log->setObjectName(QStringLiteral("logMemo"));
    m_log->setReadOnly(true);
    m_lock->setObjectName(QStringLiteral("lockBox"));
    auto* registers = new QCheckBox(QStringLiteral("Put Registers into LOG"));
    registers->setObjectName(QStringLiteral("putRegistersBox"));
    QPushButton* clear = named<QPushButton>("clearLogButton", "Clear");
    QPushButton* saveLog = named<QPushButton>("saveLogButton", "SaveLog");
    m_saveLog = saveLog;
    // Stays hidden until setModuleConnected(true).
    saveLog->hide();
    QPushButton* compsOk = named<QPushButton>("TntButton22", "Comps OK?");
    QPushButton* read = named<QPushButton>("readSettingsButton", "Read QEL3 Settings");
    auto* logButtons = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(clear), static_cast<QWidget*>(saveLog), static_cast<QWidget*>(m_lock),
                       static_cast<QWidget*>(registers)})
        logButtons->addWidget(w);
    logButtons->addStretch(1);
    logButtons->addWidget(compsOk);
    logButtons->addWidget(read);

    // Test programming: up to three test numbers kept in the settings file.
    auto* testing = new QGroupBox(QStringLiteral("Testing"));
    testing->setObjectName(QStringLiteral("testingGroup"));
    m_testNumbers->setObjectName(QStringLiteral("TntComboBox1"));
    m_testNumbers->setEditable(true);
    QPushButton* addNumber = named<QPushButton>("addTestNumberButton", "Itraukti Nr.");
    QPushButton* program = named<QPushButton>("TntButton25", "Programuoti testavimui");
    auto* testingLayout = new QHBoxLayout(testing);
    testingLayout->addWidget(m_testNumbers, 1);
    testingLayout->addWidget(addNumber);
    testingLayout->addWidget(program);

    // On a low screen the page scrolls, as the configuration pages do, rather than the whole window.
    auto* content = new QWidget;
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* layout = new QVBoxLayout(content);
    layout->addLayout(lightsRow);
    layout->addLayout(counters);
    layout->addWidget(m_log, 1);
    layout->addLayout(logButtons);
    layout->addWidget(testing);

    connect(clear, &QPushButton::clicked, m_log, &QPlainTextEdit::clear);
    connect(saveLog, &QPushButton::clicked, this, [this] { m_controller->saveLog(); });
    connect(registers, &QCheckBox::toggled, this, [this](bool on) { m_controller->setPutRegistersIntoLog(on); });
    connect(compsOk, &QPushButton::clicked, this, &LogPage::checkLanguageFile);
    connect(read, &QPushButton::clicked, this, [this] { m_controller->readSettings(); });
    connect(addNumber, &QPushButton::clicked, this, &LogPage::addTestNumber);
    connect(program, &QPushButton::clicked, this,
            [this] { m_controller->testProgramming(m_testNumbers->currentText().toLatin1()); });
    connect(m_controller->monitor(), &loader::MonitorState::changed, this, &LogPage::refreshState);
    connect(m_controller, &loader::LoaderController::logItemAdded, this, &LogPage::addLogItem);

    // Each stored number becomes an item in the order TestNumbers::load returns them.
    const config::LoaderSettings settings{config::SettingsFile(m_controller->options().settingsFile)};
    for (const QByteArray& number : loader::TestNumbers::load(settings))
        m_testNumbers->addItem(QString::fromLatin1(number));
}

void LogPage::refreshState()
{
    const loader::MonitorState* state = m_controller->monitor();
    // Each light is lit from the state entry at its own index.
    for (int i = 0; i < m_lights.size(); ++i)
        m_lights[i]->setLit(state->light(i));
    m_signal->setValue(state->signalLevel());
    m_buffered->setText(QString::number(state->outBufMessCount()));
    m_sent->setText(QString::number(state->sentCounter()));
}

void LogPage::addLogItem(const QByteArray& item)
{
    // A QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
    // grandparent. When there is no such tab widget, the page counts as in front.
    auto* tabs = qobject_cast<QTabWidget*>(parentWidget() ? parentWidget()->parentWidget() : nullptr);
    const bool inFront = !tabs || tabs->currentWidget() == this;
    // Items arriving while locked or while another tab is in front are dropped, not kept for
    // later.
    if (m_lock->isChecked() || !inFront)
        return;
    m_log->appendPlainText(QString::fromLatin1(item));
}

void LogPage::setModuleConnected(bool connected)
{
    m_saveLog->setVisible(connected);
}

QList<QByteArray> LogPage::testNumberEntries() const
{
    QList<QByteArray> entries;
    for (int i = 0; i < m_testNumbers->count(); ++i)
        entries << m_testNumbers->itemText(i).toLatin1();
    return entries;
}

void LogPage::checkLanguageFile()
{
    // Reads the file into a local table, so the table the program runs on is not changed by the
    // check.
    lang::LanguageList table;
    const lang::LanguageLoadResult loaded = lang::loadLanguageFile(m_languageFile, table);
    // A file that cannot be read reports only its load error; otherwise the checker's findings are
    // shown one per line.
    const QStringList problems = loaded.ok ? lang::checkLanguageTable(table) : QStringList{loaded.error};
    MessageDialog::show(this, problems.join(QLatin1Char('\n')), MessageDialog::Information, MessageDialog::Ok);
}

void LogPage::addTestNumber()
{
    // A new number is inserted at the top and made current. Nothing changes when the controller
    // returns no number.
    if (const std::optional<QByteArray> number = m_controller->askNewTestNumber()) {
        m_testNumbers->insertItem(0, QString::fromLatin1(*number));
        m_testNumbers->setCurrentIndex(0);
    }
}

} // namespace qel::ui

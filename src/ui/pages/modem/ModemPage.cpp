/*
 * Builds the modem page: a SIM PIN group and the TCP statistics box, both bound to the model, a
 * read-only restart period, and a GPRS group that mirrors lights and counters from the loader's
 * monitor state. attach binds the items through ItemBinder and, when a controller exists, connects
 * stateApplied to copyMonitorState. The signal chart is made on the first pageEntered; until then
 * copyMonitorState and showHistory skip drawing. showSimPin recolours the PIN edit and group from
 * the check box and the model's wrong-PIN flag.
 */
#include "ModemPage.h"

#include "ConfigModel.h"
#include "ItemBinder.h"
#include "Led.h"
#include "LoaderController.h"
#include "MonitorState.h"
#include "NamedWidgets.h"
#include "SignalBar.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QValueAxis>

namespace qel::ui {

namespace {

using config::ConfigItem;

// The lights of the "Log" page that the GPRS group copies: its own name and caption, and the light it
// copies by group and caption.
struct LightCopy
{
    // name and caption describe this page's own light, while group and source are the pair passed
    // to MonitorState::light.
    const char* name;
    const char* caption;
    const char* group;
    const char* source;
};

// Order matters: buildGprsGroup creates one light per entry in this order, and copyMonitorState
// pairs m_lights[i] with entry i.
constexpr LightCopy LightCopies[] = {
    {"gprsPoweredUpLed", "Powered Up", "MC55i Flags", "Powered Up"},
    {"gprsSettedUpLed", "Set up", "MC55i Flags", "Setted Up"},
    {"gprsGSMAttachedLed", "GSM Attached", "MC55i Flags", "GSM Attached"},
    {"gprsOpeningSocketLed", "Opening socket", "MC55i Flags", "Opening connection"},
    {"gprsConnectingLed", "Connecting", "TCP Engine", "Connecting"},
    {"gprsConnectedLed", "Connected", "TCP Engine", "Connected"},
    {"gprsSendingLed", "Sending", "TCP Engine", "Sending"},
};

// The history window in whole minutes, used for the x axis range with one tick per minute.
constexpr int WindowMinutes = int(loader::SignalHistory::WindowMs / 60000);
constexpr double MsPerMinute = 60000.0;
// Monitor updates redraw the chart at most once per this many milliseconds.
constexpr qint64 ChartRedrawMs = 500;
constexpr QRgb WrongPinColor = qRgb(240, 90, 90);
constexpr QRgb LockedPinColor = qRgb(230, 230, 230);

} // namespace

ModemPage::ModemPage(QWidget* parent)
    : ConfigPage(WizardPages[6], parent), m_simPinGroup(named<QGroupBox>("simPinGroup", "SIM PIN")),
      m_useSimPin(named<QCheckBox>("TntCheckBox28", "Use SIM PIN")), m_simPin(new QLineEdit),
      m_wrongPin(named<QLabel>("TntLabel5", "Incorrect SIM PIN")),
      m_signal(new SignalBar(QStringLiteral("gprsSignalBar"))),
      m_buffered(named<QLabel>("gprsBufferedCountValue", "0")), m_sent(named<QLabel>("gprsSentCountValue", "0")),
      m_chartHolder(new QWidget), m_restart(new QSpinBox),
      m_tcpStatistics(named<QCheckBox>("TntCheckBox40", "Show TCP statistics"))
{
    // SIM PIN: at most 8 digits, hidden while typed.
    m_simPin->setObjectName(QStringLiteral("TntEdit1"));
    m_simPin->setEchoMode(QLineEdit::Password);
    m_simPin->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_simPin));
    m_simPin->setMaximumWidth(110);
    // Auto-fill lets the group's Window colour, which showSimPin sets for a wrong PIN, paint its
    // background.
    m_simPinGroup->setAutoFillBackground(true);
    QFont bold = m_wrongPin->font();
    bold.setBold(true);
    m_wrongPin->setFont(bold);
    m_wrongPin->hide();
    auto* sim = new QHBoxLayout(m_simPinGroup);
    sim->addWidget(m_useSimPin);
    sim->addWidget(m_simPin);
    sim->addWidget(m_wrongPin);
    sim->addStretch(1);
    connect(m_useSimPin, &QCheckBox::toggled, this, &ModemPage::showSimPin);

    // Modem restart: shown, not editable.
    m_restart->setObjectName(QStringLiteral("SpinEdit40"));
    m_restart->setRange(1, 8);
    m_restart->setReadOnly(true);
    m_restart->setButtonSymbols(QAbstractSpinBox::NoButtons);
    auto* restart = new QHBoxLayout;
    restart->addWidget(named<QLabel>("modemRestartLabel", "Modem restart every (hour):"));
    restart->addWidget(m_restart);
    restart->addStretch(1);

    contentLayout()->addWidget(m_simPinGroup);
    contentLayout()->addWidget(buildGprsGroup());
    contentLayout()->addLayout(restart);
    contentLayout()->addWidget(m_tcpStatistics);
    contentLayout()->addStretch(1);
}

QWidget* ModemPage::buildGprsGroup()
{
    QGroupBox* group = named<QGroupBox>("gprsGroup", "GPRS Communication");
    auto* lights = new QGridLayout;
    int index = 0;
    for (const LightCopy& copy : LightCopies) {
        auto* led = new Led;
        led->setObjectName(QString::fromLatin1(copy.name));
        led->setText(QString::fromLatin1(copy.caption));
        // Four lights per column: light i goes to row i % 4 and column i / 4, so the seven lights
        // fill two columns, with index 4 at row 0, column 1.
        lights->addWidget(led, index % 4, index / 4);
        m_lights << led;
        ++index;
    }
    // The empty column 2 takes the spare width, keeping the two light columns packed to the left.
    lights->setColumnStretch(2, 1);

    auto* counters = new QGridLayout;
    counters->addWidget(named<QLabel>("gprsSignalLabel", "GSM signal"), 0, 0);
    counters->addWidget(m_signal, 0, 1);
    counters->addWidget(named<QLabel>("gprsBufferedCountLabel", "Buffer message count:"), 1, 0);
    counters->addWidget(m_buffered, 1, 1);
    counters->addWidget(named<QLabel>("gprsSentCountLabel", "Sent message count:"), 2, 0);
    counters->addWidget(m_sent, 2, 1);
    counters->setColumnStretch(2, 1);

    // The chart is made when the page is first shown: the chart module's start-up would otherwise delay
    // every start of the window.
    m_chartHolder->setObjectName(QStringLiteral("signalHistoryChartHolder"));
    m_chartHolder->setMinimumHeight(150);
    // The holder's layout exists from the start, so makeChart can later add the view to it.
    new QVBoxLayout(m_chartHolder);
    m_chartHolder->layout()->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QVBoxLayout(group);
    layout->addLayout(lights);
    layout->addLayout(counters);
    layout->addWidget(named<QLabel>("signalHistoryLabel", "GSM signal of the last 10 minutes:"));
    layout->addWidget(m_chartHolder);
    return group;
}

void ModemPage::attach(const PageContext& context)
{
    ConfigPage::attach(context);
    // Without a model nothing is bound and no signals are connected.
    if (!context.model)
        return;
    m_binder = new ItemBinder(context.model, this);
    m_binder->bind(m_useSimPin, ConfigItem::SimPinOn);
    m_binder->bind(m_simPin, ConfigItem::SimPin);
    m_binder->bind(m_restart, ConfigItem::ModemRestartPeriod);
    m_binder->bind(m_tcpStatistics, ConfigItem::TcpStatistics);
    // The wrong-PIN flag has no widget of its own, so its changes, and those of SimPinOn, redraw
    // the PIN group here.
    connect(context.model, &config::ConfigModel::itemChanged, this, [this](ConfigItem item) {
        if (item == ConfigItem::SimPinOn || item == ConfigItem::SimPinWrong)
            showSimPin();
    });
    connect(context.model, &config::ConfigModel::updateFinished, this, &ModemPage::showSimPin);
    showSimPin();
    if (context.controller)
        connect(context.controller->monitor(), &loader::MonitorState::stateApplied, this, &ModemPage::copyMonitorState);
}

void ModemPage::applyLanguage()
{
    // Does nothing before attach has made the binder.
    if (m_binder)
        m_binder->refresh();
}

void ModemPage::pageEntered()
{
    // The chart is made once, on the first entry; the history is redrawn at every entry.
    if (!m_chart)
        makeChart();
    showHistory();
}

void ModemPage::showSimPin()
{
    const config::ConfigModel* model = context().model;
    const bool on = m_useSimPin->isChecked();
    m_simPin->setReadOnly(!on);
    QPalette edit = m_simPin->palette();
    // An unused PIN is read-only on a grey base; an enabled one gets the application's base colour
    // for line edits back.
    edit.setColor(QPalette::Base, on ? QApplication::palette(m_simPin).color(QPalette::Base) : QColor(LockedPinColor));
    m_simPin->setPalette(edit);

    // Without a model the wrong-PIN mark stays hidden and the group keeps the normal window
    // colour.
    const bool wrong = model && model->flag(ConfigItem::SimPinWrong);
    m_wrongPin->setVisible(wrong);
    QPalette group = m_simPinGroup->palette();
    group.setColor(QPalette::Window,
                   wrong ? QColor(WrongPinColor) : QApplication::palette(m_simPinGroup).color(QPalette::Window));
    m_simPinGroup->setPalette(group);
}

// Runs at each monitor state. It copies lights and counters every time, but redraws the chart only
// once the chart exists, while the page is visible, and when it was never drawn or was drawn at
// least ChartRedrawMs ago.
void ModemPage::copyMonitorState()
{
    // A controller exists here, since attach connects this slot only when the context has one.
    const loader::MonitorState* state = context().controller->monitor();
    for (qsizetype i = 0; i < m_lights.size(); ++i) {
        const LightCopy& copy = LightCopies[i];
        m_lights[i]->setLit(state->light(QString::fromLatin1(copy.group), QString::fromLatin1(copy.source)));
    }
    m_signal->setValue(state->signalLevel());
    m_buffered->setText(QString::number(state->outBufMessCount()));
    m_sent->setText(QString::number(state->sentCounter()));
    if (m_series && isVisible() && (!m_lastDrawn.isValid() || m_lastDrawn.elapsed() >= ChartRedrawMs))
        showHistory();
}

QList<QPointF> ModemPage::chartPoints() const
{
    // Empty before the chart has been made.
    return m_series ? m_series->points() : QList<QPointF>();
}

// The signal level of the last ten minutes, newest on the right.
void ModemPage::makeChart()
{
    m_chartView = new QChartView;
    m_chart = new QChart;
    m_series = new QLineSeries;
    m_series->setName(QString());
    m_chart->addSeries(m_series);
    m_chart->legend()->hide();
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    m_chart->setBackgroundRoundness(0);
    auto* x = new QValueAxis;
    // x runs from minus the window in minutes to 0, so older samples sit further left.
    x->setRange(-WindowMinutes, 0);
    x->setTickCount(WindowMinutes + 1);
    x->setLabelFormat(QStringLiteral("%d"));
    auto* y = new QValueAxis;
    y->setRange(0, SignalBar::MaxLevel);
    y->setTickCount(4);
    y->setLabelFormat(QStringLiteral("%d"));
    m_chart->addAxis(x, Qt::AlignBottom);
    m_chart->addAxis(y, Qt::AlignLeft);
    m_series->attachAxis(x);
    m_series->attachAxis(y);
    m_chartView->setObjectName(QStringLiteral("signalHistoryChart"));
    // The view starts with a chart of its own; taking ours releases that one to us.
    QChart* initial = m_chartView->chart();
    m_chartView->setChart(m_chart);
    delete initial;
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumHeight(150);
    m_chartHolder->layout()->addWidget(m_chartView);
}

// Maps each sample to its age in minutes before the monitor's clock, negated: a sample 90000 ms
// old is drawn at x = -1.5. Samples older than the window are left out, and a sample exactly
// WindowMs old is kept. Drawing restarts m_lastDrawn, which limits the redraw rate in
// copyMonitorState.
void ModemPage::showHistory()
{
    if (!context().controller || !m_series)
        return;
    const loader::MonitorState* state = context().controller->monitor();
    const qint64 now = state->clockMs();
    QList<QPointF> points;
    for (const loader::SignalSample& s : state->signalHistory().samples()) {
        const qint64 ago = now - s.atMs;
        if (ago <= loader::SignalHistory::WindowMs)
            points.append(QPointF(-double(ago) / MsPerMinute, s.level));
    }
    m_series->replace(points);
    m_lastDrawn.start();
}

} // namespace qel::ui

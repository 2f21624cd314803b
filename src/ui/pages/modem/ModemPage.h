#pragma once
// The GSM modem settings page (WPage7): the SIM PIN group (offered from the firmware that knows the SIM
// PIN, red while the SIM refuses the PIN), the GPRS state as copies of the monitoring lights, level bar and
// counters with the signal level of the last ten minutes, the modem restart period and "Show TCP
// statistics".

#include "ConfigPage.h"

#include <QElapsedTimer>
#include <QList>

class QChart;
class QChartView;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QProgressBar;
class QSpinBox;

namespace qel::ui {

class ItemBinder;
class Led;

class ModemPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit ModemPage(QWidget* parent = nullptr);

    void attach(const PageContext& context) override;
    void applyLanguage() override;
    void pageEntered() override;

    // The signal levels the chart shows (minutes before now, level), for checking by eye and in tests.
    QList<QPointF> chartPoints() const;

private:
    QWidget* buildGprsGroup();
    void showSimPin();
    // The copies follow the monitoring blocks only, so they keep their last state when the module goes.
    void copyMonitorState();
    void makeChart();
    void showHistory();

    ItemBinder* m_binder = nullptr;
    QGroupBox* m_simPinGroup;
    QCheckBox* m_useSimPin;
    QLineEdit* m_simPin;
    QLabel* m_wrongPin;
    QList<Led*> m_lights;
    QProgressBar* m_signal;
    QLabel* m_buffered;
    QLabel* m_sent;
    QWidget* m_chartHolder;
    QChartView* m_chartView = nullptr;
    QChart* m_chart = nullptr;
    QLineSeries* m_series = nullptr;
    QElapsedTimer m_lastDrawn; // the chart is redrawn twice a second at most
    QSpinBox* m_restart;
    QCheckBox* m_tcpStatistics;
};

} // namespace qel::ui

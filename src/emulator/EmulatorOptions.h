#pragma once
// What a simulated module is when it is switched on.

#include <QByteArray>
#include <QList>
#include <QString>

namespace qel::emu {

// The work mode the module is switched on in, as its control word (QEL2CR) holds it.
enum class EmulatedWorkMode { Communicator, AdvancedCommunicator, Magellan };

struct EmulatorOptions
{
    QString product = QStringLiteral("QEL4M v.4005");
    QString serial = QStringLiteral("QEL000001");
    // Non-empty: the module demands this password (command 0x42) before it can be configured.
    QByteArray usbPassword;
    // Non-empty: the GPRS settings are locked until command 0x42 brings this password.
    QByteArray lockPassword;
    EmulatedWorkMode workMode = EmulatedWorkMode::Communicator;
    // Time the module stays Busy after taking an output report.
    int turnaroundMs = 1;
    // Period of the monitoring blocks; 0 sends none.
    int monitoringPeriodMs = 0;
    // Response sequence number shown before the first answer.
    quint8 initialSequence = 0;
    // An installation already in the module: set command bodies (command byte first) that it took before it
    // is switched on, stored over the factory values as its set command handler stores them. The passwords
    // and the work mode above still decide what it enforces.
    QList<QByteArray> installedSetCommands;
};

} // namespace qel::emu

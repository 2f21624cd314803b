#pragma once
// A small scripted module for the link's tests: records every output report with its time, lets the
// test push input reports, and can answer read requests by itself (optionally from its own thread after
// a turnaround, like a real device).

#include "protocol/VirtualHidDevice.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <functional>

class ScriptedDevice : public qel::protocol::VirtualHidDevice
{
public:
    explicit ScriptedDevice(QString product = "QEL4M v.4005", QString serial = "SN0001", quint16 vendorId = 0x6B72,
                            quint16 productId = 0x4756);
    ~ScriptedDevice() override;

    quint16 vendorId() const override { return m_vendorId; }
    quint16 productId() const override { return m_productId; }
    QString productString() const override { return m_product; }
    QString serialString() const override { return m_serial; }
    void setSinks(InputSink input, RemovalSink removal) override;
    bool writeOutputReport(const QByteArray& report) override;

    // Test side. Input reports are handed to the sink from the calling thread.
    void sendInput(const QByteArray& body);
    void sendStatus(quint8 status) { sendInput(QByteArray(1, char(status))); }
    void removeItself();

    // Answers every read request with a report carrying Busy clear, the next sequence number and the
    // request's indexes as P[0] (and P[1] for item names); other output reports get a plain Busy-clear
    // report. Codes in `silentCodes` get no answer at all. With a thread, answers come from it after
    // `turnaroundMs`.
    void answerReads(bool on, int turnaroundMs = 0, bool ownThread = false);
    void setSilentCodes(QSet<quint8> codes);

    QList<QByteArray> written() const;
    QList<qint64> writeTimesNs() const;
    int writeCount() const;
    void clearWritten();

    // The answer body for one read request, as answerReads builds it.
    QByteArray answerFor(const QByteArray& report);

private:
    void respond(const QByteArray& report);

    QString m_product;
    QString m_serial;
    quint16 m_vendorId;
    quint16 m_productId;
    mutable QMutex m_mutex;
    InputSink m_input;
    RemovalSink m_removal;
    QList<QByteArray> m_written;
    QList<qint64> m_times;
    QElapsedTimer m_clock;
    bool m_answer = false;
    int m_turnaroundMs = 0;
    QSet<quint8> m_silent;
    int m_seq = 0;
    QThread m_thread;
    QObject* m_worker = nullptr;
};

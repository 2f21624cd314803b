#pragma once
// A link on an in-process bus with a ScriptedDevice, plus helpers to feed reports and wait.

#include "ScriptedDevice.h"
#include "SpinUntil.h"
#include "TQEL2.h"
#include "VirtualHidBus.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

class LinkFixture : public ::testing::Test
{
protected:
    explicit LinkFixture(QString product = "QEL4M v.4005") : m_device(std::move(product)) {}

    void SetUp() override
    {
        m_bus = new qel::VirtualHidBus(&m_device);
        m_link = std::make_unique<qel::TQEL2>(m_bus);
    }
    void TearDown() override { m_link.reset(); }

    // Runs the event loop until the link has taken the module and seen its first report.
    void connectModule(quint8 firstStatus = 0x00)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_link->isConnected(); }, 2000));
        feed(QByteArray(1, char(firstStatus)));
    }

    // Hands one input report to the link and lets it be processed.
    void feed(const QByteArray& body)
    {
        m_device.sendInput(body);
        QCoreApplication::processEvents();
    }

    // An answer body with the given sequence number, code and payload.
    static QByteArray answer(int seq, quint8 code, const QByteArray& payload = {})
    {
        QByteArray b(1, char(seq & 3));
        b.append(char(code));
        b.append(payload);
        b.append(63 - b.size(), '\0');
        return b;
    }

    // Written reports' command bytes (body[0], after the report ID).
    QList<quint8> commands() const
    {
        QList<quint8> out;
        for (const QByteArray& r : m_device.written())
            out.append(quint8(r[1]));
        return out;
    }

    ScriptedDevice m_device;
    qel::VirtualHidBus* m_bus = nullptr;
    std::unique_ptr<qel::TQEL2> m_link;
};

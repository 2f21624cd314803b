// qel-emulator as a separate process, spoken to over hid-socket with the link's codec.

#include "HidSocketMessage.h"
#include "SpinUntil.h"
#include "protocol/HidFraming.h"

#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using qel::HidSocketMessage;
using namespace qel::protocol;

namespace {

// One hid-socket client with the messages it received, in order.
class Client
{
public:
    // Blocks for at most 5 s; false means the emulator did not accept the connection in that time.
    bool connectTo(const QString& path)
    {
        socket.connectToServer(path);
        return socket.waitForConnected(5000);
    }

    QList<HidSocketMessage> messages()
    {
        // Bytes read are appended to m_buffer, which persists between calls, so whatever takeAll
        // leaves in it is tried again after the next read.
        m_buffer += socket.readAll();
        // Decoded messages accumulate, so each call returns the whole history since connecting,
        // the Arrive message included, and indexes into it stay valid between calls.
        m_received += HidSocketMessage::takeAll(m_buffer);
        return m_received;
    }

    bool waitForMessages(int n)
    {
        // n counts every message since connecting; on a fresh connection 2 means the Arrive
        // message and the first INPUT report.
        return spinUntil([&] { return messages().size() >= n; }, 5000);
    }

    // The INPUT after message `from` that ends the Busy time of a report written after it.
    std::optional<QByteArray> waitForIdleInput(qsizetype from)
    {
        // found is filled inside the predicate; it stays empty when the 5 s run out, which callers
        // see as no answer.
        std::optional<QByteArray> found;
        [[maybe_unused]] const bool arrived = spinUntil(
            [&] {
                // Taken (Busy), then Busy clear again.
                const QList<HidSocketMessage> all = messages();
                // Only a Busy report at or after `from` arms the search, so an idle INPUT already
                // pending before the write is never taken for the answer. Example: from = 2 with
                // Arrive, Input(clear), Input(Busy), Input(clear) yields the report at index 3; if
                // only Input(clear) follows `from`, nothing is found.
                bool taken = false;
                for (qsizetype i = from; i < all.size(); ++i) {
                    if (all[i].type() != HidSocketMessage::Type::Input)
                        continue;
                    // Byte 0 of an INPUT report is the status byte that carries Busy.
                    if (quint8(all[i].report().at(0)) & Status::Busy) {
                        taken = true;
                    } else if (taken) {
                        found = all[i].report();
                        return true;
                    }
                }
                return false;
            },
            5000);
        return found;
    }

    std::optional<QByteArray> exchange(const QByteArray& body)
    {
        // The count is taken before writing, so only messages that follow this request are
        // scanned.
        const qsizetype from = messages().size();
        // The body starts at offset 1; byte 0 stays zero, the report ID the emulator accepts (a
        // non-zero one is refused in WrongSizedReportsAreRejected).
        QByteArray report(OutputReportSize, '\0');
        report.replace(1, body.size(), body);
        socket.write(HidSocketMessage::output(report).encode());
        socket.flush();
        return waitForIdleInput(from);
    }

    // Public so tests can disconnect or write raw bytes that bypass HidSocketMessage.
    QLocalSocket socket;

private:
    QByteArray m_buffer;
    QList<HidSocketMessage> m_received;
};

// Pads with spaces to width and never truncates: padded("pw1", 16) is "pw1" followed by 13 spaces.
QByteArray padded(const char* text, int width)
{
    return QByteArray(text).leftJustified(width, ' ');
}

} // namespace

class EmulatorProcess : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    bool start(const QStringList& extra);

    // Holds the socket file, so each test gets its own path, removed with the fixture.
    QTemporaryDir m_dir;
    QString m_path;
    QProcess m_process;
};

// Returns true only once the emulator has printed "listening", so a client may connect right
// after.
bool EmulatorProcess::start(const QStringList& extra)
{
    m_path = m_dir.filePath(QStringLiteral("module.sock"));
    m_process.start(
        QStringLiteral(QEL_EMULATOR_BINARY),
        QStringList{QStringLiteral("--listen"), m_path, QStringLiteral("--monitoring"), QStringLiteral("0")} + extra);
    if (!m_process.waitForStarted(5000))
        return false;
    return spinUntil(
        [&] {
            // waitForReadyRead pulls output into QProcess's buffer and peek leaves it there, so
            // text that arrived in earlier rounds is searched again each time.
            m_process.waitForReadyRead(50);
            return m_process.peek(4096).contains("listening");
        },
        5000);
}

void EmulatorProcess::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
}

void EmulatorProcess::TearDown()
{
    // Only a process that start() launched and that still runs is stopped; it must then exit with
    // code 0.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        ASSERT_TRUE(m_process.waitForFinished(5000));
        ASSERT_EQ(m_process.exitCode(), 0);
    }
}

TEST_F(EmulatorProcess, AnnouncesTheModuleAndAnswers)
{
    // The product string carries firmware 2030, whose walk ends at 0x9C (see
    // WalkLimitFollowsFirmware).
    ASSERT_TRUE(start({QStringLiteral("--product"), QStringLiteral("QEL5 v.2030"), QStringLiteral("--serial"),
                       QStringLiteral("SN-42")}));
    Client client;
    ASSERT_TRUE(client.connectTo(m_path));
    // A new client first gets Arrive with the device description, then one INPUT report with the
    // current status.
    ASSERT_TRUE(client.waitForMessages(2));
    const QList<HidSocketMessage> first = client.messages();
    ASSERT_EQ(first[0].type(), HidSocketMessage::Type::Arrive);
    ASSERT_EQ(first[0].device().vendorId, VendorId);
    ASSERT_EQ(first[0].device().productId, ProductId);
    ASSERT_EQ(first[0].device().productString, QStringLiteral("QEL5 v.2030"));
    ASSERT_EQ(first[0].device().serialString, QStringLiteral("SN-42"));
    ASSERT_EQ(first[1].type(), HidSocketMessage::Type::Input);
    ASSERT_EQ(first[1].report().size(), ReportBodySize);

    // Set command 0x01, the APN, padded to 51 bytes: the command byte plus a 50-byte text field,
    // read back below as code 0x81.
    ASSERT_TRUE(client
                    .exchange(QByteArray("\x01"
                                         "net.example")
                                  .leftJustified(51, ' '))
                    .has_value());
    const auto answer = client.exchange(QByteArray("\x81\x00\x00", 3));
    ASSERT_TRUE(answer.has_value());
    ASSERT_EQ(quint8(answer->at(ResponseCodeOffset)), quint8(0x81));
    ASSERT_EQ(answer->mid(ResponsePayloadOffset, 50), padded("net.example", 50));
    // Firmware 2030 ends its items at 0x9C.
    const auto beyond = client.exchange(QByteArray("\x9D\x00\x00", 3));
    ASSERT_TRUE(beyond.has_value());
    // No answer, so the sequence bits stay where the 0x81 answer left them; exchange still returns
    // because Busy cleared.
    ASSERT_EQ(quint8(beyond->at(0)) & Status::SequenceMask, quint8(answer->at(0)) & Status::SequenceMask);
}

TEST_F(EmulatorProcess, PasswordIsDemandedAgainOnEveryConnection)
{
    ASSERT_TRUE(start({QStringLiteral("--password"), QStringLiteral("pw1")}));
    // Both rounds talk to the same process, so the second checks that the password given in the
    // first is not remembered.
    for (int round = 0; round < 2; ++round) {
        Client client;
        ASSERT_TRUE(client.connectTo(m_path));
        ASSERT_TRUE(client.waitForMessages(2));
        ASSERT_TRUE(quint8(client.messages()[1].report().at(0)) & Status::PasswordRequired);
        // Command 0x42 followed by the password padded with spaces to 16 bytes.
        const auto wrong = client.exchange(QByteArray("\x42") + padded("pw2", 16));
        ASSERT_TRUE(wrong.has_value());
        ASSERT_TRUE(quint8(wrong->at(0)) & Status::PasswordRequired);
        const auto right = client.exchange(QByteArray("\x42") + padded("pw1", 16));
        ASSERT_TRUE(right.has_value());
        ASSERT_TRUE(!(quint8(right->at(0)) & Status::PasswordRequired));
        client.socket.disconnectFromServer();
    }
}

TEST_F(EmulatorProcess, SecondClientWaitsUntilTheFirstLeaves)
{
    ASSERT_TRUE(start({}));
    Client first;
    ASSERT_TRUE(first.connectTo(m_path));
    ASSERT_TRUE(first.waitForMessages(2));
    Client second;
    ASSERT_TRUE(second.connectTo(m_path));
    // The first one is still served; the second hears nothing meanwhile.
    ASSERT_TRUE(first.exchange(QByteArray("\x80\x00\x00", 3)).has_value());
    // Checked after the first client's whole exchange, so the emulator had time to send the second
    // anything it would.
    ASSERT_TRUE(second.messages().isEmpty());

    first.socket.disconnectFromServer();
    // Only once the first client leaves does the second get its Arrive and first INPUT.
    ASSERT_TRUE(second.waitForMessages(2));
    ASSERT_EQ(second.messages().first().type(), HidSocketMessage::Type::Arrive);
    ASSERT_TRUE(second.exchange(QByteArray("\x80\x00\x00", 3)).has_value());
}

TEST_F(EmulatorProcess, MalformedMessagesAreSkipped)
{
    ASSERT_TRUE(start({QStringLiteral("--lock"), QStringLiteral("lk")}));
    Client client;
    ASSERT_TRUE(client.connectTo(m_path));
    ASSERT_TRUE(client.waitForMessages(2));
    ASSERT_TRUE(quint8(client.messages()[1].report().at(0)) & Status::SettingsLocked);
    // An unknown type and an OUTPUT of the wrong length are skipped by their length.
    client.socket.write(QByteArray::fromHex("7F0003AABBCC"));
    client.socket.write(QByteArray::fromHex("0400020042"));
    // This exchange only works if both bad messages before it were skipped whole.
    const auto wrong = client.exchange(QByteArray("\x42") + padded("xx", 16));
    ASSERT_TRUE(wrong.has_value());
    // A wrong lock password raises Error beside SettingsLocked; the right one clears both.
    ASSERT_EQ(quint8(wrong->at(0)) & (Status::SettingsLocked | Status::Error), Status::SettingsLocked | Status::Error);
    const auto right = client.exchange(QByteArray("\x42") + padded("lk", 16));
    ASSERT_TRUE(right.has_value());
    ASSERT_EQ(quint8(right->at(0)) & (Status::SettingsLocked | Status::Error), 0);
}

TEST_F(EmulatorProcess, BadArgumentsAreUsageErrors)
{
    // The fixture's process is never started here, so TearDown has nothing to stop.
    QProcess process;
    // Exit code 1 marks a usage error; here --listen is missing and the message names it.
    process.start(QStringLiteral(QEL_EMULATOR_BINARY), {QStringLiteral("--product"), QStringLiteral("x")});
    ASSERT_TRUE(process.waitForFinished(5000));
    ASSERT_EQ(process.exitCode(), 1);
    ASSERT_TRUE(process.readAllStandardError().contains("--listen"));

    // A non-numeric turnaround is a usage error too.
    process.start(QStringLiteral(QEL_EMULATOR_BINARY), {QStringLiteral("--listen"), m_dir.filePath(QStringLiteral("s")),
                                                        QStringLiteral("--turnaround"), QStringLiteral("soon")});
    ASSERT_TRUE(process.waitForFinished(5000));
    ASSERT_EQ(process.exitCode(), 1);

    process.start(QStringLiteral(QEL_EMULATOR_BINARY), {QStringLiteral("--listen"), m_dir.filePath(QStringLiteral("s")),
                                                        QStringLiteral("--work-mode"), QStringLiteral("alarm")});
    ASSERT_TRUE(process.waitForFinished(5000));
    ASSERT_EQ(process.exitCode(), 1);
    ASSERT_TRUE(process.readAllStandardError().contains("--work-mode"));

    process.start(QStringLiteral(QEL_EMULATOR_BINARY),
                  {QStringLiteral("--listen"), m_dir.filePath(QStringLiteral("s")),
                   QStringLiteral("--repeat-previous-answer"), QStringLiteral("-2")});
    ASSERT_TRUE(process.waitForFinished(5000));
    ASSERT_EQ(process.exitCode(), 1);
    ASSERT_TRUE(process.readAllStandardError().contains("--repeat-previous-answer"));

    // A path in a directory that does not exist fails later, with exit code 2 and "cannot listen"
    // instead of a usage error.
    process.start(QStringLiteral(QEL_EMULATOR_BINARY),
                  {QStringLiteral("--listen"), QStringLiteral("/nonexistent-dir/x/module.sock")});
    ASSERT_TRUE(process.waitForFinished(5000));
    ASSERT_EQ(process.exitCode(), 2);
    ASSERT_TRUE(process.readAllStandardError().contains("cannot listen"));
}

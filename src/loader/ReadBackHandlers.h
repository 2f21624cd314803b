#pragma once
// Stores every item the module reports into the configuration model: one handler per data event of the
// link (33 of the 37; connect, disconnect and the two monitoring events belong to the controller and the
// monitor). Names and SMS texts are mapped back from the module's alphabet; every other text is stored as
// received. An answer whose index lies outside its array is dropped.

#include "ConfigModel.h"
#include "LoaderText.h"
#include "protocol/Channel.h"

#include <QByteArray>
#include <QHash>
#include <QObject>

namespace qel {
class TQEL2;
}
namespace qel::config {
class UserFlagPanel;
}

namespace qel::loader {

class ReadBackHandlers : public QObject
{
    Q_OBJECT
public:
    // The flag panel shows user 0 once the user numbers are in.
    ReadBackHandlers(config::ConfigModel* model, config::UserFlagPanel* panel, LoaderText text,
                     QObject* parent = nullptr);

    // Binds the handlers to the link's events (direct connections).
    void bind(TQEL2* link);

    // The status bar's modem data field.
    QByteArray modemData() const { return m_modemData; }
    void clearModemData();
    // Answers with an index outside their array, dropped since construction.
    int droppedAnswers() const { return m_dropped; }

    // The handlers, callable without a link (firmware version: the model's).
    void connectionString(protocol::Channel channel, const QByteArray& text);
    void plainText(config::ConfigItem item, const QByteArray& text);
    void tcpcr(quint32 word);
    void reserveAccount(int idx, const QByteArray& text);
    void qel2cr(quint32 word);
    void phoneNumber(quint8 idx, quint8 cr, const QByteArray& number);
    void smsPstnCr(quint32 word);
    void smsPhrase(quint8 idx, const QByteArray& phrase);
    void helpText(quint8 idx, const QByteArray& piece);
    void inputSetting(quint8 idx, quint8 cr, quint8 violations, quint8 sensitivity, quint16 noSenseInterval,
                      const QByteArray& cid);
    void itemName(quint8 fdnr, quint8 idx, const QByteArray& name);
    void pgmPhoneNumber(quint8 idx, quint8 cr, const QByteArray& number);
    void outputSetting(quint8 idx, quint8 cr, quint16 impLength);
    void inputSmsText(int idx, const QByteArray& text);
    void accessPin(quint32 word);
    void smsBackupPhoneNumber(quint8 idx, const QByteArray& number);
    void additionalSmsText(int idx, const QByteArray& text);
    void modemDataArrived(const QByteArray& text);
    void heartbeatEventId(quint16 word);
    void phoneNumberAdditionalCr(quint8 idx, quint8 cr);
    void aesKey(quint8 idx, const QByteArray& key);
    void zoneVoiceIndex(const QByteArray& block);
    void kissOff(quint16 word);
    void alarmSettings(const QByteArray& block);
    void voiceLanguageName(const QByteArray& text);

signals:
    void modemDataChanged(const QByteArray& text);
    // The fourth output arrived: the output panels are re-run 100 ms later.
    void lastOutputArrived();
    // The last PGM name arrived: the five name grids are refreshed.
    void nameGridsRefresh();
    // The last PGM number arrived: the PGM grid shows entry 0.
    void pgmGridRefresh();

private slots:
    // The answer of a plain text item, stored into the item its signal stands for.
    void takeText(const QByteArray& text);

private:
    bool accept(bool inRange);

    config::ConfigModel* m_model;
    config::UserFlagPanel* m_panel;
    LoaderText m_text;
    QHash<int, config::ConfigItem> m_textItems; // signal index -> item
    QByteArray m_modemData;
    int m_dropped = 0;
};

} // namespace qel::loader

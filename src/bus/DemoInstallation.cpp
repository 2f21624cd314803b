/*
 * Fills a ConfigModel with a complete demonstration installation in communicator mode. It covers
 * users with phone numbers and notification flags, named zones and partitions, inputs, outputs
 * with call-control numbers, zone voice phrases, two reporting channels, the APN, heartbeat
 * settings and PINs. Every text exists in English, Lithuanian and Russian. apply() picks the
 * column from the language name and passes each text through the caller's encode function. Phone
 * numbers switch between the Lithuanian and Russian sets, and English uses the Lithuanian set. The
 * tables are constant; applyInputs and applyOutputs read, change and write back one model record
 * per input or output.
 */
#include "DemoInstallation.h"

#include "CidDescriptionFile.h"
#include "ConfigModel.h"
#include "InputEditing.h"
#include "OutputEditing.h"
#include "RecordCodecs.h"

#include <array>

namespace qel::DemoInstallation {

using namespace qel::config;
using I = ConfigItem;

namespace {

// One text in the three languages: English, Lithuanian, Russian.
using Text = std::array<const char*, 3>;

// The phone numbers are fictional: +370 600 00xxx in Lithuania, +7 900 000 0xxx in Russia.
struct User
{
    // Indexed by the language column: 0 is English, 1 is Lithuanian and 2 is Russian.
    Text name;
    const char* lithuanianNumber;
    const char* russianNumber;
    UserFlags flags;
};

// Returns UserFlags with each listed member set true and smartphoneApp set to the given value;
// everything else keeps its default. For example, flags({&UserFlags::alarmSms}) sets only
// alarmSms, with smartphoneApp 0.
UserFlags flags(std::initializer_list<bool UserFlags::*> on, int smartphoneApp = 0)
{
    UserFlags f;
    for (bool UserFlags::*flag : on)
        f.*flag = true;
    f.smartphoneApp = smartphoneApp;
    return f;
}

const std::array<User, 4> Users{{
    {{"Jonas", "Jonas", "Андрей"},
     "37060000101",
     "79000000101",
     flags({&UserFlags::armingSms, &UserFlags::disarmingSms, &UserFlags::callOnAlarm, &UserFlags::alarmSms,
            &UserFlags::troubleSms, &UserFlags::pushNotifications},
           1)},
    {{"Ona", "Ona", "Ольга"},
     "37060000102",
     "79000000102",
     flags({&UserFlags::callOnAlarm, &UserFlags::alarmSms, &UserFlags::pgmStateReports}, 2)},
    {{"Tomas", "Tomas", "Игорь"}, "37060000103", "79000000103", flags({&UserFlags::alarmSms})},
    {{"Service", "Servisas", "Сервис"},
     "37060000104",
     "79000000104",
     flags({&UserFlags::troubleSms, &UserFlags::periodicSmsTest})},
}};

const std::array<Text, 8> Zones{{
    {"Front door", "Lauko durys", "Входная дверь"},
    {"Hall motion", "Koridorius", "Коридор ИК"},
    {"Living room", "Svetainė", "Гостиная"},
    {"Kitchen smoke", "Virtuvės dūmai", "Дым кухня"},
    {"Garage door", "Garažo vartai", "Ворота гаража"},
    {"Basement water", "Rūsio vanduo", "Вода подвал"},
    {"Panic button", "Pavojaus mygt.", "Тревожная кнопка"},
    {"Window 2nd fl.", "Langas 2 a.", "Окно 2 этаж"},
}};

const std::array<Text, 2> Partitions{{
    {"House", "Namas", "Дом"},
    {"Garage", "Garažas", "Гараж"},
}};

// Contact ID inputs report their event with a zone of Zones; the others send their SMS text.
struct Input
{
    const char* cidCode; // nullptr: the input sends an SMS
    // applyInputs stores it as a row by subtracting the zone slot's offset.
    int zone;            // counted from 1
    Text smsText;
    bool normallyClosed;
    bool restore;
    int sensitivityMs;
    int noReactionSeconds;
};

// Entry i configures the model's input i, in order.
const std::array<Input, ConfigModel::InputCount> Inputs{{
    {"1134", 1, {}, true, true, 400, 0},
    {"1132", 2, {}, true, true, 400, 0},
    {"1111", 4, {}, false, true, 800, 0},
    {nullptr, 5, {"Garage door open", "Atidaryti vartai", "Открыты ворота"}, true, true, 1000, 300},
    {"1120", 7, {}, false, false, 400, 0},
    {nullptr, 6, {"Water in basement", "Vanduo rūsyje", "Вода в подвале"}, false, true, 2000, 600},
}};

struct Output
{
    Text name;
    OutputFlags flags;
    int durationSeconds;
};

// The communicator arms and disarms the alarm panel through its key-switch zone; the others are switched by
// phone.
const std::array<Output, ConfigModel::OutputCount> Outputs{{
    {{"Arm panel", "Įjungti apsaugą", "Постановка"}, {1, true, false, false}, 2},
    {{"Disarm panel", "Išjungti apsaugą", "Снятие"}, {2, true, false, false}, 2},
    {{"Gate", "Vartai", "Ворота"}, {0, true, false, false}, 3},
    {{"Heating", "Šildymas", "Отопление"}, {0, false, false, false}, 1},
}};

// Numbers that open the gate (output 3) or switch the heating (output 4) with a call.
struct OutputControl
{
    const char* lithuanianNumber;
    const char* russianNumber;
    // One flag per output, in output order; for example, {false, false, true, false} selects
    // output 3.
    PgmOutputs outputs;
};

// Written after the user numbers, at phone entries UserNumberCount + 0, 1 and 2. The third entry
// reuses the first user's numbers, so that user can also switch the heating.
const std::array<OutputControl, 3> OutputControls{{
    {"37060000201", "79000000201", {false, false, true, false}},
    {"37060000202", "79000000202", {false, false, true, false}},
    {"37060000101", "79000000101", {false, false, false, true}},
}};

// Voice phrases a zone's alarm call says (numbers of the voice phrase list).
struct ZoneVoice
{
    int zone; // counted from 1
    // Written to voice slots 0 and 1 in this order.
    std::array<int, 2> phrases;
};

const std::array<ZoneVoice, 6> ZoneVoices{{
    {1, {729, 702}}, // entrance, door
    {2, {709, 721}}, // hall, motion
    {4, {704, 714}}, // kitchen, smoke
    {5, {705, 712}}, // garage, gate
    {6, {706, 716}}, // basement, water
    {7, {718, 719}}, // panic, alarm
}};

const Text OwnerName{"Jonaitis house", "Jonaičių namai", "Дом Ивановых"};
const std::array<const char*, 3> Apn{"omnitel", "omnitel", "internet.mts.ru"};
// The operators' public APN user names, which are their passwords as well.
const std::array<const char*, 3> ApnUser{"omni", "omni", "mts"};

// For each input, sets the function, wiring, restore and timing first. A Contact ID input then has
// its event selected by code from the model's event table and its zone slot set. An SMS input
// instead gets its encoded text in the input record.
void applyInputs(ConfigModel& model, const std::function<QByteArray(const QString&)>& encode, int column)
{
    const QList<CidDescription>& events = model.cidDescriptions();
    for (int i = 0; i < ConfigModel::InputCount; ++i) {
        const Input& in = Inputs.at(i);
        InputState state = model.inputState(i);
        state.flags.function = in.cidCode ? InputEditing::SendCid : InputEditing::SendSms;
        state.flags.normallyClosed = in.normallyClosed;
        state.flags.restore = in.restore;
        state.sensitivityMs = in.sensitivityMs;
        state.noReactionSeconds = in.noReactionSeconds;
        model.setInputState(i, state);
        if (in.cidCode) {
            // selectInputEvent changes the input's state inside the model, so the state is read
            // again before the zone is set; writing the older copy back would undo the event
            // choice.
            InputEditing::selectInputEvent(model, i, int(CidDescriptionFile::indexOfCode(events, in.cidCode)));
            state = model.inputState(i);
            ElementSlot& zone = state.elements[1];
            // The stored row is the zone minus the slot's offset. For example, zone 4 with an
            // offset of 1 gives row 3.
            zone.row = in.zone - zone.offset;
            model.setInputState(i, state);
        } else {
            InputRecord record = model.inputRecord(i);
            record.smsText = encode(QString::fromUtf8(in.smsText.at(column)));
            model.setInputRecord(i, record);
        }
    }
}

// Sets each output's flags, duration and encoded name, then writes the call-control numbers after
// the user numbers.
void applyOutputs(ConfigModel& model, const std::function<QByteArray(const QString&)>& encode, int column)
{
    for (int o = 0; o < ConfigModel::OutputCount; ++o) {
        const Output& out = Outputs.at(o);
        OutputState state = model.outputState(o);
        state.flags = out.flags;
        state.durationSeconds = out.durationSeconds;
        model.setOutputState(o, state);
        OutputEditing::setOutputName(model, o, encode(QString::fromUtf8(out.name.at(column))));
    }
    for (int p = 0; p < int(OutputControls.size()); ++p) {
        const OutputControl& c = OutputControls.at(p);
        // The Russian column takes the Russian number and every other column the Lithuanian one.
        // The pgm output bits are encoded into the entry's second field, and the third field is 0.
        model.setPhoneEntry(ConfigModel::UserNumberCount + p, {column == 2 ? c.russianNumber : c.lithuanianNumber,
                                                               RecordCodecs::encodePgmOutputs(c.outputs), 0});
    }
}

} // namespace

void apply(ConfigModel& model, const QByteArray& language, const std::function<QByteArray(const QString&)>& encode)
{
    // Any other name, including "English" or an unknown one, selects column 0. For example,
    // "Russian" gives 2, and "Latvian" gives 0.
    const int column = language == "Lithuanian" ? 1 : language == "Russian" ? 2 : 0;
    const auto text = [&](const Text& t) { return encode(QString::fromUtf8(t.at(column))); };

    // The work mode is set first, before the users and inputs that the communicator mode uses.
    model.setNumber(I::WorkMode, Communicator);
    for (int u = 0; u < int(Users.size()); ++u) {
        const User& user = Users.at(u);
        const RecordCodecs::UserCr cr = RecordCodecs::encodeUserFlags(user.flags);
        // Users take phone entries 0 to 3; their flags are encoded into the main and additional CR
        // values of the entry.
        model.setPhoneEntry(u, {column == 2 ? user.russianNumber : user.lithuanianNumber, cr.cr, cr.addCr});
        model.setName(NameList::Users, u, text(user.name));
    }
    for (int z = 0; z < int(Zones.size()); ++z)
        model.setName(NameList::Zones, z, text(Zones.at(z)));
    for (int p = 0; p < int(Partitions.size()); ++p)
        model.setName(NameList::Partitions, p, text(Partitions.at(p)));
    applyInputs(model, encode, column);
    applyOutputs(model, encode, column);
    // Zones are counted from 1 here and from 0 in the model. For example, zone 7 writes to index
    // 6, slots 0 and 1.
    for (const ZoneVoice& voice : ZoneVoices) {
        for (int slot = 0; slot < int(voice.phrases.size()); ++slot)
            model.setZoneVoiceIndex(voice.zone - 1, slot, voice.phrases.at(slot));
    }

    // Channel 1 reports to the monitoring centre's receiver, channel 2 to its reserve receiver (documentation
    // addresses, RFC 5737).
    model.setNumber(I::Channel1Used, 1);
    // Channel 1 is set as used, with an address, port, protocol, account, encryption flag and key.
    model.setText(I::Channel1Address, "203.0.113.25");
    model.setText(I::Channel1Port, "10001");
    model.setNumber(I::Channel1Protocol, 1);
    model.setText(I::Channel1Account, "2751");
    model.setFlag(I::Channel1Encryption, true);
    model.setText(I::Channel1Key, "5A1F0C7E93B24D68A0E1C3F5B7D9E2A4");
    // Channel 2 gets only a mode, an address, a port, a protocol and the same account, with no
    // encryption settings.
    model.setNumber(I::Channel2Mode, 2);
    model.setText(I::Channel2Address, "198.51.100.40");
    model.setText(I::Channel2Port, "10002");
    model.setNumber(I::Channel2Protocol, 1);
    model.setText(I::Channel2Account, "2751");
    // The APN texts are stored as they are, without passing through encode, chosen by the same
    // language column.
    model.setText(I::Apn, Apn.at(column));
    model.setText(I::ApnUserName, ApnUser.at(column));
    model.setText(I::ApnPassword, ApnUser.at(column));
    model.setFlag(I::HeartbeatCheck, true);
    model.setNumber(I::HeartbeatPeriod, 180);
    model.setFlag(I::HeartbeatEventIdOn, true);

    // The owner name passes through encode like the other display texts, while the PINs are stored
    // as plain digits.
    model.setText(I::OwnerName, text(OwnerName));
    model.setText(I::AccessPin, "4821");
    model.setFlag(I::SimPinOn, true);
    model.setText(I::SimPin, "4912");
    // Together with the PINs set above, this turns on the module's call restrictions for the demo
    // installation.
    model.setFlag(I::AnswerOnlyRegistered, true);
}

} // namespace qel::DemoInstallation

"""The readable name of every setting a template carries, by its template key, for make_setting_names.py and the
language file.

The window lists settings by these names in its changes list, verification, comparison and history, in its own
language; qelctl and the history files use the English ones. A numbered key ("PhoneNr3") has %1 where its
number, counted from 1, goes. Every template key of src/config/ModuleSettings.cpp has a name here (a test checks
it); the names are phrases of the language file, numbered from FIRST in this order."""

FIRST = 425

# (template key, (English, Lithuanian, Russian))
NAMES = [
    ("Language", ("language", "kalba", "язык")),
    ("Loader_Version", ("loader version", "programos versija", "версия программы")),
    ("ConnectionString1", ("channel 1 address", "1 kanalo adresas", "адрес канала 1")),
    ("ConnectionString2", ("channel 2 address", "2 kanalo adresas", "адрес канала 2")),
    ("APN", ("APN", "APN", "APN")),
    ("UserName", ("APN user name", "APN naudotojo vardas", "имя пользователя APN")),
    ("Password", ("APN password", "APN slaptažodis", "пароль APN")),
    ("USBPass", ("USB password", "USB slaptažodis", "пароль USB")),
    ("ReserveAccount1", ("channel 2 account", "2 kanalo objekto numeris", "номер объекта канала 2")),
    ("ReserveAccount2", ("channel 1 account", "1 kanalo objekto numeris", "номер объекта канала 1")),
    ("OwnerName", ("owner name", "savininko vardas", "имя владельца")),
    ("AccessPIN", ("access PIN", "prieigos PIN", "PIN-код доступа")),
    ("CR", ("channel flags", "kanalų požymiai", "флаги каналов")),
    ("QEL2CR", ("module flags", "modulio požymiai", "флаги модуля")),
    ("EncryptionKey1", ("channel 1 encryption key", "1 kanalo šifravimo raktas", "ключ шифрования канала 1")),
    ("EncryptionKey2", ("channel 2 encryption key", "2 kanalo šifravimo raktas", "ключ шифрования канала 2")),
    ("PnCR", ("user %1 flags", "%1 naudotojo požymiai", "флаги пользователя %1")),
    ("PnAddCR", ("user %1 additional flags", "%1 naudotojo papildomi požymiai",
                 "дополнительные флаги пользователя %1")),
    ("PhoneNr", ("user %1 number", "%1 naudotojo numeris", "номер пользователя %1")),
    ("SMSPSTNCR", ("SMS and PSTN flags", "SMS ir PSTN požymiai", "флаги SMS и PSTN")),
    ("InputSettingsCR", ("input %1 flags", "%1 įėjimo požymiai", "флаги входа %1")),
    ("Sensivity", ("input %1 sensitivity", "%1 įėjimo jautrumas", "чувствительность входа %1")),
    ("Violations", ("input %1 violations", "%1 įėjimo pažeidimai", "нарушения входа %1")),
    ("NoSenseInterval", ("input %1 no-sense interval", "%1 įėjimo nereagavimo laikas",
                         "время без реакции входа %1")),
    ("CID", ("input %1 CID event", "%1 įėjimo CID įvykis", "событие CID входа %1")),
    ("InputSMSPhrase", ("input %1 SMS text", "%1 įėjimo SMS tekstas", "текст SMS входа %1")),
    ("OutputSettingsCR", ("output %1 flags", "%1 išėjimo požymiai", "флаги выхода %1")),
    ("ImpLength", ("output %1 pulse length", "%1 išėjimo impulso trukmė", "длительность импульса выхода %1")),
    ("AdditionalSMS0", ("additional SMS text 1", "1 papildomas SMS tekstas", "дополнительный текст SMS 1")),
    ("AdditionalSMS1", ("additional SMS text 2", "2 papildomas SMS tekstas", "дополнительный текст SMS 2")),
    ("PGMPnCR", ("output-control number %1 flags", "%1 išėjimų valdymo numerio požymiai",
                 "флаги номера управления выходами %1")),
    ("PGMPhonenumber", ("output-control number %1", "%1 išėjimų valdymo numeris", "номер управления выходами %1")),
    ("Zone", ("zone %1 name", "%1 zonos pavadinimas", "название зоны %1")),
    ("User", ("user %1 name", "%1 naudotojo vardas", "имя пользователя %1")),
    ("Module", ("module %1 name", "%1 modulio pavadinimas", "название модуля %1")),
    ("Pgm", ("output-control %1 name", "%1 PGM išėjimo pavadinimas", "название выхода PGM %1")),
    ("Partition", ("partition %1 name", "%1 srities pavadinimas", "название раздела %1")),
    ("SMSPhrase", ("SMS phrase %1", "%1 SMS frazė", "фраза SMS %1")),
    ("Help_Text", ("help text", "pagalbos tekstas", "текст справки")),
    ("HeartBeat_Event_ID_CB", ("heartbeat event on", "HeartBeat įvykis įjungtas", "событие HeartBeat включено")),
    ("HeartBeat_Event_ID", ("heartbeat event", "HeartBeat įvykio kodas", "код события HeartBeat")),
    ("WorkMode", ("work mode", "darbo režimas", "режим работы")),
    ("SIM_PIN_CB", ("use SIM PIN", "naudoti SIM PIN", "использовать PIN-код SIM")),
    ("SIM_PIN", ("SIM PIN", "SIM PIN", "PIN-код SIM")),
    ("Limited_Trouble_SMS", ("limited trouble SMS", "riboti SMS apie gedimus", "ограничение SMS о неисправностях")),
    ("KISS_OFF", ("kiss-off time", "patvirtinimo (kiss-off) laikas", "время квитирования (kiss-off)")),
    ("ZoneVoiceData", ("zone %1 voice phrases", "%1 zonos balso frazės", "голосовые фразы зоны %1")),
    ("AS_every_event", ("alarm on every event", "signalizacija dėl kiekvieno įvykio",
                        "тревога по каждому событию")),
    ("AS_event_log", ("alarm event log period", "signalizacijos įvykių žurnalo laikotarpis",
                      "период журнала событий сигнализации")),
    ("AS_motion_detection", ("alarm motion detection period", "signalizacijos judesio aptikimo laikotarpis",
                             "период обнаружения движения сигнализации")),
    ("AS_report_user_names", ("alarm reports user names", "signalizacija siunčia naudotojų vardus",
                              "сигнализация передаёт имена пользователей")),
    ("AS_report_zone_names", ("alarm reports zone names", "signalizacija siunčia zonų pavadinimus",
                              "сигнализация передаёт названия зон")),
    ("AS_save_event_log", ("alarm saves the event log", "signalizacija saugo įvykių žurnalą",
                           "сигнализация сохраняет журнал событий")),
]

PHRASES = {FIRST + index: texts for index, (_key, texts) in enumerate(NAMES)}

"""Components of the GPRS reporting page (WPage2): objectName, class, (English, Lithuanian, Russian).

The protocol lists ("E2", "CSV IP", "Fibro") and the transports ("TCP", "UDP") are names that the loader sets
itself; they have no lines here.
"""


def both_channels(suffix, class_name, texts):
    """The same control on channel 1 and channel 2 ("channel1KeyLabel", "channel2KeyLabel")."""
    return [(f"channel{n}{suffix}", class_name, texts) for n in (1, 2)]


COMPONENTS = [
    # Lock panel
    ("lockTextLabel", "TTntLabel", ("Enter password to be able to change GPRS Reporting settings",
                                    "Įveskite slaptažodį, kad galėtumėte keisti GPRS pranešimų nustatymus",
                                    "Введите пароль, чтобы изменить настройки передачи по GPRS")),
    ("unlockButton", "TTntButton", ("Unlock", "Atrakinti", "Разблокировать")),
    ("lockWrongPasswordLabel", "TTntLabel", ("Password you entered is incorrect",
                                             "Įvestas slaptažodis neteisingas",
                                             "Введён неверный пароль")),
    # Channels
    ("channel1Group", "TTntGroupBox", ("Channel 1", "1 kanalas", "Канал 1")),
    ("channel2Group", "TTntGroupBox", ("Channel 2", "2 kanalas", "Канал 2")),
    *both_channels("UseLabel", "TTntLabel", ("Channel:", "Kanalas:", "Канал:")),
    ("ComboBox4", "TComboBox", (("Not used", "Used"),
                                ("Nenaudojamas", "Naudojamas"),
                                ("Не используется", "Используется"))),
    ("ComboBox2", "TComboBox", (("Not used", "Used", "Reserve"),
                                ("Nenaudojamas", "Naudojamas", "Rezervinis"),
                                ("Не используется", "Используется", "Резервный"))),
    *both_channels("AddressLabel", "TTntLabel", ("Address:", "Adresas:", "Адрес:")),
    *both_channels("PortLabel", "TTntLabel", ("Port:", "Prievadas:", "Порт:")),
    *both_channels("ProtocolLabel", "TTntLabel", ("Protocol:", "Protokolas:", "Протокол:")),
    *both_channels("AccountLabel", "TTntLabel", ("Account:", "Objekto numeris:", "Номер объекта:")),
    ("TntCheckBox25", "TTntCheckBox", ("Put same to PSTN", "Tą patį siųsti ir į PSTN", "Дублировать в PSTN")),
    ("TntCheckBox26", "TTntCheckBox", ("Put same to PSTN", "Tą patį siųsti ir į PSTN", "Дублировать в PSTN")),
    ("TntCheckBox42", "TTntCheckBox", ("Use Encryption Key", "Naudoti šifravimo raktą",
                                       "Шифровать ключом")),
    ("TntCheckBox43", "TTntCheckBox", ("Use Encryption Key", "Naudoti šifravimo raktą",
                                       "Шифровать ключом")),
    *both_channels("KeyLabel", "TTntLabel", ("Key:", "Raktas:", "Ключ:")),
    # Channel 1: the users who back it up by SMS
    ("manageSmsBackupButton", "TTntButton", ("Manage SMS Backup numbers", "Tvarkyti SMS rezervo numerius",
                                             "Настроить номера SMS-резерва")),
    ("smsBackupNumbersLabel", "TTntLabel", ("SMS Backup numbers:", "SMS rezervo numeriai:",
                                            "Номера SMS-резерва:")),
    ("smsBackupWarningMark", "TTntLabel", ("!", "!", "!")),
    # GPRS settings
    ("gprsSettingsGroup", "TTntGroupBox", ("GPRS Settings", "GPRS nustatymai", "Настройки GPRS")),
    ("apnSearchButton", "TTntButton", ("APN Search", "APN paieška", "Поиск APN")),
    ("apnLabel", "TTntLabel", ("APN:", "APN:", "APN:")),
    ("apnLocationLabel", "TTntLabel", ("Location:", "Šalis:", "Страна:")),
    ("apnOperatorLabel", "TTntLabel", ("Operator:", "Operatorius:", "Оператор:")),
    ("apnSearchListLabel", "TTntLabel", ("APN:", "APN:", "APN:")),
    ("apnSearchOkButton", "TTntButton", ("OK", "Gerai", "ОК")),
    ("apnSearchCancelButton", "TTntButton", ("Cancel", "Atšaukti", "Отмена")),
    ("apnUserNameLabel", "TTntLabel", ("APN user name:", "APN naudotojo vardas:", "Имя пользователя APN:")),
    ("apnPasswordLabel", "TTntLabel", ("APN password:", "APN slaptažodis:", "Пароль APN:")),
    ("TntCheckBox13", "TTntCheckBox", ("HeartBeat check enabled", "HeartBeat ryšio tikrinimas",
                                       "Контроль связи HeartBeat")),
    ("heartBeatSecLabel", "TTntLabel", ("sec", "s", "с")),
    ("TntCheckBox33", "TTntCheckBox", ("HeartBeat Event ID:", "HeartBeat įvykio kodas:", "Код события HeartBeat:")),
]

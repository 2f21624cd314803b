"""Components of the users, security, GSM modem and advanced settings pages (WPage1, WPage6, WPage7, WPage11): objectName, class, (English, Lithuanian, Russian)[, hint (English, Lithuanian, Russian)]."""

from comp_helpers import leds

PERIODS = (
    ["No", "10 minutes", "1 hour", "24 hours", "Every week"],
    ["Ne", "10 minučių", "1 valanda", "24 valandos", "Kas savaitę"],
    ["Нет", "10 минут", "1 час", "24 часа", "Каждую неделю"],
)

USERS = [
    ("TntCheckBox10", "TTntCheckBox", ("Answer only registered numbers", "Atsiliepti tik registruotiems numeriams",
                                       "Отвечать только зарегистрированным номерам")),
    ("clearNumberButton", "TTntButton", ("Clear selected number", "Išvalyti pažymėtą numerį",
                                         "Очистить выбранный номер")),
    ("accessPinLabel", "TTntLabel", ("QEL3 access PIN for all users:", "QEL3 prieigos PIN visiems naudotojams:",
                                     "PIN доступа QEL3 для всех пользователей:")),
    ("savePinButton", "TTntButton", ("Save new PIN", "Išsaugoti naują PIN", "Сохранить новый PIN")),
    ("TntLabel9", "TTntLabel", ("Examples of output control", "Išėjimų valdymo pavyzdžiai",
                                "Примеры управления выходами")),
    ("alarmNotificationsLabel", "TTntLabel", ("Alarm Notifications", "Pranešimai apie aliarmus",
                                              "Уведомления о тревогах")),
    ("TntCheckBox23", "TTntCheckBox", ("Alarm SMS", "SMS apie aliarmą", "SMS о тревоге")),
    ("TntCheckBox7", "TTntCheckBox", ("Call on Alarm", "Skambutis aliarmo metu", "Звонок при тревоге")),
    ("TntCheckBox22", "TTntCheckBox", ("Mandatory Call", "Privalomas skambutis", "Обязательный звонок")),
    ("statusNotificationsLabel", "TTntLabel", ("Status Notifications", "Pranešimai apie būseną",
                                               "Уведомления о состоянии")),
    ("TntCheckBox5", "TTntCheckBox", ("Arming SMS", "SMS apie apsaugos įjungimą", "SMS о постановке на охрану")),
    ("TntCheckBox6", "TTntCheckBox", ("Disarming SMS", "SMS apie apsaugos išjungimą", "SMS о снятии с охраны")),
    ("TntCheckBox29", "TTntCheckBox", ("Bypass reports", "Pranešimai apie apeitas zonas",
                                       "Сообщения об обходе зон")),
    ("TntCheckBox30", "TTntCheckBox", ("PGM state reports", "Pranešimai apie PGM būseną",
                                       "Сообщения о состоянии PGM")),
    ("otherNotificationsLabel", "TTntLabel", ("Other Notifications", "Kiti pranešimai", "Другие уведомления")),
    ("TntCheckBox9", "TTntCheckBox", ("Periodic SMS test", "Periodinis SMS testas", "Периодический SMS-тест")),
    ("daysLabel", "TTntLabel", ("days", "d.", "дн.")),
    ("TntCheckBox24", "TTntCheckBox", ("Trouble SMS", "SMS apie gedimus", "SMS о неисправностях")),
    ("TntCheckBox27", "TTntCheckBox", ("Limited trouble SMS", "Riboti SMS apie gedimus",
                                       "Ограничивать SMS о неисправностях")),
    ("TntCheckBox31", "TTntCheckBox", ("Forward unknown SMS", "Persiųsti nežinomas SMS",
                                       "Пересылать неизвестные SMS")),
    ("otherLabel", "TTntLabel", ("Other", "Kita", "Прочее")),
    ("TntCheckBox32", "TTntCheckBox", ("Change arm state on short call", "Keisti apsaugos būseną trumpu skambučiu",
                                       "Менять режим охраны коротким звонком")),
    ("TntCheckBox38", "TTntCheckBox", ("SMS backup", "SMS rezervas", "Резервный канал SMS")),
    ("TntCheckBox39", "TTntCheckBox", ("Prohibit module control", "Drausti valdyti modulį",
                                       "Запретить управление модулем")),
    ("smartphoneLabel", "TTntLabel", ("Smartphone:", "Išmanusis telefonas:", "Смартфон:")),
    ("TntComboBox17", "TTntComboBox", (["No", "Android", "iPhone"], ["Ne", "Android", "iPhone"],
                                       ["Нет", "Android", "iPhone"])),
    ("TntCheckBox54", "TTntCheckBox", ("Push notifications", "Iššokantieji pranešimai", "Push-уведомления")),
]

SECURITY = [
    ("ownerNameLabel", "TTntLabel", ("QEL3 owner name:", "QEL3 savininko vardas:", "Имя владельца QEL3:")),
    ("TntCheckBox3", "TTntCheckBox", ("Use password on USB connect", "Naudoti slaptažodį jungiantis per USB",
                                      "Запрашивать пароль при подключении по USB")),
    ("TntCheckBox41", "TTntCheckBox", ("Use password to prevent GPRS Settings changing",
                                       "Naudoti slaptažodį GPRS nustatymams apsaugoti",
                                       "Защитить настройки GPRS от изменения паролем")),
    # The password field's hint rides on its label's line; the page hands it to the field.
    ("passwordLabel", "TTntLabel", ("Password:", "Slaptažodis:", "Пароль:"),
     ("Enter password", "Įveskite slaptažodį", "Введите пароль")),
]

MODEM = [
    ("simPinGroup", "TTntGroupBox", ("SIM PIN", "SIM kortelės PIN", "PIN-код SIM-карты")),
    ("TntCheckBox28", "TTntCheckBox", ("Use SIM PIN", "Naudoti SIM PIN", "Использовать PIN-код SIM")),
    ("TntLabel5", "TTntLabel", ("Incorrect SIM PIN", "Neteisingas SIM PIN", "Неверный PIN-код SIM")),
    ("gprsGroup", "TTntGroupBox", ("GPRS Communication", "GPRS ryšys", "Связь GPRS")),
    *leds("gprs", [
        ("Powered Up", "Įjungtas", "Включён"),
        ("Set up", "Nustatytas", "Настроен", "Setted Up"),
        ("GSM Attached", "Prijungtas prie GSM", "Подключён к GSM"),
        ("Opening socket", "Atidaromas lizdas", "Открытие сокета"),
        ("Connecting", "Jungiamasi", "Идёт подключение"),
        ("Connected", "Prisijungta", "Подключено"),
        ("Sending", "Siunčiama", "Идёт отправка"),
    ]),
    ("gprsSignalLabel", "TTntLabel", ("GSM signal", "GSM signalas", "Сигнал GSM")),
    ("gprsBufferedCountLabel", "TTntLabel", ("Buffer message count:", "Žinučių buferyje:", "Сообщений в буфере:")),
    ("gprsSentCountLabel", "TTntLabel", ("Sent message count:", "Išsiųsta žinučių:", "Отправлено сообщений:")),
    ("signalHistoryLabel", "TTntLabel", ("GSM signal of the last 10 minutes:",
                                         "GSM signalas per paskutines 10 minučių:",
                                         "Сигнал GSM за последние 10 минут:")),
    ("modemRestartLabel", "TTntLabel", ("Modem restart every (hour):", "Modemą paleisti iš naujo kas (val.):",
                                        "Перезапуск модема каждые (ч):")),
    ("TntCheckBox40", "TTntCheckBox", ("Show TCP statistics", "Rodyti TCP statistiką", "Показывать статистику TCP")),
]

ADVANCED = [
    ("serverPrivacyGroup", "TTntGroupBox", ("Alarm server privacy", "Aliarmų serverio privatumas",
                                            "Что передавать серверу тревог")),
    ("TntCheckBox50", "TTntCheckBox", ("Report user names", "Siųsti naudotojų vardus",
                                       "Передавать имена пользователей")),
    ("TntCheckBox51", "TTntCheckBox", ("Report zone names", "Siųsti zonų pavadinimus", "Передавать названия зон")),
    ("TntCheckBox52", "TTntCheckBox", ("Save event log", "Saugoti įvykių žurnalą", "Сохранять журнал событий")),
    ("serverReportingGroup", "TTntGroupBox", ("Alarm server reporting", "Pranešimai aliarmų serveriui",
                                              "Передача на сервер тревог")),
    ("TntCheckBox53", "TTntCheckBox", ("Every event", "Kiekvienas įvykis", "Каждое событие")),
    ("eventLogLabel", "TTntLabel", ("Event log:", "Įvykių žurnalas:", "Журнал событий:")),
    ("TntComboBox15", "TTntComboBox", PERIODS),
    ("motionDetectionLabel", "TTntLabel", ("Motion detection:", "Judesio aptikimas:", "Обнаружение движения:")),
    ("TntComboBox16", "TTntComboBox", PERIODS),
    ("kissOffLabel", "TTntLabel", ("PSTN kiss-off:", "PSTN patvirtinimas (kiss-off):",
                                   "Квитирование PSTN (kiss-off):")),
    ("kissOffUnitLabel", "TTntLabel", ("s", "s", "с")),  # seconds; the Lithuanian symbol is the same
]

COMPONENTS = USERS + SECURITY + MODEM + ADVANCED

#!/usr/bin/env python3
"""Writes data/comps.txt: the phrases of every shipped language, each language in its own Windows code page.

Usage: make_comps.py OUTPUT
Each language holds the loader's windows first (a form line with the window's caption, then one component
line per control that shows a text, named by the control's objectName), then its phrases.
Phrase n is the n-th entry of a language's list. Phrases 1-155 are the loader's own. The Contact ID events
of data/CID_Descriptions.txt name their phrases: 110-139 hold a caption and backslash-separated help lines,
156 up a caption alone. The events, their codes, phrase numbers and names in every language come from
contact_id_events.py, from which make_data_files.py writes CID_Descriptions.txt, so the two files agree;
the help lines of 110-139 are kept here. Phrases added later follow the event names (phrases_*.py), so the
numbers of existing phrases never move.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from contact_id_events import EVENTS, HELP_PHRASES, last_phrase  # noqa: E402
from comp_helpers import leds  # noqa: E402
# The configuration pages' components, one module per group of pages (their captions in the three languages).
from pages_users import COMPONENTS as USERS_PAGES  # noqa: E402
from pages_summary import COMPONENTS as SUMMARY_PAGE  # noqa: E402
from pages_reporting import COMPONENTS as REPORTING_PAGE  # noqa: E402
from pages_inputs_outputs import COMPONENTS as INPUTS_OUTPUTS_PAGES  # noqa: E402
from pages_names_voice import COMPONENTS as NAMES_VOICE_PAGES  # noqa: E402
# Phrases added after the event names, one module per area of the window: {number: (English, Lithuanian, Russian)}.
from phrases_window import PHRASES as WINDOW_PHRASES  # noqa: E402
from phrases_modes import PHRASES as MODE_PHRASES  # noqa: E402
from phrases_inputs_outputs import PHRASES as INPUT_OUTPUT_PHRASES  # noqa: E402
from phrases_layout import PHRASES as LAYOUT_PHRASES  # noqa: E402
from phrases_keyboard import PHRASES as KEYBOARD_PHRASES  # noqa: E402
from phrases_values import PHRASES as VALUE_PHRASES  # noqa: E402
from phrases_review import PHRASES as REVIEW_PHRASES  # noqa: E402
from setting_names import PHRASES as SETTING_NAME_PHRASES  # noqa: E402

ADDED_PHRASES = {}
for _module in (WINDOW_PHRASES, MODE_PHRASES, INPUT_OUTPUT_PHRASES, LAYOUT_PHRASES, KEYBOARD_PHRASES, VALUE_PHRASES,
                REVIEW_PHRASES, SETTING_NAME_PHRASES):
    for _number, _texts in _module.items():
        if _number in ADDED_PHRASES:
            raise SystemExit(f"phrase {_number} is added twice")
        ADDED_PHRASES[_number] = _texts

# phrase, the three event digits, (English, Lithuanian, Russian) name
EVENT_NAMES = [(event[5], event[0][1:], tuple(event[6:9])) for event in EVENTS]

CID_HELP = {  # phrase: English help line of the event (its caption comes from contact_id_events.py)
    110: "A fire detector or fire zone reported an alarm.",
    111: "A smoke detector reported smoke.",
    112: "A sprinkler water flow switch reported flowing water.",
    113: "A heat detector reported a temperature rise.",
    114: "A medical alarm button was pressed.",
    115: "A personal emergency transmitter was activated.",
    116: "A panic button was pressed.",
    117: "A user armed or disarmed the system with the duress code.",
    118: "A panic button reported silently, without the siren.",
    119: "A panic button reported with the siren sounding.",
    120: "A burglary zone was violated while the system was armed.",
    121: "A perimeter zone (doors, windows) was violated while armed.",
    122: "An interior zone (motion detector) was violated while armed.",
    123: "A 24 hour zone (e.g. a safe) was violated; it is watched armed or not.",
    124: "An entry/exit zone was violated and its delay ran out.",
    125: "The tamper contact of a zone or device was opened.",
    126: "An alarm of no more specific type.",
    127: "A 24 hour zone that does not watch for burglary reported an alarm.",
    128: "A gas detector reported gas.",
    129: "A water leakage sensor reported water.",
    130: "A temperature sensor reported a temperature above its limit.",
    131: "A temperature sensor reported a temperature below its limit.",
    132: "The mains power (230 V) of the system is lost.",
    133: "The backup battery of the system is low.",
    134: "A sensor reported a fault.",
    135: "The tamper contact of a sensor was opened.",
    136: "A user disarmed (open) or armed (close) the system.",
    137: "The system was disarmed or armed with a keyswitch.",
    138: "A zone was bypassed.",
    139: "The periodic test report that shows the link is working.",
}

ENGLISH = {
    1: "Alarm", 2: "Armed", 3: "Disarmed", 4: "Disarmed all", 5: "All calls", 6: "Registered only",
    7: "Medical", 8: "Fire", 9: "Panic", 10: "Duress", 11: "Tamper", 12: "230 V power lost", 13: "230 V power OK",
    14: "Low battery", 15: "Phone line lost",
    16: "GPRS communication failure:", 17: "GPRS communication statistics:", 18: "(not used)",
    19: "Zone", 20: "User", 21: "Module", 22: "Partition", 23: "Input",
    24: "Do you really want to set all settings of the module to factory default?",
    25: "No Module", 26: "Error", 27: "Information", 28: "Confirmation", 29: "Warning",
    30: "Yes", 31: "No", 32: "Cancel",
    33: "A line of CID_Descriptions.txt has a malformed event code. The program will close.",
    34: "CID_Descriptions.txt is missing or cannot be read. The program will close.",
    35: "The file ", 36: " already exists. Do you want to replace it?",
    37: "The module log ", 38: " has been saved in the folder Logs.",
    39: "Reading the settings out of the module failed.",
    40: "No.", 41: "Phone number", 42: "Outputs", 43: "(not used)",
    44: "Control by a call:",
    45: "call the module from a phone number of the list;",
    46: "the module rejects the call and switches the outputs this number may control;",
    47: "a pulse output switches on for its duration, an output set to \"Toggle\" changes its state.",
    48: "Control by SMS:",
    49: "send an SMS to the module from a phone number of the list;",
    50: "the module switches the outputs this number may control;",
    51: "the module confirms the new state of the outputs by SMS.",
    52: "Only outputs with the function \"Manual\" can be controlled remotely.",
    53: "Alarm System: the module works as a small alarm system of its own.\\Its inputs are the zones of the "
        "system, its outputs drive the siren and show the arm state.\\Alarms are reported to the users by SMS "
        "and calls and to the monitoring receivers over GPRS.",
    54: "Communicator: the module works beside an alarm panel.\\It takes the panel's Contact ID reports from "
        "the panel's telephone line, acknowledges them with a kiss-off and sends them to the monitoring "
        "receivers over GPRS.\\Its own inputs report events by Contact ID or SMS; its outputs can be "
        "controlled remotely.",
    55: "Users", 56: "Phone numbers of the users and their notifications",
    57: "GPRS Reporting", 58: "Reporting channels to the monitoring receivers",
    59: "Inputs", 60: "Settings of the six alarm inputs",
    61: "Outputs", 62: "Functions and timing of the outputs",
    63: "Remote control of outputs", 64: "Phone numbers allowed to switch the outputs",
    65: "Security settings", 66: "Owner name and passwords",
    67: "GSM Modem Settings", 68: "SIM PIN, GPRS state and modem restart",
    69: "Summary", 70: "All settings that will be sent to the module",
    71: "Next", 72: "Back", 73: "Cancel", 74: "(not used)",
    75: "User phone numbers", 76: "Address:", 77: "(with restore)", 78: "Parameters:",
    79: "Phone numbers controlling the outputs",
    80: "Do you really want to change the work mode of the module?",
    81: "The phone number is empty or already in the list.",
    82: "A reporting channel is in use, but its address, port or APN is empty.",
    83: "hour", 84: "min", 85: "sec",
    86: "Custom event", 87: "OC", 88: "Relay", 89: "(not used)",
    90: "Phrases", 91: "Names of zones, users, modules, partitions and PGMs; SMS phrases",
    92: "The access PIN for all users must have at least 4 digits.",
    93: "Not Used", 94: "Send CID", 95: "Send SMS", 96: "Arm/Disarm",
    97: "Manual", 98: "Arm", 99: "Disarm", 100: "Clear Alarm", 101: "Siren", 102: "Arm Status",
    103: "Click a phone number to edit it; only digits are kept.",
    104: "The template has been saved:", 105: "The template has been loaded:",
    106: "A value of the template could not be applied. File:",
    107: "The template file is missing or cannot be decrypted:",
    108: "Choose at least one output for this phone number.",
    109: "These phone numbers are allowed to switch this output, but only outputs with the function \"Manual\" "
         "can be controlled remotely. Remove this output from their entries?",
    140: "Open",
    141: "The Alarm System work mode is not available on this module.",
    142: "Advanced communicator: the module reports the events of its six inputs and of the alarm panel to the "
         "monitoring receivers over GPRS, and to the users by SMS and calls.\\With a Magellan alarm panel it "
         "reports the panel's own events.\\The outputs can follow the arm state, sound the siren or be "
         "controlled remotely.",
    143: "3 wrong PINs", 144: "PGM On", 145: "PGM Off", 146: "Battery OK",
    147: "Advanced settings", 148: "Alarm server options and PSTN kiss-off",
    149: "Zone voice indexes", 150: "Voice phrases announced for each zone",
    151: "empty", 152: "Clear", 153: "On", 154: "Off", 155: "PGM",
}
for number, code, captions in EVENT_NAMES:
    if number in CID_HELP:
        ENGLISH[number] = f"{captions[0]}\\{CID_HELP[number]}\\Contact ID event {code}."
    else:
        ENGLISH[number] = captions[0]

CID_HELP_LT = {
    110: "Gaisro jutiklis arba gaisro zona pranešė apie aliarmą.",
    111: "Dūmų jutiklis aptiko dūmus.",
    112: "Purkštuvų sistemos jungiklis pranešė apie tekantį vandenį.",
    113: "Šilumos jutiklis aptiko temperatūros kilimą.",
    114: "Paspaustas medicininės pagalbos mygtukas.",
    115: "Suaktyvintas asmeninis pavojaus siųstuvas.",
    116: "Paspaustas panikos mygtukas.",
    117: "Naudotojas įjungė arba išjungė apsaugą prievartos kodu.",
    118: "Panikos mygtukas pranešė tyliai, be sirenos.",
    119: "Panikos mygtukas pranešė, skambant sirenai.",
    120: "Saugant sistemą pažeista apsaugos zona.",
    121: "Saugant pažeista perimetro zona (durys, langai).",
    122: "Saugant pažeista vidaus zona (judesio jutiklis).",
    123: "Pažeista 24 valandų zona (pvz., seifas); ji saugoma visada.",
    124: "Pažeista įėjimo/išėjimo zona ir baigėsi jos delsa.",
    125: "Atidarytas zonos ar įrenginio sabotažo kontaktas.",
    126: "Aliarmas be tikslesnio tipo.",
    127: "24 valandų zona, nesauganti nuo įsilaužimo, pranešė apie aliarmą.",
    128: "Dujų jutiklis aptiko dujas.",
    129: "Nuotėkio jutiklis aptiko vandenį.",
    130: "Temperatūros jutiklis pranešė apie temperatūrą virš ribos.",
    131: "Temperatūros jutiklis pranešė apie temperatūrą žemiau ribos.",
    132: "Dingo sistemos tinklo maitinimas (230 V).",
    133: "Sistemos rezervinis akumuliatorius išsikrovęs.",
    134: "Jutiklis pranešė apie gedimą.",
    135: "Atidarytas jutiklio sabotažo kontaktas.",
    136: "Naudotojas išjungė arba įjungė sistemos apsaugą.",
    137: "Sistemos apsauga išjungta arba įjungta raktiniu jungikliu.",
    138: "Zona buvo apeita (išjungta iš apsaugos).",
    139: "Periodinis testinis pranešimas, rodantis, kad ryšys veikia.",
}

# Phrase 11 is written without "ž": the module's Lithuanian page has one code for "Ž" and "ž", so a lower-case
# "ž" would arrive in the SMS as "Ž".
LITHUANIAN = {
    1: "Aliarmas", 2: "Saugoma", 3: "Išjungta", 4: "Visur išjungta", 5: "Visi skambučiai",
    6: "Tik registruoti", 7: "Med. pagalba", 8: "Gaisras", 9: "Panika", 10: "Prievarta", 11: "Sabotazas",
    12: "Nėra 230 V", 13: "230 V atsistatė", 14: "Silpnas akum.", 15: "Nėra tel. ryšio",
    16: "GPRS ryšio sutrikimas:", 17: "GPRS ryšio statistika:", 18: "(nenaudojama)",
    19: "Zona", 20: "Naudotojas", 21: "Modulis", 22: "Sritis", 23: "Įėjimas",
    24: "Ar tikrai norite atkurti visus gamyklinius modulio nustatymus?",
    25: "Nėra modulio", 26: "Klaida", 27: "Informacija", 28: "Patvirtinimas", 29: "Įspėjimas",
    30: "Taip", 31: "Ne", 32: "Atšaukti",
    33: "Faile CID_Descriptions.txt yra eilutė su klaidingu įvykio kodu. Programa bus uždaryta.",
    34: "Failo CID_Descriptions.txt nėra arba jo nepavyko perskaityti. Programa bus uždaryta.",
    35: "Failas ", 36: " jau yra. Ar norite jį pakeisti?",
    37: "Modulio žurnalas ", 38: " išsaugotas aplanke Logs.",
    39: "Nepavyko nuskaityti nustatymų iš modulio.",
    40: "Nr.", 41: "Telefono numeris", 42: "Išėjimai", 43: "(nenaudojama)",
    44: "Valdymas skambučiu:",
    45: "paskambinkite moduliui iš sąraše esančio numerio;",
    46: "modulis atmeta skambutį ir perjungia išėjimus, kuriuos šis numeris gali valdyti;",
    47: "impulsinis išėjimas įjungiamas nustatytam laikui, išėjimas, nustatytas kaip „Perjungiamas“, pakeičia būseną.",
    48: "Valdymas SMS žinute:",
    49: "nusiųskite SMS žinutę moduliui iš sąraše esančio numerio;",
    50: "modulis perjungia išėjimus, kuriuos šis numeris gali valdyti;",
    51: "modulis SMS žinute patvirtina naują išėjimų būseną.",
    52: "Nuotoliniu būdu galima valdyti tik išėjimus, kurių funkcija „Rankinis“.",
    53: "Apsaugos sistema: modulis veikia kaip nedidelė savarankiška apsaugos sistema.\\Jo įėjimai yra "
        "sistemos zonos, išėjimai valdo sireną ir rodo apsaugos būseną.\\Apie aliarmus pranešama naudotojams "
        "SMS žinutėmis ir skambučiais, o stebėjimo imtuvams per GPRS.",
    54: "Komunikatorius: modulis veikia kartu su apsaugos centrale.\\Jis priima centralės Contact ID "
        "pranešimus iš jos telefono linijos, patvirtina juos ir per GPRS siunčia stebėjimo imtuvams.\\Jo "
        "paties įėjimai praneša įvykius Contact ID kodais arba SMS žinutėmis; išėjimus galima valdyti "
        "nuotoliniu būdu.",
    55: "Naudotojai", 56: "Naudotojų telefono numeriai ir jų pranešimai",
    57: "GPRS pranešimai", 58: "Pranešimų kanalai į stebėjimo imtuvus",
    59: "Įėjimai", 60: "Šešių apsaugos įėjimų nustatymai",
    61: "Išėjimai", 62: "Išėjimų funkcijos ir trukmės",
    63: "Nuotolinis išėjimų valdymas", 64: "Telefono numeriai, kuriems leidžiama perjungti išėjimus",
    65: "Saugumo nustatymai", 66: "Savininko vardas ir slaptažodžiai",
    67: "GSM modemo nustatymai", 68: "SIM PIN, GPRS būsena ir modemo paleidimas iš naujo",
    69: "Suvestinė", 70: "Visi nustatymai, kurie bus nusiųsti į modulį",
    71: "Toliau", 72: "Atgal", 73: "Atšaukti", 74: "(nenaudojama)",
    75: "Naudotojų telefono numeriai", 76: "Adresas:", 77: "(su atkūrimu)", 78: "Parametrai:",
    79: "Išėjimus valdantys telefono numeriai",
    80: "Ar tikrai norite pakeisti modulio darbo režimą?",
    81: "Telefono numeris tuščias arba jau yra sąraše.",
    82: "Pranešimų kanalas naudojamas, bet jo adresas, prievadas arba APN tuščias.",
    83: "val.", 84: "min", 85: "s",
    86: "Savas įvykis", 87: "AK išėjimas", 88: "Relė", 89: "(nenaudojama)",
    90: "Frazės", 91: "Zonų, naudotojų, modulių, sričių ir PGM pavadinimai; SMS frazės",
    92: "Visų naudotojų prieigos PIN kodas turi turėti bent 4 skaitmenis.",
    93: "Nenaudojamas", 94: "Siųsti CID", 95: "Siųsti SMS", 96: "Įjungti/išjungti",
    97: "Rankinis", 98: "Įjungti", 99: "Išjungti", 100: "Nutildyti aliarmą", 101: "Sirena",
    102: "Apsaugos būsena",
    103: "Spustelėkite telefono numerį, kad jį pakeistumėte; paliekami tik skaitmenys.",
    104: "Šablonas išsaugotas:", 105: "Šablonas įkeltas:",
    106: "Nepavyko pritaikyti šablono reikšmės. Failas:",
    107: "Šablono failo nėra arba jo nepavyko iššifruoti:",
    108: "Pasirinkite bent vieną išėjimą šiam telefono numeriui.",
    109: "Šiems telefono numeriams leidžiama perjungti šį išėjimą, bet nuotoliniu būdu galima valdyti tik "
         "išėjimus, kurių funkcija „Rankinis“. Pašalinti šį išėjimą iš jų įrašų?",
    140: "Atidaryti",
    141: "Apsaugos sistemos darbo režimas šiame modulyje negalimas.",
    142: "Išplėstinis komunikatorius: modulis praneša savo šešių įėjimų ir apsaugos centralės įvykius "
         "stebėjimo imtuvams per GPRS, o naudotojams SMS žinutėmis ir skambučiais.\\Su Magellan apsaugos "
         "centrale jis praneša pačios centralės įvykius.\\Išėjimai gali rodyti apsaugos būseną, įjungti "
         "sireną arba būti valdomi nuotoliniu būdu.",
    143: "3 neteisingi PIN", 144: "PGM įjungtas", 145: "PGM išjungtas", 146: "Akum. įkrautas",
    147: "Išplėstiniai nustatymai", 148: "Aliarmų serverio parinktys ir PSTN patvirtinimas",
    149: "Zonų balso indeksai", 150: "Kiekvienai zonai skelbiamos balso frazės",
    151: "tuščia", 152: "Išvalyti", 153: "Įjungta", 154: "Išjungta", 155: "PGM",
}
for number, code, captions in EVENT_NAMES:
    if number in CID_HELP_LT:
        LITHUANIAN[number] = f"{captions[1]}\\{CID_HELP_LT[number]}\\Contact ID įvykis {code}."
    else:
        LITHUANIAN[number] = captions[1]

CID_HELP_RU = {
    110: "Пожарный извещатель или пожарная зона сообщили о тревоге.",
    111: "Дымовой извещатель обнаружил дым.",
    112: "Датчик потока спринклерной системы сообщил о движении воды.",
    113: "Тепловой извещатель обнаружил рост температуры.",
    114: "Нажата кнопка вызова медицинской помощи.",
    115: "Сработал личный тревожный передатчик.",
    116: "Нажата тревожная кнопка.",
    117: "Пользователь поставил систему на охрану или снял с охраны кодом принуждения.",
    118: "Тревожная кнопка сработала без сирены.",
    119: "Тревожная кнопка сработала с включением сирены.",
    120: "Нарушена охранная зона при поставленной системе.",
    121: "Нарушена зона периметра (двери, окна) при охране.",
    122: "Нарушена внутренняя зона (датчик движения) при охране.",
    123: "Нарушена 24-часовая зона (например, сейф); она охраняется всегда.",
    124: "Нарушена зона входа/выхода и истекла её задержка.",
    125: "Вскрыт тамперный контакт зоны или устройства.",
    126: "Тревога без уточнённого типа.",
    127: "24-часовая зона, не охраняющая от проникновения, сообщила о тревоге.",
    128: "Датчик газа обнаружил газ.",
    129: "Датчик протечки обнаружил воду.",
    130: "Датчик температуры сообщил о превышении предела.",
    131: "Датчик температуры сообщил о снижении ниже предела.",
    132: "Пропало сетевое питание системы (230 В).",
    133: "Резервный аккумулятор системы разряжен.",
    134: "Датчик сообщил о неисправности.",
    135: "Вскрыт тамперный контакт датчика.",
    136: "Пользователь поставил систему на охрану или снял с охраны.",
    137: "Система поставлена на охрану или снята с охраны ключевым выключателем.",
    138: "Зона исключена из охраны (обход).",
    139: "Периодическое тестовое сообщение, подтверждающее работу связи.",
}

RUSSIAN = {
    1: "Тревога", 2: "Под охраной", 3: "Снято с охраны", 4: "Снято везде", 5: "Все звонки",
    6: "Только зарег.", 7: "Медицинская", 8: "Пожар", 9: "Паника", 10: "Принуждение", 11: "Саботаж",
    12: "Нет сети 230 В", 13: "230 В в норме", 14: "Разряд аккум.", 15: "Нет тел. линии",
    16: "Сбой связи GPRS:", 17: "Статистика связи GPRS:", 18: "(не используется)",
    19: "Зона", 20: "Пользователь", 21: "Модуль", 22: "Раздел", 23: "Вход",
    24: "Вы действительно хотите вернуть все настройки модуля к заводским?",
    25: "Нет модуля", 26: "Ошибка", 27: "Информация", 28: "Подтверждение", 29: "Предупреждение",
    30: "Да", 31: "Нет", 32: "Отмена",
    33: "В файле CID_Descriptions.txt есть строка с неверным кодом события. Программа будет закрыта.",
    34: "Файл CID_Descriptions.txt отсутствует или не читается. Программа будет закрыта.",
    35: "Файл ", 36: " уже существует. Заменить его?",
    37: "Журнал модуля ", 38: " сохранён в папке Logs.",
    39: "Не удалось прочитать настройки из модуля.",
    40: "№", 41: "Номер телефона", 42: "Выходы", 43: "(не используется)",
    44: "Управление звонком:",
    45: "позвоните на модуль с номера из списка;",
    46: "модуль сбрасывает звонок и переключает выходы, которыми может управлять этот номер;",
    47: "импульсный выход включается на заданное время, выход «Переключаемый» меняет состояние.",
    48: "Управление по SMS:",
    49: "отправьте SMS на модуль с номера из списка;",
    50: "модуль переключает выходы, которыми может управлять этот номер;",
    51: "модуль подтверждает новое состояние выходов по SMS.",
    52: "Дистанционно можно управлять только выходами с функцией «Ручной».",
    53: "Охранная система: модуль работает как небольшая самостоятельная охранная система.\\Его входы - зоны "
        "системы, выходы управляют сиреной и показывают состояние охраны.\\О тревогах модуль сообщает "
        "пользователям по SMS и звонками, а на пульты мониторинга по GPRS.",
    54: "Коммуникатор: модуль работает вместе с охранной панелью.\\Он принимает сообщения Contact ID панели "
        "с её телефонной линии, подтверждает их и передаёт на пульты мониторинга по GPRS.\\Его собственные "
        "входы сообщают о событиях кодами Contact ID или по SMS; выходами можно управлять дистанционно.",
    55: "Пользователи", 56: "Номера телефонов пользователей и их уведомления",
    57: "Передача по GPRS", 58: "Каналы передачи на пульты мониторинга",
    59: "Входы", 60: "Настройки шести охранных входов",
    61: "Выходы", 62: "Функции и длительности выходов",
    63: "Дистанционное управление выходами", 64: "Номера телефонов, которым разрешено переключать выходы",
    65: "Настройки безопасности", 66: "Имя владельца и пароли",
    67: "Настройки GSM модема", 68: "PIN SIM-карты, состояние GPRS и перезапуск модема",
    69: "Сводка", 70: "Все настройки, которые будут отправлены в модуль",
    71: "Далее", 72: "Назад", 73: "Отмена", 74: "(не используется)",
    75: "Номера телефонов пользователей", 76: "Адрес:", 77: "(с восстановлением)", 78: "Параметры:",
    79: "Номера телефонов, управляющие выходами",
    80: "Вы действительно хотите изменить режим работы модуля?",
    81: "Номер телефона пуст или уже есть в списке.",
    82: "Канал передачи используется, но его адрес, порт или APN не заполнен.",
    83: "час", 84: "мин", 85: "с",
    86: "Своё событие", 87: "Выход ОК", 88: "Реле", 89: "(не используется)",
    90: "Фразы", 91: "Названия зон, пользователей, модулей, разделов и PGM; фразы SMS",
    92: "PIN доступа для всех пользователей должен содержать не менее 4 цифр.",
    93: "Не используется", 94: "Отправить CID", 95: "Отправить SMS", 96: "Постановка/снятие",
    97: "Ручной", 98: "Постановка", 99: "Снятие", 100: "Сброс тревоги", 101: "Сирена",
    102: "Состояние охраны",
    103: "Щёлкните номер телефона, чтобы изменить его; сохраняются только цифры.",
    104: "Шаблон сохранён:", 105: "Шаблон загружен:",
    106: "Не удалось применить значение из шаблона. Файл:",
    107: "Файл шаблона отсутствует или не расшифровывается:",
    108: "Выберите хотя бы один выход для этого номера телефона.",
    109: "Этим номерам телефонов разрешено переключать этот выход, но дистанционно можно управлять только "
         "выходами с функцией «Ручной». Удалить этот выход из их записей?",
    140: "Открыть",
    141: "Режим работы «Охранная система» недоступен на этом модуле.",
    142: "Расширенный коммуникатор: модуль передаёт события своих шести входов и охранной панели на пульты "
         "мониторинга по GPRS, а пользователям по SMS и звонками.\\С охранной панелью Magellan он передаёт "
         "события самой панели.\\Выходы могут показывать состояние охраны, включать сирену или управляться "
         "дистанционно.",
    143: "3 неверных PIN", 144: "PGM вкл.", 145: "PGM выкл.", 146: "Аккум. в норме",
    147: "Расширенные настройки", 148: "Параметры сервера тревог и подтверждение PSTN",
    149: "Голосовые индексы зон", 150: "Голосовые фразы, объявляемые для каждой зоны",
    151: "пусто", 152: "Очистить", 153: "Вкл.", 154: "Выкл.", 155: "PGM",
}
for number, code, captions in EVENT_NAMES:
    if number in CID_HELP_RU:
        RUSSIAN[number] = f"{captions[2]}\\{CID_HELP_RU[number]}\\Событие Contact ID {code}."
    else:
        RUSSIAN[number] = captions[2]

# The loader's windows. Per window its objectName, its caption and its controls in the order of the window;
# per control its objectName, the class name that tells the loader which Qt widget it drives, and its
# caption as (English, Lithuanian, Russian). Every language gets the same windows and controls in this order.
# Texts that the window sets itself at run time (the step list, page titles, Cancel, the module label, the
# template name, the manual button) have no line. The program's name stays the same in every language; the
# main window appends its version to it.
LOADER_TITLE = ("QEL4M Loader", "QEL4M įkėlimo programa", "Загрузчик QEL4M")


MC55I_COMMANDS = [
    ("Check presence", "Tikrinti buvimą", "Проверка наличия", "CheckPresent"),
    ("Setup", "Nustatymas", "Настройка"),
    ("Get flags", "Gauti požymius", "Чтение флагов", "GetFlags"),
    ("Reset", "Paleidimas iš naujo", "Сброс"),
    ("Connect", "Prisijungimas", "Подключение"),
    ("TCP send", "TCP siuntimas", "Отправка TCP"),
    ("Read Data", "Duomenų skaitymas", "Чтение данных"),
    ("Disconnect", "Atsijungimas", "Отключение"),
]

MAIN_WINDOW = [
    ("connectLabel", "TTntLabel", ("Please connect QEL module...", "Prijunkite QEL modulį...",
                                   "Подключите модуль QEL...")),
    ("monitoringLabel", "TTntLabel", ("Monitoring", "Stebėjimas", "Мониторинг")),
    ("logSheet", "TTntTabSheet", ("Log", "Žurnalas", "Журнал")),
    ("mainScreenSheet", "TTntTabSheet", ("Main Screen", "Pagrindinis langas", "Главный экран")),
    ("wzrd1", "TTntTabSheet", ("Wizard", "Vedlys", "Мастер")),
    # Main Screen
    ("qelTypeGroup", "TTntGroupBox", ("QEL Type", "QEL tipas", "Тип QEL")),
    ("TntRadioButton10", "TTntRadioButton", ("Communicator", "Komunikatorius", "Коммуникатор")),
    ("TntRadioButton11", "TTntRadioButton", ("Advanced communicator", "Išplėstinis komunikatorius",
                                             "Расширенный коммуникатор")),
    ("TntRadioButton9", "TTntRadioButton", ("Alarm System", "Apsaugos sistema", "Охранная система")),
    ("TntRadioButton12", "TTntRadioButton", ("Magellan", "Magellan", "Magellan")),  # an alarm panel's name
    ("languageLabel", "TTntLabel", ("Language", "Kalba", "Язык")),
    ("TntLabel96", "TTntLabel", ("Manual", "Instrukcija", "Руководство")),
    ("templateCaptionLabel", "TTntLabel", ("Template:", "Šablonas:", "Шаблон:")),
    ("TntButton27", "TTntButton", ("Load Template", "Įkelti šabloną", "Загрузить шаблон")),
    ("TntButton1911", "TTntButton", ("Set settings to factory default", "Atkurti gamyklinius nustatymus",
                                     "Вернуть заводские настройки")),
    ("manualConfigurationButton", "TTntButton", ("Manual Configuration", "Rankinis konfigūravimas",
                                                 "Ручная настройка")),
    # Wizard
    ("TntButton26", "TTntButton", ("Save New Template", "Išsaugoti naują šabloną", "Сохранить новый шаблон")),
    ("printButton", "TTntButton", ("Print", "Spausdinti", "Печать")),
    ("TntButton1", "TTntButton", ("Send data to Module", "Siųsti duomenis į modulį", "Отправить данные в модуль")),
    # Log (service mode)
    ("flagsGroup", "TTntGroupBox", ("MC55i Flags", "MC55i požymiai", "Флаги MC55i")),
    *leds("flags", [
        ("Powered Up", "Įjungtas", "Включён"),
        ("Present", "Aptiktas", "Обнаружен"),
        ("Set up", "Nustatytas", "Настроен", "Setted Up"),
        ("GSM Attached", "Prijungtas prie GSM", "Подключён к GSM"),
        ("Opening connection", "Atidaromas ryšys", "Открытие связи"),
        ("Connected", "Prisijungęs", "Подключён"),
        ("TCP Sending", "Siunčia TCP", "Передача TCP"),
    ]),
    ("requestGroup", "TTntGroupBox", ("MC55i Control Request", "MC55i valdymo užklausa",
                                                  "Запросы MC55i")),
    *leds("request", MC55I_COMMANDS),
    ("processGroup", "TTntGroupBox", ("MC55i Control Process", "MC55i valdymo vykdymas",
                                                  "Выполнение MC55i")),
    *leds("process", MC55I_COMMANDS),
    ("tcpGroup", "TTntGroupBox", ("TCP Engine", "TCP posistemė", "Подсистема TCP")),
    *leds("tcp", [
        ("Connecting", "Jungiamasi", "Идёт подключение"),
        ("Connected", "Prisijungta", "Подключено"),
        ("Sending", "Siunčiama", "Идёт отправка"),
        ("Message sent", "Žinutė išsiųsta", "Отправлено", "MessageSent"),
    ]),
    ("linkGroup", "TTntGroupBox", ("QEL2 Flags", "QEL2 požymiai", "Флаги QEL2")),
    *leds("link", [
        ("Busy", "Užimtas", "Занят"),
        ("Monitoring", "Stebėjimas", "Мониторинг"),
        ("Error", "Klaida", "Ошибка"),
    ]),
    ("gsmSignalLabel", "TTntLabel", ("GSM signal", "GSM signalas", "Сигнал GSM")),
    ("bufferedCountLabel", "TTntLabel", ("Buffer message count:", "Žinučių buferyje:", "Сообщений в буфере:")),
    ("sentCountLabel", "TTntLabel", ("Sent message count:", "Išsiųsta žinučių:", "Отправлено сообщений:")),
    ("clearLogButton", "TTntButton", ("Clear", "Išvalyti", "Очистить")),
    ("saveLogButton", "TTntButton", ("Save Log", "Išsaugoti žurnalą", "Сохранить журнал")),
    ("lockBox", "TTntCheckBox", ("Lock", "Sustabdyti", "Заморозить")),
    ("putRegistersBox", "TTntCheckBox", ("Put Registers into LOG", "Rašyti registrus į žurnalą",
                                         "Писать регистры в журнал")),
    ("TntButton22", "TTntButton", ("Comps OK?", "Ar comps tvarkingas?", "Проверить comps")),
    ("readSettingsButton", "TTntButton", ("Read QEL3 Settings", "Skaityti QEL3 nustatymus",
                                          "Прочитать настройки QEL3")),
    ("testingGroup", "TTntGroupBox", ("Testing", "Testavimas", "Тестирование")),
    # The design texts of these two buttons are the original's Lithuanian service texts.
    ("addTestNumberButton", "TTntButton", ("Add No.", "Įtraukti Nr.", "Добавить №")),
    ("TntButton25", "TTntButton", ("Program for Testing", "Programuoti testavimui",
                                   "Запрограммировать для теста")),
]

PROGRESS_WINDOW = [
    ("writingLabel", "TTntLabel", ("Writing QEL3 Settings", "Rašomi QEL3 nustatymai", "Запись настроек QEL3")),
    ("readingLabel", "TTntLabel", ("Reading QEL3 Settings", "Skaitomi QEL3 nustatymai", "Чтение настроек QEL3")),
    ("waitLabel", "TTntLabel", ("Please wait...", "Palaukite...", "Пожалуйста, подождите...")),
]

FORMS = [
    ("TForm1", LOADER_TITLE, MAIN_WINDOW + USERS_PAGES + REPORTING_PAGE + INPUTS_OUTPUTS_PAGES + NAMES_VOICE_PAGES
     + SUMMARY_PAGE),
    ("TForm5", LOADER_TITLE, PROGRESS_WINDOW),
]

LANGUAGES = [  # name, charset, module code page, Python codec, phrases
    ("English", 0, 0, "cp1250", ENGLISH),
    ("Lithuanian", 186, 2, "cp1257", LITHUANIAN),
    ("Russian", 204, 1, "cp1251", RUSSIAN),
]
EVENT_PHRASE_COUNT = last_phrase()  # 155 of the loader's own, then the event names from 156
PHRASE_COUNT = EVENT_PHRASE_COUNT + len(ADDED_PHRASES)  # then the phrases added after them
if sorted(ADDED_PHRASES) != list(range(EVENT_PHRASE_COUNT + 1, PHRASE_COUNT + 1)):
    raise SystemExit(f"added phrases must follow {EVENT_PHRASE_COUNT} without gaps: {sorted(ADDED_PHRASES)}")
for _number, _texts in ADDED_PHRASES.items():
    for _language, _text in enumerate(_texts):
        (ENGLISH, LITHUANIAN, RUSSIAN)[_language][_number] = _text
EVENT_PHRASES = {number for number, _code, _captions in EVENT_NAMES}
SMS_ROWS = list(range(1, 16)) + list(range(143, 147))
SMS_LENGTH = 16


MAX_NAME = 30  # the loader cuts longer names and would then not find the control
MAX_FORM_CAPTION = 100  # the loader cuts longer form captions
COMBO_CLASSES = ("tcombobox", "ttntcombobox")


def plain_text(where, text):
    if not text or "\t" in text or "\r" in text or "\n" in text:
        raise SystemExit(f"{where} is empty or holds a tab or line break")
    return text


def form_lines(language, codec):
    """The form and component lines of one language (index into the caption tuples)."""
    for form, captions, components in FORMS:
        caption = plain_text(f"{form} caption {language}", captions[language])
        if len(form) > MAX_NAME or len(caption) > MAX_FORM_CAPTION:
            raise SystemExit(f"{form}: name or caption too long")
        yield f"={form}\t".encode("ascii") + caption.encode(codec)
        seen = set()
        for name, class_name, texts, *hints in components:
            if len(name) > MAX_NAME or len(class_name) > MAX_NAME:
                raise SystemExit(f"{form}.{name}: name or class longer than {MAX_NAME}")
            if name.lower() in seen:
                raise SystemExit(f"{form}.{name}: named twice (names are compared letter case ignored)")
            seen.add(name.lower())
            head = f"&{name}\t{class_name}\t".encode("ascii")
            if class_name.lower() in COMBO_CLASSES:  # the items, no hint
                items = [plain_text(f"{form}.{name} item", item) for item in texts[language]]
                yield head + "\t".join(items).encode(codec)
            else:  # caption and hint (a fourth entry of the line; empty without one)
                hint = plain_text(f"{form}.{name} hint {language}", hints[0][language]) if hints else ""
                yield (head + plain_text(f"{form}.{name} {language}", texts[language]).encode(codec) + b"\t"
                       + hint.encode(codec))


def language_lines(language, name, charset, module_code_page, codec, phrases):
    if sorted(phrases) != list(range(1, PHRASE_COUNT + 1)):
        missing = sorted(set(range(1, PHRASE_COUNT + 1)) - set(phrases))
        raise SystemExit(f"{name}: phrases missing {missing}")
    yield f"%{name}\t{charset}\t{module_code_page}".encode("ascii")
    yield from form_lines(language, codec)
    for number in range(1, PHRASE_COUNT + 1):
        text = phrases[number]
        if not text or "\t" in text or "\r" in text or "\n" in text:
            raise SystemExit(f"{name}: phrase {number} is empty or holds a tab or line break")
        if number in SMS_ROWS and len(text) > SMS_LENGTH:
            raise SystemExit(f"{name}: SMS phrase {number} is longer than {SMS_LENGTH}")
        if number in EVENT_PHRASES and len(text.split("\\")[0]) > 50:
            raise SystemExit(f"{name}: event caption {number} is longer than 50")
        if 155 < number <= EVENT_PHRASE_COUNT and "\\" in text:
            raise SystemExit(f"{name}: phrase {number} is a caption alone; help lines belong to 110-139")
        yield b"$" + text.encode(codec)  # strict: a character the code page lacks is an error


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    lines = [b"@FileVersion\t3.00"]
    for index, language in enumerate(LANGUAGES):
        lines.extend(language_lines(index, *language))
    with open(sys.argv[1], "wb") as out:
        out.write(b"".join(line + b"\r\n" for line in lines))


if __name__ == "__main__":
    main()

"""The Contact ID events that the inputs offer, one table for both generators:

- make_data_files.py writes data/CID_Descriptions.txt from it (code, English name, categories, flags, phrase);
- make_comps.py writes each event's name into the phrase of every shipped language.

Codes are the event codes of the Contact ID standard (SIA DC-05), qualifier "1" and three event digits.
Order: the 35 events that the list held before come first, in their old order, so that an installer finds
them where they were; every other event follows in code order. Templates keep the input's Contact ID block
(code, group, zone), never the position in this list, so appending changes no template.

Phrases: 110-139 carry a caption and help lines (their help texts live in make_comps.py); every other event
has a caption-only phrase from 156 up. The numbers are fixed here so that a language file that a translator
has edited keeps matching when events are added later: new events take new numbers at the end.

Categories: which name list the input's group and zone/user slots offer (null: none).
  partition/zone  an alarm, supervisory or trouble of a zone or sensor
  partition/user  an action of a user (open/close, remote access, codes)
  partition/module a trouble of the panel or of one of its modules (0 = the panel)
  null/null       an event of the whole system that names no partition, zone or user
Flags: restore = the input's "Restore" check box is offered (the event has a restore or a close report);
24h = the input's "24H" check box is set when the event is chosen (watched whether armed or not).
"""

P, U, Z, M, N = "partition", "user", "zone", "module", "null"
R, NR = True, False  # restore offered or not
H, NH = True, False  # 24H set or not

# code, group category, item category, restore, 24h, phrase, English, Lithuanian, Russian
EVENTS = [
    # --- the list as it was (order kept) ---
    ("1110", P, Z, R, H, 110, "Fire alarm", "Gaisro aliarmas", "Пожарная тревога"),
    ("1111", P, Z, R, H, 111, "Smoke", "Dūmai", "Дым"),
    ("1113", P, Z, R, H, 112, "Water flow", "Vandens tekėjimas", "Поток воды"),
    ("1114", P, Z, R, H, 113, "Heat", "Šilumos aliarmas", "Тепловая тревога"),
    ("1100", P, Z, R, H, 114, "Medical", "Medicininė pagalba", "Медицинская помощь"),
    ("1101", P, Z, R, H, 115, "Personal emergency", "Asmeninė nelaimė", "Личная тревога"),
    ("1120", P, Z, R, H, 116, "Panic alarm", "Panikos aliarmas", "Паника"),
    ("1121", P, U, R, H, 117, "Duress", "Prievarta", "Принуждение"),
    ("1122", P, Z, R, H, 118, "Silent panic", "Tyli panika", "Тихая паника"),
    ("1123", P, Z, R, H, 119, "Audible panic", "Garsinė panika", "Громкая паника"),
    ("1130", P, Z, R, NH, 120, "Burglary", "Įsilaužimas", "Проникновение"),
    ("1131", P, Z, R, NH, 121, "Perimeter", "Perimetras", "Периметр"),
    ("1132", P, Z, R, NH, 122, "Interior", "Vidaus zona", "Внутренняя зона"),
    ("1133", P, Z, R, H, 123, "24 hour (safe)", "24 val. (seifas)", "24 часа (сейф)"),
    ("1134", P, Z, R, NH, 124, "Entry/Exit", "Zona įeinant ir išeinant", "Зона с задержкой"),
    ("1137", P, Z, R, H, 125, "Tamper", "Sabotažas", "Саботаж"),
    ("1140", P, Z, R, NH, 126, "General alarm", "Bendras aliarmas", "Общая тревога"),
    ("1150", P, Z, R, H, 127, "24 hour non-burglary", "24 val. ne įsilaužimo", "24 часа, не охранная"),
    ("1151", P, Z, R, H, 128, "Gas detected", "Aptiktos dujos", "Обнаружен газ"),
    ("1154", P, Z, R, H, 129, "Water leakage", "Vandens nuotėkis", "Протечка воды"),
    ("1158", P, Z, R, H, 130, "High temperature", "Aukšta temperatūra", "Высокая температура"),
    ("1159", P, Z, R, H, 131, "Low temperature", "Žema temperatūra", "Низкая температура"),
    ("1301", P, M, R, H, 132, "AC loss", "Nėra 230 V", "Нет сети 230 В"),
    ("1302", P, M, R, H, 133, "Low system battery", "Silpnas akumuliatorius", "Разряд аккумулятора"),
    ("1380", P, Z, R, H, 134, "Sensor trouble", "Jutiklio gedimas", "Неисправность датчика"),
    ("1383", P, Z, R, H, 135, "Sensor tamper", "Jutiklio sabotažas", "Саботаж датчика"),
    ("1401", P, U, R, NH, 136, "Open/close by user", "Naudotojo įjungimas/išjungimas", "Постановка/снятие пользователем"),
    ("1409", P, Z, R, NH, 137, "Keyswitch open/close", "Įjungimas/išjungimas raktu", "Постановка/снятие ключом"),
    ("1570", P, Z, R, NH, 138, "Zone bypass", "Zonos apėjimas", "Обход зоны"),
    ("1602", N, N, NR, NH, 139, "Periodic test report", "Periodinis testas", "Периодический тест"),
    ("1373", P, Z, R, H, 156, "Fire trouble", "Gaisro zonos gedimas", "Неисправность пожарной зоны"),
    ("1351", N, N, R, H, 157, "Telephone line fault", "Telefono linijos gedimas", "Неисправность телефонной линии"),
    ("1384", P, Z, R, H, 158, "Low battery of a wireless sensor", "Silpna belaidžio jutiklio baterija",
     "Разряд батареи радиодатчика"),
    ("1406", P, U, NR, NH, 159, "Cancel", "Aliarmo atšaukimas", "Отмена тревоги"),
    ("1441", P, U, R, NH, 160, "Armed stay", "Įjungimas režimu „Namie“", "Постановка в режиме «Дома»"),
    # --- 1xx alarms ---
    ("1102", P, Z, R, H, 161, "Fail to report in", "Laiku nepranešta", "Нет отметки в срок"),
    ("1112", P, Z, R, H, 162, "Combustion", "Degimas", "Возгорание"),
    ("1115", P, Z, R, H, 163, "Pull station", "Gaisro mygtukas", "Ручной пожарный извещатель"),
    ("1116", P, Z, R, H, 164, "Duct", "Dūmai ortakyje", "Дым в воздуховоде"),
    ("1117", P, Z, R, H, 165, "Flame", "Liepsna", "Пламя"),
    ("1118", P, Z, R, H, 166, "Near alarm (fire)", "Išankstinis aliarmas (gaisras)", "Предтревога (пожар)"),
    ("1124", P, Z, NR, H, 167, "Duress - access granted", "Prievarta: praėjimas leistas",
     "Принуждение: доступ разрешён"),
    ("1125", P, Z, NR, H, 168, "Duress - egress granted", "Prievarta: išėjimas leistas",
     "Принуждение: выход разрешён"),
    ("1135", P, Z, R, NH, 169, "Day/night", "Dieninė/naktinė zona", "Зона день/ночь"),
    ("1136", P, Z, R, NH, 170, "Outdoor", "Lauko zona", "Уличная зона"),
    ("1138", P, Z, R, NH, 171, "Near alarm (burglary)", "Išankstinis aliarmas (įsilaužimas)",
     "Предтревога (проникновение)"),
    ("1139", P, Z, R, NH, 172, "Intrusion verifier", "Įsilaužimo patvirtinimas", "Подтверждение проникновения"),
    ("1141", P, M, R, H, 173, "Polling loop open (alarm)", "Adresinės linijos nutraukimas (aliarmas)",
     "Обрыв адресного шлейфа (тревога)"),
    ("1142", P, M, R, H, 174, "Polling loop short (alarm)", "Adresinės linijos trumpasis jungimas (aliarmas)",
     "Замыкание адресного шлейфа (тревога)"),
    ("1143", P, M, R, H, 175, "Expansion module failure (alarm)", "Plėtimo modulio gedimas (aliarmas)",
     "Неисправность модуля расширения (тревога)"),
    ("1144", P, Z, R, H, 176, "Sensor tamper (alarm)", "Jutiklio sabotažas (aliarmas)", "Саботаж датчика (тревога)"),
    ("1145", P, M, R, H, 177, "Expansion module tamper (alarm)", "Plėtimo modulio sabotažas (aliarmas)",
     "Саботаж модуля расширения (тревога)"),
    ("1146", P, Z, R, NH, 178, "Silent burglary", "Tylus įsilaužimas", "Тихое проникновение"),
    ("1147", P, Z, R, H, 179, "Sensor supervision failure", "Dingo ryšys su jutikliu", "Потеря связи с датчиком"),
    ("1152", P, Z, R, H, 180, "Refrigeration", "Šaldymo įrangos aliarmas", "Тревога холодильного оборудования"),
    ("1153", P, Z, R, H, 181, "Loss of heat", "Dingo šildymas", "Отключение отопления"),
    ("1155", P, Z, R, H, 182, "Foil break", "Folijos nutraukimas", "Обрыв фольги"),
    ("1156", P, Z, R, H, 183, "Day trouble", "Dieninės zonos gedimas", "Неисправность дневной зоны"),
    ("1157", P, Z, R, H, 184, "Low bottled gas level", "Mažas dujų baliono lygis", "Низкий уровень газа в баллоне"),
    ("1161", P, Z, R, H, 185, "Loss of air flow", "Dingo oro srautas", "Нет потока воздуха"),
    ("1162", P, Z, R, H, 186, "Carbon monoxide detected", "Aptiktos smalkės (CO)", "Обнаружен угарный газ (CO)"),
    ("1163", P, Z, R, H, 187, "Tank level", "Talpos lygis", "Уровень в резервуаре"),
    # --- 2xx supervisory ---
    ("1200", P, Z, R, H, 188, "Fire supervisory", "Priešgaisrinės sistemos kontrolė", "Контроль пожарной системы"),
    ("1201", P, Z, R, H, 189, "Low water pressure", "Žemas vandens slėgis", "Низкое давление воды"),
    ("1202", P, Z, R, H, 190, "Low CO2", "Mažai CO2", "Низкий уровень CO2"),
    ("1203", P, Z, R, H, 191, "Gate valve sensor", "Sklendės jutiklis", "Датчик задвижки"),
    ("1204", P, Z, R, H, 192, "Low water level", "Žemas vandens lygis", "Низкий уровень воды"),
    ("1205", P, Z, R, H, 193, "Pump activated", "Įjungtas siurblys", "Насос включён"),
    ("1206", P, Z, R, H, 194, "Pump failure", "Siurblio gedimas", "Неисправность насоса"),
    # --- 3xx troubles ---
    ("1300", P, M, R, H, 195, "System trouble", "Sistemos gedimas", "Неисправность системы"),
    ("1303", P, M, R, H, 196, "RAM checksum bad", "RAM kontrolinės sumos klaida", "Ошибка контрольной суммы ОЗУ"),
    ("1304", P, M, R, H, 197, "ROM checksum bad", "ROM kontrolinės sumos klaida", "Ошибка контрольной суммы ПЗУ"),
    ("1305", P, M, NR, H, 198, "System reset", "Sistemos paleidimas iš naujo", "Перезапуск системы"),
    ("1306", P, M, NR, H, 199, "Panel programming changed", "Pakeistas centralės programavimas",
     "Изменено программирование панели"),
    ("1307", P, M, R, H, 200, "Self-test failure", "Savikontrolės klaida", "Ошибка самотестирования"),
    ("1308", P, M, R, H, 201, "System shutdown", "Sistemos sustabdymas", "Система остановлена"),
    ("1309", P, M, R, H, 202, "Battery test failure", "Akumuliatoriaus testo klaida", "Ошибка теста аккумулятора"),
    ("1310", P, M, R, H, 203, "Ground fault", "Įžeminimo gedimas", "Замыкание на землю"),
    ("1311", P, M, R, H, 204, "Battery missing/dead", "Nėra akumuliatoriaus arba jis sugedęs",
     "Аккумулятор отсутствует или неисправен"),
    ("1312", P, M, R, H, 205, "Power supply overcurrent", "Maitinimo šaltinio perkrova", "Перегрузка источника питания"),
    ("1313", P, U, NR, NH, 206, "Engineer reset", "Montuotojo nustatymas iš naujo", "Сброс установщиком"),
    ("1320", P, Z, R, H, 207, "Sounder/relay", "Sirenos/relės gedimas", "Неисправность сирены/реле"),
    ("1321", P, Z, R, H, 208, "Bell 1", "Sirenos 1 gedimas", "Неисправность сирены 1"),
    ("1322", P, Z, R, H, 209, "Bell 2", "Sirenos 2 gedimas", "Неисправность сирены 2"),
    ("1323", P, Z, R, H, 210, "Alarm relay", "Aliarmo relės gedimas", "Неисправность реле тревоги"),
    ("1324", P, Z, R, H, 211, "Trouble relay", "Gedimų relės gedimas", "Неисправность реле неисправностей"),
    ("1325", P, Z, R, H, 212, "Reversing relay", "Reversinės relės gedimas", "Неисправность реверсивного реле"),
    ("1326", P, Z, R, H, 213, "Notification appliance check #3", "Įspėjimo įrenginio 3 gedimas",
     "Неисправность оповещателя 3"),
    ("1327", P, Z, R, H, 214, "Notification appliance check #4", "Įspėjimo įrenginio 4 gedimas",
     "Неисправность оповещателя 4"),
    ("1330", P, M, R, H, 215, "System peripheral trouble", "Periferinio įrenginio gedimas", "Неисправность периферии"),
    ("1331", P, M, R, H, 216, "Polling loop open", "Adresinės linijos nutraukimas", "Обрыв адресного шлейфа"),
    ("1332", P, M, R, H, 217, "Polling loop short", "Adresinės linijos trumpasis jungimas",
     "Замыкание адресного шлейфа"),
    ("1333", P, M, R, H, 218, "Expansion module failure", "Plėtimo modulio gedimas", "Неисправность модуля расширения"),
    ("1334", P, M, R, H, 219, "Repeater failure", "Retransliatoriaus gedimas", "Неисправность ретранслятора"),
    ("1335", P, M, R, H, 220, "Local printer out of paper", "Spausdintuvui baigėsi popierius", "В принтере нет бумаги"),
    ("1336", P, M, R, H, 221, "Local printer failure", "Spausdintuvo gedimas", "Неисправность принтера"),
    ("1337", P, M, R, H, 222, "Expansion module DC loss", "Dingo plėtimo modulio DC maitinimas",
     "Потеря питания DC модуля расширения"),
    ("1338", P, M, R, H, 223, "Expansion module low battery", "Silpnas plėtimo modulio akumuliatorius",
     "Разряд аккумулятора модуля расширения"),
    ("1339", P, M, NR, H, 224, "Expansion module reset", "Plėtimo modulio paleidimas iš naujo",
     "Перезапуск модуля расширения"),
    ("1341", P, M, R, H, 225, "Expansion module tamper", "Plėtimo modulio sabotažas", "Саботаж модуля расширения"),
    ("1342", P, M, R, H, 226, "Expansion module AC loss", "Nėra plėtimo modulio 230 V",
     "Нет сети 230 В модуля расширения"),
    ("1343", P, M, R, H, 227, "Expansion module self-test failure", "Plėtimo modulio savikontrolės klaida",
     "Ошибка самотестирования модуля расширения"),
    ("1344", P, M, R, H, 228, "RF receiver jam detect", "Radijo imtuvo slopinimas", "Подавление радиоприёмника"),
    ("1350", N, N, R, H, 229, "Communication trouble", "Ryšio gedimas", "Неисправность связи"),
    ("1352", N, N, R, H, 230, "Telephone line 2 fault", "Telefono linijos 2 gedimas",
     "Неисправность телефонной линии 2"),
    ("1353", N, N, R, H, 231, "Long range radio transmitter fault", "Tolimojo radijo ryšio siųstuvo gedimas",
     "Неисправность радиопередатчика дальней связи"),
    ("1354", N, N, NR, H, 232, "Failure to communicate event", "Nepavyko perduoti įvykio", "Не удалось передать событие"),
    ("1355", N, N, R, H, 233, "Loss of radio supervision", "Dingo radijo ryšio kontrolė", "Потеря контроля радиоканала"),
    ("1356", N, N, R, H, 234, "Loss of central polling", "Dingo centrinės stoties apklausa", "Потеря опроса с пульта"),
    ("1357", N, N, R, H, 235, "Long range radio VSWR problem", "Tolimojo radijo ryšio antenos SWR problema",
     "Проблема КСВ антенны радиопередатчика"),
    ("1370", P, Z, R, H, 236, "Protection loop", "Apsaugos linijos gedimas", "Неисправность шлейфа"),
    ("1371", P, Z, R, H, 237, "Protection loop open", "Apsaugos linijos nutraukimas", "Обрыв шлейфа"),
    ("1372", P, Z, R, H, 238, "Protection loop short", "Apsaugos linijos trumpasis jungimas", "Замыкание шлейфа"),
    ("1374", P, Z, R, NH, 239, "Exit error alarm (zone)", "Klaida išeinant (zona)", "Ошибка при уходе (зона)"),
    ("1375", P, Z, R, H, 240, "Panic zone trouble", "Panikos zonos gedimas", "Неисправность зоны паники"),
    ("1376", P, Z, R, H, 241, "Hold-up zone trouble", "Užpuolimo zonos gedimas", "Неисправность зоны нападения"),
    ("1377", P, Z, R, H, 242, "Swinger trouble", "Dažnai suveikiančios zonos gedimas",
     "Неисправность: частые срабатывания"),
    ("1378", P, Z, R, H, 243, "Cross-zone trouble", "Kryžminių zonų gedimas", "Неисправность перекрёстных зон"),
    ("1381", P, Z, R, H, 244, "Loss of supervision - RF", "Dingo ryšys su belaidžiu jutikliu",
     "Потеря связи с радиодатчиком"),
    ("1382", P, Z, R, H, 245, "Loss of supervision - RPM", "Dingo ryšys su adresiniu moduliu",
     "Потеря связи с адресным модулем"),
    ("1385", P, Z, R, H, 246, "Smoke detector high sensitivity", "Per didelis dūmų jutiklio jautrumas",
     "Высокая чувствительность дымового извещателя"),
    ("1386", P, Z, R, H, 247, "Smoke detector low sensitivity", "Per mažas dūmų jutiklio jautrumas",
     "Низкая чувствительность дымового извещателя"),
    ("1387", P, Z, R, H, 248, "Intrusion detector high sensitivity", "Per didelis apsaugos jutiklio jautrumas",
     "Высокая чувствительность охранного извещателя"),
    ("1388", P, Z, R, H, 249, "Intrusion detector low sensitivity", "Per mažas apsaugos jutiklio jautrumas",
     "Низкая чувствительность охранного извещателя"),
    ("1389", P, Z, R, H, 250, "Sensor self-test failure", "Jutiklio savikontrolės klaida",
     "Ошибка самотестирования датчика"),
    ("1391", P, Z, R, H, 251, "Sensor watch trouble", "Jutiklio aktyvumo kontrolės gedimas",
     "Нет срабатываний датчика (контроль активности)"),
    ("1392", P, Z, R, H, 252, "Drift compensation error", "Dreifo kompensavimo klaida", "Ошибка компенсации дрейфа"),
    ("1393", P, Z, R, H, 253, "Maintenance alert", "Reikia techninės priežiūros", "Требуется обслуживание"),
    # --- 4xx open/close, remote access, access control ---
    ("1400", P, U, R, NH, 254, "Open/close", "Įjungimas/išjungimas", "Постановка/снятие (общее)"),
    ("1402", P, U, R, NH, 255, "Group open/close", "Grupės įjungimas/išjungimas", "Постановка/снятие группы"),
    ("1403", P, U, R, NH, 256, "Automatic open/close", "Automatinis įjungimas/išjungimas",
     "Автоматические постановка/снятие"),
    ("1404", P, U, R, NH, 257, "Late to open/close", "Vėluojama įjungti/išjungti", "Опоздание снятия/постановки"),
    ("1405", P, U, R, NH, 258, "Deferred open/close", "Atidėtas įjungimas/išjungimas", "Отложенные постановка/снятие"),
    ("1407", P, U, R, NH, 259, "Remote arm/disarm", "Nuotolinis įjungimas/išjungimas",
     "Дистанционные постановка/снятие"),
    ("1408", P, U, R, NH, 260, "Quick arm", "Greitas įjungimas", "Быстрая постановка"),
    ("1411", P, U, NR, NH, 261, "Callback request made", "Atgalinio skambučio užklausa", "Запрос обратного вызова"),
    ("1412", P, U, NR, NH, 262, "Successful download/access", "Sėkminga nuotolinė prieiga", "Успешный удалённый доступ"),
    ("1413", P, U, NR, NH, 263, "Unsuccessful access", "Nesėkminga nuotolinė prieiga", "Неудачный удалённый доступ"),
    ("1414", P, U, NR, NH, 264, "System shutdown command received", "Gauta sistemos sustabdymo komanda",
     "Получена команда остановки системы"),
    ("1415", P, U, NR, NH, 265, "Dialer shutdown command received", "Gauta rinkiklio išjungimo komanda",
     "Получена команда отключения коммуникатора"),
    ("1416", P, U, NR, NH, 266, "Successful upload", "Sėkmingas duomenų nuskaitymas", "Успешная выгрузка данных"),
    ("1421", P, U, NR, NH, 267, "Access denied", "Prieiga uždrausta", "Доступ запрещён"),
    ("1422", P, U, NR, NH, 268, "Access report by user", "Naudotojo prieiga", "Доступ пользователя"),
    ("1423", P, Z, R, H, 269, "Forced access", "Durys atidarytos jėga", "Принудительное открытие двери"),
    ("1424", P, U, NR, NH, 270, "Egress denied", "Išėjimas uždraustas", "Выход запрещён"),
    ("1425", P, U, NR, NH, 271, "Egress granted", "Išėjimas leistas", "Выход разрешён"),
    ("1426", P, Z, R, H, 272, "Access door propped open", "Durys paliktos atidarytos", "Дверь оставлена открытой"),
    ("1427", P, Z, R, H, 273, "Access point door status monitor trouble", "Durų būsenos jutiklio gedimas",
     "Неисправность датчика состояния двери"),
    ("1428", P, Z, R, H, 274, "Access point request to exit trouble", "Išėjimo mygtuko gedimas",
     "Неисправность кнопки выхода"),
    ("1429", P, U, NR, NH, 275, "Access program mode entry", "Pradėtas prieigos programavimas",
     "Начало программирования доступа"),
    ("1430", P, U, NR, NH, 276, "Access program mode exit", "Baigtas prieigos programavimas",
     "Конец программирования доступа"),
    ("1431", P, U, NR, NH, 277, "Access threat level change", "Pakeistas prieigos grėsmės lygis",
     "Изменён уровень угрозы доступа"),
    ("1432", P, Z, R, H, 278, "Access relay/trigger fail", "Prieigos relės gedimas", "Неисправность реле доступа"),
    ("1433", P, Z, R, NH, 279, "Access RTE shunt", "Išėjimo mygtuko šuntavimas", "Шунтирование кнопки выхода"),
    ("1434", P, Z, R, NH, 280, "Access DSM shunt", "Durų jutiklio šuntavimas", "Шунтирование датчика двери"),
    ("1442", P, Z, R, NH, 281, "Keyswitch armed stay", "Įjungimas režimu „Namie“ raktiniu jungikliu",
     "Постановка в режиме «Дома» ключом"),
    ("1450", P, U, R, NH, 282, "Exception open/close", "Įjungimas/išjungimas ne pagal grafiką",
     "Постановка/снятие вне графика"),
    ("1451", P, U, R, NH, 283, "Early open/close", "Ankstyvas įjungimas/išjungimas", "Досрочные постановка/снятие"),
    ("1452", P, U, R, NH, 284, "Late open/close", "Vėlyvas įjungimas/išjungimas", "Поздние постановка/снятие"),
    ("1453", P, U, NR, NH, 285, "Failed to open", "Neišjungta laiku", "Не снято вовремя"),
    ("1454", P, U, NR, NH, 286, "Failed to close", "Neįjungta laiku", "Не поставлено вовремя"),
    ("1455", P, U, NR, NH, 287, "Auto-arm failed", "Nepavyko automatinis įjungimas", "Автопостановка не удалась"),
    ("1456", P, U, R, NH, 288, "Partial arm", "Dalinis įjungimas", "Частичная постановка"),
    ("1457", P, U, NR, NH, 289, "Exit error (user)", "Klaida išeinant (naudotojas)", "Ошибка при уходе (пользователь)"),
    ("1458", P, U, NR, NH, 290, "User on premises", "Naudotojas objekte", "Пользователь на объекте"),
    ("1459", P, U, NR, NH, 291, "Recent close", "Neseniai įjungta", "Недавняя постановка"),
    ("1461", P, Z, NR, NH, 292, "Wrong code entry", "Įvestas neteisingas kodas", "Ввод неверного кода"),
    ("1462", P, U, NR, NH, 293, "Legal code entry", "Įvestas teisingas kodas", "Ввод верного кода"),
    ("1463", P, U, NR, NH, 294, "Re-arm after alarm", "Pakartotinis įjungimas po aliarmo",
     "Повторная постановка после тревоги"),
    ("1464", P, U, NR, NH, 295, "Auto-arm time extended", "Pratęstas automatinio įjungimo laikas",
     "Время автопостановки продлено"),
    ("1465", P, Z, NR, NH, 296, "Panic alarm reset", "Panikos aliarmo atšaukimas", "Сброс тревоги паники"),
    ("1466", P, U, R, NH, 297, "Service on/off premises", "Aptarnavimas objekte (atvyko/išvyko)",
     "Обслуживание на объекте (прибытие/убытие)"),
    # --- 5xx bypasses and disables ---
    ("1501", P, Z, R, NH, 298, "Access reader disable", "Prieigos skaitytuvas išjungtas", "Считыватель доступа отключён"),
    ("1520", P, Z, R, NH, 299, "Sounder/relay disable", "Sirena/relė išjungta", "Сирена/реле отключены"),
    ("1521", P, Z, R, NH, 300, "Bell 1 disable", "Sirena 1 išjungta", "Сирена 1 отключена"),
    ("1522", P, Z, R, NH, 301, "Bell 2 disable", "Sirena 2 išjungta", "Сирена 2 отключена"),
    ("1523", P, Z, R, NH, 302, "Alarm relay disable", "Aliarmo relė išjungta", "Реле тревоги отключено"),
    ("1524", P, Z, R, NH, 303, "Trouble relay disable", "Gedimų relė išjungta", "Реле неисправностей отключено"),
    ("1525", P, Z, R, NH, 304, "Reversing relay disable", "Reversinė relė išjungta", "Реверсивное реле отключено"),
    ("1526", P, Z, R, NH, 305, "Notification appliance check #3 disable", "Įspėjimo įrenginys 3 išjungtas",
     "Оповещатель 3 отключён"),
    ("1527", P, Z, R, NH, 306, "Notification appliance check #4 disable", "Įspėjimo įrenginys 4 išjungtas",
     "Оповещатель 4 отключён"),
    ("1531", P, M, NR, NH, 307, "Module added", "Pridėtas modulis", "Модуль добавлен"),
    ("1532", P, M, NR, NH, 308, "Module removed", "Pašalintas modulis", "Модуль удалён"),
    ("1551", N, N, R, NH, 309, "Dialer disabled", "Rinkiklis išjungtas", "Коммуникатор отключён"),
    ("1552", N, N, R, NH, 310, "Radio transmitter disabled", "Radijo siųstuvas išjungtas", "Радиопередатчик отключён"),
    ("1553", N, N, R, NH, 311, "Remote upload/download disabled", "Nuotolinis programavimas išjungtas",
     "Удалённое программирование отключено"),
    ("1571", P, Z, R, NH, 312, "Fire bypass", "Gaisro zonos apėjimas", "Обход пожарной зоны"),
    ("1572", P, Z, R, NH, 313, "24 hour zone bypass", "24 val. zonos apėjimas", "Обход 24-часовой зоны"),
    ("1573", P, Z, R, NH, 314, "Burglar bypass", "Apsaugos zonos apėjimas", "Обход охранной зоны"),
    ("1574", P, U, R, NH, 315, "Group bypass", "Zonų grupės apėjimas", "Обход группы зон"),
    ("1575", P, Z, R, NH, 316, "Swinger bypass", "Dažnai suveikiančios zonos apėjimas",
     "Обход зоны с частыми срабатываниями"),
    ("1576", P, Z, R, NH, 317, "Access zone shunt", "Prieigos zonos šuntavimas", "Шунтирование зоны доступа"),
    ("1577", P, Z, R, NH, 318, "Access point bypass", "Prieigos taško apėjimas", "Обход точки доступа"),
    # --- 6xx tests and miscellaneous ---
    ("1601", N, N, NR, NH, 319, "Manual trigger test report", "Rankinis testas", "Ручной тест"),
    ("1603", P, Z, NR, NH, 320, "Periodic RF transmission", "Periodinis radijo siuntimas", "Периодическая радиопередача"),
    ("1604", P, U, R, NH, 321, "Fire test", "Gaisro sistemos testas", "Тест пожарной системы"),
    ("1605", N, N, NR, NH, 322, "Status report to follow", "Toliau bus būsenos ataskaita", "Далее отчёт о состоянии"),
    ("1606", N, N, NR, NH, 323, "Listen-in to follow", "Toliau bus pasiklausymas", "Далее прослушивание"),
    ("1607", P, U, R, NH, 324, "Walk test mode", "Zonų patikros režimas", "Режим теста проходом"),
    ("1608", N, N, NR, NH, 325, "Periodic test - system trouble present", "Periodinis testas: yra gedimų",
     "Периодический тест: есть неисправности"),
    ("1609", P, Z, R, NH, 326, "Video transmitter active", "Vaizdo siųstuvas aktyvus", "Видеопередатчик активен"),
    ("1611", P, Z, NR, NH, 327, "Point tested OK", "Taškas patikrintas", "Точка проверена"),
    ("1612", P, Z, NR, NH, 328, "Point not tested", "Taškas nepatikrintas", "Точка не проверена"),
    ("1613", P, Z, NR, NH, 329, "Intrusion zone walk tested", "Apsaugos zona patikrinta", "Охранная зона проверена"),
    ("1614", P, Z, NR, NH, 330, "Fire zone walk tested", "Gaisro zona patikrinta", "Пожарная зона проверена"),
    ("1615", P, Z, NR, NH, 331, "Panic zone walk tested", "Panikos zona patikrinta", "Зона паники проверена"),
    ("1616", P, Z, NR, NH, 332, "Service request", "Aptarnavimo užklausa", "Запрос обслуживания"),
    ("1621", N, N, NR, NH, 333, "Event log reset", "Įvykių žurnalas išvalytas", "Журнал событий сброшен"),
    ("1622", N, N, NR, NH, 334, "Event log 50% full", "Įvykių žurnalas užpildytas 50 %", "Журнал событий заполнен на 50 %"),
    ("1623", N, N, NR, NH, 335, "Event log 90% full", "Įvykių žurnalas užpildytas 90 %", "Журнал событий заполнен на 90 %"),
    ("1624", N, N, NR, NH, 336, "Event log overflow", "Įvykių žurnalas perpildytas", "Журнал событий переполнен"),
    ("1625", P, U, NR, NH, 337, "Time/date reset", "Laikas ir data nustatyti iš naujo", "Время и дата установлены заново"),
    ("1626", N, N, NR, NH, 338, "Time/date inaccurate", "Netikslus laikas ir data", "Неточные время и дата"),
    ("1627", N, N, NR, NH, 339, "Program mode entry", "Pradėtas programavimas", "Начало программирования"),
    ("1628", N, N, NR, NH, 340, "Program mode exit", "Baigtas programavimas", "Конец программирования"),
    ("1630", N, N, NR, NH, 341, "Schedule change", "Pakeistas grafikas", "Изменено расписание"),
    ("1631", N, N, NR, NH, 342, "Exception schedule change", "Pakeistas išimčių grafikas", "Изменено расписание исключений"),
    ("1632", N, N, NR, NH, 343, "Access schedule change", "Pakeistas prieigos grafikas", "Изменено расписание доступа"),
]

HELP_PHRASES = range(110, 140)  # caption and help lines
FIRST_NAME_PHRASE = 156  # caption only, read by both programs as any other phrase
MAX_NAME_LENGTH = 50  # the loader cuts event names there
CATEGORIES = (N, P, U, Z, M)


def check():
    """Fails on anything the loader would refuse or show wrongly: a bad code, a code or name twice (the loader
    finds an input's event by its code and by its name), a bad category, a phrase number twice or out of its
    range, a name too long."""
    seen_codes, seen_phrases = set(), set()
    seen_names = [set(), set(), set()]
    for code, group, item, restore, h24, phrase, *names in EVENTS:
        where = f"event {code}"
        if len(code) != 4 or code[0] != "1" or not code.isdigit():
            raise SystemExit(f"{where}: a code is \"1\" and three event digits")
        if code in seen_codes:
            raise SystemExit(f"{where}: listed twice")
        seen_codes.add(code)
        if group not in CATEGORIES or item not in CATEGORIES:
            raise SystemExit(f"{where}: unknown category")
        if not isinstance(restore, bool) or not isinstance(h24, bool):
            raise SystemExit(f"{where}: flags are booleans")
        if phrase in seen_phrases or not (phrase in HELP_PHRASES or phrase >= FIRST_NAME_PHRASE):
            raise SystemExit(f"{where}: phrase {phrase} is taken or outside 110-139 and 156 up")
        seen_phrases.add(phrase)
        for column, name in enumerate(names):
            if not name or len(name) > MAX_NAME_LENGTH or "\t" in name or "\\" in name:
                raise SystemExit(f"{where}: name \"{name}\" is empty, too long or holds a tab or backslash")
            if name in seen_names[column]:
                raise SystemExit(f"{where}: name \"{name}\" is used twice")
            seen_names[column].add(name)
    if set(HELP_PHRASES) - seen_phrases:
        raise SystemExit(f"phrases {sorted(set(HELP_PHRASES) - seen_phrases)} name no event")
    names_only = sorted(p for p in seen_phrases if p >= FIRST_NAME_PHRASE)
    if names_only != list(range(FIRST_NAME_PHRASE, FIRST_NAME_PHRASE + len(names_only))):
        raise SystemExit("caption-only phrases must follow each other from 156 without a gap")


def last_phrase():
    return max(event[5] for event in EVENTS)


check()

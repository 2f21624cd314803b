#!/usr/bin/env python3
"""Writes the loader's data files from the tables reviewed here, never from hand-typed bytes:

- data/CID_Descriptions.txt: the Contact ID events of the inputs (table in contact_id_events.py), one
  TAB-separated line each: name, code, group category, zone or user category, restore offered, 24H set,
  phrase of the translated name.
- data/voice phrases/<Language>.txt: the module's recorded voice phrases, one line
  "<n>.<number>_16.8=<caption>" each (number 701 up; 16 kHz, 8 bit), in the language's Windows code page.
- data/APN.txt: locations with their Windows nation identifiers (GEOID) and operators with APN names,
  UTF-8 with a byte-order mark.

Usage: make_data_files.py [FOLDER]   (FOLDER defaults to data/ of the checkout)
"""
import os
import sys

from contact_id_events import EVENTS

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# (English, Lithuanian, Russian), numbered from 701 in this order.
VOICE_PHRASES = [
    ("Zone", "Zona", "Зона"),
    ("Door", "Durys", "Дверь"),
    ("Window", "Langas", "Окно"),
    ("Kitchen", "Virtuvė", "Кухня"),
    ("Garage", "Garažas", "Гараж"),
    ("Basement", "Rūsys", "Подвал"),
    ("Bedroom", "Miegamasis", "Спальня"),
    ("Living room", "Svetainė", "Гостиная"),
    ("Hall", "Prieškambaris", "Холл"),
    ("Office", "Biuras", "Офис"),
    ("Warehouse", "Sandėlis", "Склад"),
    ("Gate", "Vartai", "Ворота"),
    ("Fire", "Gaisras", "Пожар"),
    ("Smoke", "Dūmai", "Дым"),
    ("Gas", "Dujos", "Газ"),
    ("Water", "Vanduo", "Вода"),
    ("Flood", "Užliejimas", "Затопление"),
    ("Panic", "Panika", "Паника"),
    ("Alarm", "Aliarmas", "Тревога"),
    ("Burglary", "Įsilaužimas", "Проникновение"),
    ("Motion", "Judesys", "Движение"),
    ("Glass break", "Stiklo dūžis", "Разбитие стекла"),
    ("Tamper", "Sabotažas", "Саботаж"),
    ("Armed", "Saugoma", "Под охраной"),
    ("Disarmed", "Išjungta", "Снято с охраны"),
    ("Power failure", "Dingo maitinimas", "Нет питания"),
    ("Low battery", "Silpnas akumuliatorius", "Разряд аккумулятора"),
    ("Restored", "Atkurta", "Восстановлено"),
    ("Entrance", "Įėjimas", "Вход"),
    ("Front door", "Priekinės durys", "Входная дверь"),
    ("Back door", "Galinės durys", "Задняя дверь"),
    ("Corridor", "Koridorius", "Коридор"),
    ("Stairs", "Laiptai", "Лестница"),
    ("Attic", "Palėpė", "Чердак"),
    ("Shop", "Parduotuvė", "Магазин"),
    ("Server room", "Serverinė", "Серверная"),
    ("Boiler room", "Katilinė", "Котельная"),
    ("One", "Vienas", "Один"),
    ("Two", "Du", "Два"),
    ("Three", "Trys", "Три"),
    ("Four", "Keturi", "Четыре"),
    ("Five", "Penki", "Пять"),
    ("Six", "Šeši", "Шесть"),
    ("Seven", "Septyni", "Семь"),
    ("Eight", "Aštuoni", "Восемь"),
    ("Nine", "Devyni", "Девять"),
    ("Ten", "Dešimt", "Десять"),
]

# Language name as in the language file, column in VOICE_PHRASES, Windows code page of its charset.
VOICE_LANGUAGES = [("English", 0, "cp1252"), ("Lithuanian", 1, "cp1257"), ("Russian", 2, "cp1251")]

# Location, Windows GEOID, [(operator, [APN names])]. The module works over 2G/GPRS only: networks without
# one are left out (AT&T in the United States switched its 2G network off in 2017; Three in the United
# Kingdom and Tre in Sweden never ran one).
APNS = [
    ("Lithuania", 141, [("Telia", ["omnitel"]), ("Bite", ["banga"]), ("Tele2", ["internet.tele2.lt"])]),
    ("Latvia", 140, [("LMT", ["internet.lmt.lv"]), ("Tele2", ["internet.tele2.lv"]), ("Bite", ["internet"])]),
    ("Estonia", 70, [("Telia", ["internet.emt.ee"]), ("Elisa", ["internet"]), ("Tele2", ["internet.tele2.ee"])]),
    ("Poland", 191, [("Orange", ["internet"]), ("Play", ["internet"]), ("Plus", ["internet"]),
                     ("T-Mobile", ["internet"])]),
    ("Germany", 94, [("Telekom", ["internet.telekom"]), ("Vodafone", ["web.vodafone.de"]), ("O2", ["internet"])]),
    ("Austria", 14, [("A1", ["A1.net"]), ("Magenta", ["gprsinternet"]), ("Drei", ["drei.at"])]),
    ("Czech Republic", 75, [("O2", ["internet"]), ("T-Mobile", ["internet.t-mobile.cz"]),
                            ("Vodafone", ["internet"])]),
    ("United Kingdom", 242, [("EE", ["everywhere"]), ("O2", ["mobile.o2.co.uk"]),
                             ("Vodafone", ["wap.vodafone.co.uk"])]),
    ("France", 84, [("Orange", ["orange.fr"]), ("SFR", ["sl2sfr"]), ("Bouygues Telecom", ["mmsbouygtel.com"]),
                    ("Free", ["free"])]),
    ("Italy", 118, [("TIM", ["ibox.tim.it"]), ("Vodafone", ["mobile.vodafone.it"]), ("WindTre", ["internet.it"]),
                    ("Iliad", ["iliad"])]),
    ("Spain", 217, [("Movistar", ["movistar.es"]), ("Vodafone", ["airtelnet.es"]), ("Orange", ["orangeworld"])]),
    ("Sweden", 221, [("Telia", ["online.telia.se"]), ("Tele2", ["internet.tele2.se"]),
                     ("Telenor", ["services.telenor.se"])]),
    ("Finland", 77, [("Elisa", ["internet"]), ("DNA", ["internet"]), ("Telia", ["internet"])]),
    ("Russia", 203, [("MTS", ["internet.mts.ru"]), ("MegaFon", ["internet"]), ("Beeline", ["internet.beeline.ru"]),
                     ("Tele2", ["internet.tele2.ru"])]),
    ("Ukraine", 241, [("Kyivstar", ["www.kyivstar.net"]), ("Vodafone", ["internet"]), ("lifecell", ["internet"])]),
    ("United States", 244, [("T-Mobile", ["fast.t-mobile.com"])]),
    # The other countries of the European Union, with the operators whose APN is known for certain.
    ("Belgium", 21, [("Proximus", ["internet.proximus.be"]), ("Orange", ["mworld.be"]), ("BASE", ["gprs.base.be"])]),
    ("Bulgaria", 35, [("A1", ["internet.a1.bg"]), ("Vivacom", ["internet.vivacom.bg"])]),
    ("Croatia", 108, [("Hrvatski Telekom", ["internet.ht.hr"]), ("A1", ["data.vip.hr"])]),
    ("Greece", 98, [("Cosmote", ["internet"]), ("Vodafone", ["internet.vodafone.gr"])]),
    ("Hungary", 109, [("Telekom", ["internet"]), ("Vodafone", ["internet.vodafone.net"]), ("Yettel", ["online"])]),
    ("Ireland", 68, [("Vodafone", ["live.vodafone.com"]), ("Three", ["3ireland.ie"])]),
    ("Portugal", 193, [("MEO", ["internet"]), ("Vodafone", ["internet.vodafone.pt"]), ("NOS", ["internet.nos.pt"])]),
    ("Romania", 200, [("Orange", ["internet"]), ("Vodafone", ["live.vodafone.com"])]),
    ("Slovakia", 143, [("Orange", ["internet"]), ("Telekom", ["internet"]), ("O2", ["o2internet"])]),
    ("Slovenia", 212, [("Telekom Slovenije", ["internet"]), ("A1", ["internet.simobil.si"])]),
]


CID_HEADER = [
    "// Contact ID events offered to the inputs, in the order of the event lists.",
    "// Fields (TAB-separated): name, code (qualifier 1 and three event digits), group category,",
    "// zone or user category (null, partition, user, zone, module), restore offered (-1/0),",
    "// 24H set when chosen (-1/0), phrase of the translated name (110-139 with help text).",
    # The generator's folder of before: the shipped file keeps its bytes.
    "// Written by src/config/tools/make_data_files.py; edit contact_id_events.py, not this file.",
]


def flag(value):
    return "-1" if value else "0"


def write_cid_descriptions(data):
    lines = list(CID_HEADER)
    for code, group, item, restore, h24, phrase, english, _lithuanian, _russian in EVENTS:
        lines.append("\t".join([english, code, group, item, flag(restore), flag(h24), str(phrase)]))
    # The file is 8-bit text in the system code page; English names in ASCII read the same in every one.
    with open(os.path.join(data, "CID_Descriptions.txt"), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


def write_voice_phrases(data):
    folder = os.path.join(data, "voice phrases")
    os.makedirs(folder, exist_ok=True)
    for language, column, codepage in VOICE_LANGUAGES:
        lines = []
        for i, texts in enumerate(VOICE_PHRASES):
            lines.append("%d.%04d_16.8=%s" % (i + 1, 701 + i, texts[column]))
        with open(os.path.join(folder, language + ".txt"), "wb") as f:
            f.write(("\r\n".join(lines) + "\r\n").encode(codepage))


def write_apn_list(data):
    lines = []
    for location, geoid, operators in APNS:
        lines.append("&%s\t%d" % (location, geoid))
        for name, apns in operators:
            lines.append("\t".join([name] + apns))
    with open(os.path.join(data, "APN.txt"), "wb") as f:
        f.write(b"\xef\xbb\xbf" + ("\r\n".join(lines) + "\r\n").encode("utf-8"))


def main():
    if len(sys.argv) > 2:
        raise SystemExit(__doc__)
    data = sys.argv[1] if len(sys.argv) == 2 else os.path.join(ROOT, "data")
    os.makedirs(data, exist_ok=True)
    write_cid_descriptions(data)
    write_voice_phrases(data)
    write_apn_list(data)


if __name__ == "__main__":
    main()

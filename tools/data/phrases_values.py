"""Phrases added after the event names (make_comps.py): values the module holds that the controls cannot show,
template values the module cannot hold, and a write cut by a removal.
{number: (English, Lithuanian, Russian)}; numbers follow the last phrase without gaps."""

PHRASES = {
    368: ("The module holds a value this field does not offer. It is kept as it is until you change it.",
          "Modulyje įrašyta reikšmė, kurios šis laukas nesiūlo. Ji paliekama nepakeista, kol jos nepakeisite.",
          "В модуле записано значение, которого нет среди вариантов этого поля. Оно сохраняется без изменений, "
          "пока вы его не измените."),
    369: ("Module's value:", "Modulio reikšmė:", "Значение модуля:"),
    # A template value the module cannot hold.
    370: ("%1 = \"%2\": the module cannot hold this value. Allowed: %3.",
          "%1 = \"%2\": modulis negali išsaugoti šios reikšmės. Leidžiama: %3.",
          "%1 = \"%2\": модуль не может хранить это значение. Допустимо: %3."),
    371: ("at most %1 characters", "ne daugiau kaip %1 simbolių", "не более %1 символов"),
    372: ("at most %1 hexadecimal digits", "ne daugiau kaip %1 šešioliktainių skaitmenų",
          "не более %1 шестнадцатеричных цифр"),
    373: ("at most %1 digits", "ne daugiau kaip %1 skaitmenų", "не более %1 цифр"),
    374: ("a whole number from %1 to %2", "sveikasis skaičius nuo %1 iki %2", "целое число от %1 до %2"),
    375: ("a number from %1 to %2", "skaičius nuo %1 iki %2", "число от %1 до %2"),
    376: ("one of: %1", "vienas iš: %1", "одно из: %1"),
    # A write cut by a removal.
    377: ("The module was removed while its settings were being sent: %1 of %2 reports reached it. Its settings "
          "are incomplete; connect it and send them again.",
          "Modulis atjungtas siunčiant nustatymus: jį pasiekė %1 iš %2 paketų. Modulio nustatymai neišsamūs; "
          "prijunkite jį ir nusiųskite nustatymus dar kartą.",
          "Модуль отключён во время отправки настроек: до него дошло %1 из %2 пакетов. Настройки модуля "
          "неполные; подключите его и отправьте настройки ещё раз."),
}

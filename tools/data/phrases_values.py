"""Phrases added after the event names (make_comps.py): Values the module holds that the controls cannot show.
{number: (English, Lithuanian, Russian)}; numbers follow the last phrase without gaps."""

PHRASES = {
    368: ("The module holds a value this field does not offer. It is kept as it is until you change it.",
          "Modulyje įrašyta reikšmė, kurios šis laukas nesiūlo. Ji paliekama nepakeista, kol jos nepakeisite.",
          "В модуле записано значение, которого нет среди вариантов этого поля. Оно сохраняется без изменений, "
          "пока вы его не измените."),
    369: ("Module's value:", "Modulio reikšmė:", "Значение модуля:"),
}

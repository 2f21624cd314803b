"""Phrases of the changes list before a write, the verification after it, the comparison with a template, unsent
changes and the module's history in the window.
{number: (English, Lithuanian, Russian)}; numbers follow the last phrase without gaps.
%1 and %2 stand for what the program puts in (a number, a file name)."""

PHRASES = {
    # The list of changes shown before "Send data to Module": its title, heading, empty state and columns.
    386: ("Changes to send", "Pakeitimai prieš siuntimą", "Отправляемые изменения"),
    387: ("These settings will change on the module:", "Šie modulio nustatymai bus pakeisti:",
          "В модуле будут изменены следующие настройки:"),
    388: ("No setting differs from what the module holds.", "Visi nustatymai sutampa su esančiais modulyje.",
          "Все настройки совпадают с записанными в модуле."),
    389: ("Page", "Puslapis", "Страница"),
    390: ("Setting", "Nustatymas", "Настройка"),
    391: ("On the module", "Modulyje", "В модуле"),
    392: ("New value", "Nauja reikšmė", "Новое значение"),
    393: ("Send", "Siųsti", "Отправить"),
    # The box in the list that hides it from the next write on (a setting of the loader).
    394: ("Show the changes before every write", "Rodyti pakeitimus prieš kiekvieną įrašymą",
          "Показывать изменения перед каждой записью"),
    # The verification after a write: its title, the result (%1 a number of settings, %2 of how many), the
    # column of what was sent, the group of what the module keeps by its rules, and the button that closes it.
    395: ("Verification", "Patikrinimas", "Проверка"),
    396: ("All %1 settings verified: the module holds what was sent.",
          "Patikrinta nustatymų: %1. Modulyje yra viskas, kas išsiųsta.",
          "Проверено настроек: %1. В модуле записано всё, что было отправлено."),
    397: ("%1 of %2 settings sent differ on the module:", "%1 iš %2 išsiųstų nustatymų modulyje skiriasi:",
          "Настройки, которые в модуле отличаются от отправленных (%1 из %2):"),
    398: ("Sent", "Išsiųsta", "Отправлено"),
    399: ("Kept by the module by its rules, not sent", "Neišsiųsta: modulis juos išlaiko pagal savo taisykles",
          "Не отправлялись: модуль сохраняет их по своим правилам"),
    400: ("Close", "Uždaryti", "Закрыть"),
    # Unsent changes: %1 their number; then the question of the action that would lose them.
    401: ("%1 changed settings have not been sent to the module and will be lost.",
          "Pakeistų nustatymų, neišsiųstų į modulį: %1. Jie bus prarasti.",
          "Изменённые настройки (%1) не отправлены в модуль и будут потеряны."),
    402: ("Close the window anyway?", "Vis tiek uždaryti langą?", "Всё равно закрыть окно?"),
    403: ("Load the template anyway?", "Vis tiek įkelti šabloną?", "Всё равно загрузить шаблон?"),
    404: ("The module was removed: %1 changed settings that were not sent are lost.",
          "Modulis atjungtas; neišsiųstų pakeistų nustatymų prarasta: %1.",
          "Модуль отключён: потеряны неотправленные изменённые настройки (%1)."),
    # The comparison with a template from the Main Screen: the button, the title (%1 the file), the heading,
    # the empty state, the template's column and the two ways out.
    405: ("Compare with Template", "Palyginti su šablonu", "Сравнить с шаблоном"),
    406: ("Comparison with %1", "Palyginimas su %1", "Сравнение с %1"),
    407: ("The template differs from the module in these settings:", "Šablonas nuo modulio skiriasi šiais nustatymais:",
          "Шаблон отличается от модуля в следующих настройках:"),
    408: ("The template holds the same settings as the module.", "Šablone yra tie patys nustatymai kaip ir modulyje.",
          "Шаблон содержит те же настройки, что и модуль."),
    409: ("In the template", "Šablone", "В шаблоне"),
    410: ("Load the template", "Įkelti šabloną", "Загрузить шаблон"),
    411: ("Leave it", "Palikti", "Оставить"),
    # The module's history: the button, the title (%1 the module), the columns, the kinds of entry, the empty
    # state and the columns of an entry's changes.
    412: ("Module History", "Modulio istorija", "История модуля"),
    413: ("History of %1", "Modulio %1 istorija", "История модуля %1"),
    414: ("Date", "Data", "Дата"),
    415: ("What", "Kas", "Что"),
    416: ("Fields changed", "Pakeista nustatymų", "Изменено настроек"),
    417: ("write", "įrašymas", "запись"),
    418: ("factory reset", "gamyklinių nustatymų atkūrimas", "сброс к заводским настройкам"),
    419: ("No earlier writes or resets are recorded for this module.",
          "Šiam moduliui neužregistruota jokių ankstesnių įrašymų ar gamyklinių nustatymų atkūrimų.",
          "Для этого модуля нет сведений о прежних записях и сбросах."),
    420: ("Before", "Prieš", "До"),
    421: ("After", "Po", "После"),
    # Preparing a template without a module: the prompt's row (the product list's label and the button).
    422: ("Prepare a template without a module for:", "Paruošti šabloną be modulio, skirtą:",
          "Подготовить шаблон без модуля для:"),
    423: ("New Template", "Naujas šablonas", "Новый шаблон"),
    # A history entry whose write was cut short: kept with what the module held before it.
    424: ("not finished: the settings before it are kept", "nebaigta: ankstesni nustatymai išsaugoti",
          "не завершено: прежние настройки сохранены"),
}

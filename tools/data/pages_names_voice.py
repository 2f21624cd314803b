"""Components of the names and SMS phrases page and the zone voice page (WPage8, WPage10): objectName, class, (English, Lithuanian, Russian)[, hint (English, Lithuanian, Russian)]."""

COMPONENTS = [
    # Names and SMS phrases (WPage8)
    ("zonesLabel", "TTntLabel", ("Zones:", "Zonos:", "Зоны:")),
    ("pgmsLabel", "TTntLabel", ("PGMs:", "PGM išėjimai:", "Выходы PGM:")),
    ("usersLabel", "TTntLabel", ("Users:", "Naudotojai:", "Пользователи:")),
    ("modulesLabel", "TTntLabel", ("Modules:", "Moduliai:", "Модули:")),
    ("partitionsLabel", "TTntLabel", ("Partitions:", "Sritys:", "Разделы:")),
    ("smsPhrasesLabel", "TTntLabel", ("Additional phrases:", "Papildomos frazės:", "Дополнительные фразы:")),
    ("adSmsLabel0", "TTntLabel", ("GPRS communication failure:", "GPRS ryšio sutrikimas:", "Сбой связи GPRS:")),
    ("adSmsLabel1", "TTntLabel", ("GPRS communication statistics:", "GPRS ryšio statistika:",
                                  "Статистика связи GPRS:"),
     ("The statistics value is appended at the end of this text.",
      "Statistikos reikšmė pridedama šio teksto pabaigoje.",
      "Значение статистики добавляется в конец этого текста.")),
    ("setDefaultButton", "TTntButton", ("Set default", "Nustatyti numatytąsias", "По умолчанию")),
    # Zone voice indexes (WPage10)
    ("uploadedVoiceLanguageLabel", "TTntLabel", ("Uploaded voice language:", "Įkelta balso kalba:",
                                                 "Загруженный язык голосовых фраз:")),
]

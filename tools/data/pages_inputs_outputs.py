"""Components of the inputs, outputs and output-control pages (WPage3, WPage4, WPage5): objectName, class, (English, Lithuanian, Russian).

The six input groups and the four output groups repeat their controls; their lines are made per group.
Texts built in code have no line: the output groups' captions and the output check boxes (phrases 87, 88),
the function lists (phrases 93-102), the time unit labels (phrases 83-85) and the grid's headers (40-42).
"""

REFUSED_CHARACTER = ("This character cannot be written in the current language's code page; it was not entered.",
                     "Šio simbolio negalima užrašyti dabartinės kalbos kodų lentelėje, todėl jis neįvestas.",
                     "Этот символ нельзя записать в кодовой странице текущего языка, поэтому он не введён.")

# The per-input controls: name pattern ({n} the input's number, {i} the input's index 0-5 for the numbered
# controls of the configuration), class, texts.
INPUT_RESTORE = 16  # TntCheckBox16..21
INPUT_24H = 44      # TntCheckBox44..49
INPUT_TYPE = 12     # ComboBox12..17


def input_lines(n):
    i = n - 1
    return [
        (f"input{n}Group", "TTntGroupBox", (f"Input {n}", f"{n} įėjimas", f"Вход {n}")),
        (f"input{n}CidLabel", "TTntLabel", ("CID:", "CID:", "CID:")),
        (f"TntCheckBox{INPUT_RESTORE + i}", "TTntCheckBox", ("Restore", "Atkūrimas", "Восстановление")),
        (f"input{n}HelpLabel", "TTntLabel", ("?", "?", "?")),
        (f"input{n}SmsLabel", "TTntLabel", ("SMS", "SMS", "SMS")),
        (f"input{n}WarningLabel", "TTntLabel", ("!", "!", "!")),
        (f"input{n}EventIdLabel", "TTntLabel", ("Event ID:", "Įvykio kodas:", "Код события:")),
        (f"input{n}GroupLabel", "TTntLabel", ("Group:", "Grupė:", "Группа:")),
        (f"input{n}ZoneLabel", "TTntLabel", ("Zone:", "Zona:", "Зона:")),
        (f"TntCheckBox{INPUT_24H + i}", "TTntCheckBox", ("24H", "24 val.", "24 ч")),
        (f"input{n}ParametersLabel", "TTntLabel", ("Parameters:", "Parametrai:", "Параметры:")),
        (f"input{n}TypeLabel", "TTntLabel", ("Type", "Tipas", "Тип")),
        (f"ComboBox{INPUT_TYPE + i}", "TTntComboBox", (["NO", "NC"], ["NA", "NU"], ["НР", "НЗ"])),
        (f"input{n}SensitivityLabel", "TTntLabel", ("Sensitivity", "Jautrumas", "Чувствительность")),
        (f"input{n}MsLabel", "TTntLabel", ("ms", "ms", "мс")),
        (f"input{n}NoReactionLabel", "TTntLabel", ("No reaction", "Nereaguoti", "Время без реакции")),
    ]


def output_lines(n):
    return [
        (f"output{n}NameLabel", "TTntLabel", ("Output name:", "Išėjimo pavadinimas:", "Название выхода:")),
        (f"output{n}PulseButton", "TTntRadioButton", ("Pulse", "Impulsas", "Импульс")),
        (f"output{n}BiswitchButton", "TTntRadioButton", ("Toggle", "Perjungiamas", "Переключаемый")),
        (f"output{n}DurationLabel", "TTntLabel", ("Duration:", "Trukmė:", "Длительность:")),
        (f"output{n}SirenBox", "TTntCheckBox", ("Siren confirmation", "Sirenos patvirtinimas",
                                                "Подтверждение сиреной")),
        (f"output{n}InversionBox", "TTntCheckBox", ("Inversion", "Inversija", "Инверсия")),
    ]


INPUTS_PAGE = [
    ("inputFunctionLabel", "TTntLabel", ("Function of the input:", "Įėjimo funkcija:", "Функция входа:")),
    ("inputsRefusedLabel", "TTntLabel", REFUSED_CHARACTER),
    *[line for n in range(1, 7) for line in input_lines(n)],
    ("input6NoteLabel", "TTntLabel", (
        "Input 6 arms and disarms the alarm system (a key switch or a keypad output).",
        "6 įėjimas įjungia ir išjungia apsaugos sistemą (raktinis jungiklis arba klaviatūros išėjimas).",
        "Вход 6 ставит систему на охрану и снимает с охраны (ключ или выход клавиатуры).")),
]

OUTPUTS_PAGE = [
    ("outputsRefusedLabel", "TTntLabel", REFUSED_CHARACTER),
    *[line for n in range(1, 5) for line in output_lines(n)],
]

OUTPUT_CONTROL_PAGE = [
    ("outputControlGroup", "TTntGroupBox", (
        "Outputs controlling phone list (with function \"Manual\" only)",
        "Išėjimus valdančių telefonų sąrašas (tik su funkcija „Rankinis“)",
        "Телефоны, управляющие выходами (только с функцией «Ручной»)")),
    ("controlNumberLabel", "TTntLabel", ("Phone number:", "Telefono numeris:", "Номер телефона:")),
    ("manualOutputsLabel", "TTntLabel", ("Outputs with the function \"Manual\":", "Išėjimai su funkcija „Rankinis“:",
                                         "Выходы с функцией «Ручной»:")),
    ("controlSaveButton", "TTntButton", ("Save", "Išsaugoti", "Сохранить")),
    ("controlDeleteButton", "TTntButton", ("Delete", "Ištrinti", "Удалить")),
]

COMPONENTS = INPUTS_PAGE + OUTPUTS_PAGE + OUTPUT_CONTROL_PAGE

"""Phrases added after the event names (make_comps.py): Texts of the window and its dialogs that were English in every language: prompts, errors, print and PDF words.
{number: (English, Lithuanian, Russian)}; numbers follow the last phrase without gaps.
%1, %2 and %3 stand for what the program puts in (a character, a file name, a reason)."""

PHRASES = {
    # The Main Screen's template name before any template was loaded.
    344: ("None", "Nėra", "Нет"),
    # The module's USB password: the box's title and prompt.
    345: ("Enter QEL2 password", "Įveskite QEL2 slaptažodį", "Введите пароль QEL2"),
    346: ("Password", "Slaptažodis", "Пароль"),
    # The OK button of the message box and the input boxes.
    347: ("OK", "Gerai", "ОК"),
    # A typed or pasted character the language's code page cannot hold.
    348: ("The character \"%1\" (U+%2) cannot be stored: the module's texts in this language use code page "
          "windows-%3, which does not hold it. The text was not changed.",
          "Simbolio „%1“ (U+%2) negalima išsaugoti: šios kalbos modulio tekstai naudoja kodų lentelę "
          "windows-%3, kurioje jo nėra. Tekstas nepakeistas.",
          "Символ «%1» (U+%2) нельзя сохранить: тексты модуля на этом языке используют кодовую страницу "
          "windows-%3, в которой его нет. Текст не изменён."),
    # Printing and the PDF of the summary.
    349: ("The summary could not be printed.", "Suvestinės nepavyko atspausdinti.", "Не удалось напечатать сводку."),
    350: ("The PDF could not be saved:", "Nepavyko išsaugoti PDF failo:", "Не удалось сохранить PDF:"),
    351: ("the PDF could not be written", "PDF failo nepavyko įrašyti", "не удалось записать PDF"),
    # The summary's title (%1 the module's product) and the words of its header line.
    352: ("%1 settings", "%1 nustatymai", "Настройки %1"),
    353: ("SN", "Ser. Nr.", "Зав. №"),
    354: ("firmware", "mikroprograma", "прошивка"),
    # The module log of the run could not be saved (%1 its name, %2 the reason).
    355: ("The module log %1 could not be saved: %2", "Modulio žurnalo %1 nepavyko išsaugoti: %2",
          "Не удалось сохранить журнал модуля %1: %2"),
    # A chosen input event that is not in the event table.
    356: ("Corrupted CID_Descriptions.txt file", "Sugadintas failas CID_Descriptions.txt",
          "Повреждён файл CID_Descriptions.txt"),
    # The loader's file boxes: the kinds of file, the labels and the Save button.
    357: ("Templates", "Šablonai", "Шаблоны"),
    358: ("PDF files", "PDF failai", "Файлы PDF"),
    359: ("Look in:", "Aplankas:", "Папка:"),
    360: ("File name:", "Failo vardas:", "Имя файла:"),
    361: ("Files of type:", "Failų tipas:", "Тип файлов:"),
    362: ("Save", "Išsaugoti", "Сохранить"),
    # A template names a language the language file does not hold (%1 the template's value).
    363: ("Couldn't find %1 language on loader", "Įkėlimo programoje nėra kalbos %1",
          "В загрузчике нет языка %1"),
    # A template could not be saved: followed by the file's name and the reason.
    364: ("The template could not be saved:", "Nepavyko išsaugoti šablono:", "Не удалось сохранить шаблон:"),
    # A broken language file: what is wrong and where, after the file format's own "2 bloga eilute
    # ZUVcomps.txt" (%1 the file, %2 the line's number, %3 one of the reasons that follow).
    378: ("The language file %1 cannot be read from line %2 on: %3.",
          "Kalbos failo %1 negalima perskaityti nuo %2 eilutės: %3.",
          "Файл языка %1 не читается начиная со строки %2: %3."),
    379: ("a language line whose charset or module code page is not a number",
          "kalbos eilutėje simbolių rinkinys arba modulio kodų lentelė nėra skaičius",
          "в строке языка набор символов или кодовая страница модуля не число"),
    380: ("a form, component or phrase line before the language or form it belongs to",
          "formos, komponento ar frazės eilutė yra prieš kalbą ar formą, kuriai ji priklauso",
          "строка формы, компонента или фразы стоит перед языком или формой, к которым она относится"),
    381: ("a form or component line without its name or class",
          "formos ar komponento eilutė be pavadinimo ar klasės",
          "строка формы или компонента без имени или класса"),
    382: ("an empty phrase", "tuščia frazė", "пустая фраза"),
    # Settings.ini is there but cannot be read (%1 the file, %2 the reason).
    383: ("The settings file %1 cannot be read: %2. The loader starts with its default settings and does not "
          "change the file.",
          "Nustatymų failo %1 negalima perskaityti: %2. Įkėlimo programa paleidžiama su numatytaisiais "
          "nustatymais ir failo nekeičia.",
          "Не удаётся прочитать файл настроек %1: %2. Загрузчик запускается с настройками по умолчанию и не "
          "изменяет файл."),
    # A write or reset reached the module but its record in the module's change history could not be kept (%1 the
    # folder or file and the reason).
    384: ("The module's settings were changed, but the change history of this module could not be kept: %1",
          "Modulio nustatymai pakeisti, tačiau šio modulio pakeitimų istorijos išsaugoti nepavyko: %1",
          "Настройки модуля изменены, но историю изменений этого модуля сохранить не удалось: %1"),
    # "Open manual" found no program to show the PDF (%1 the file's name, %2 its full path).
    385: ("%1 could not be opened: no program to show PDF files was found. Open the file with a PDF viewer: "
          "%2",
          "Nepavyko atidaryti %1: nerasta PDF failų peržiūros programa. Atidarykite failą PDF peržiūros "
          "programa: %2",
          "Не удалось открыть %1: не найдена программа для просмотра PDF. Откройте файл в программе просмотра "
          "PDF: %2"),
}

#pragma once
// The language table: every language of the language file with its forms, components and numbered
// phrases. All texts are 8-bit in the Windows code page of the language's charset (see CodePage.h).

#include <QByteArray>
#include <QList>

namespace qel::lang {

// Lengths at which the readers cut names and (loader only) form captions.
inline constexpr qsizetype MaxNameLength = 30;
inline constexpr qsizetype MaxLoaderCaptionLength = 100;
inline constexpr qsizetype MaxCodePageNameLength = 12;

// One component of a form. For the combo-box classes caption holds the tab-separated list items and hint
// stays empty; for the radio-group classes caption is the title and hint the tab-separated items.
struct Component
{
    QByteArray name;
    QByteArray className; // as written in the file
    QByteArray caption;
    QByteArray hint;
    bool operator==(const Component&) const = default;
};

struct Form
{
    QByteArray name;
    QByteArray caption; // the loader keeps 100 characters, the editor all
    QList<Component> components;
    bool operator==(const Form&) const = default;
};

// One phrase; its number is its position in Language::phrases plus one. Never contains a tab.
struct Phrase
{
    QByteArray text;
    bool operator==(const Phrase&) const = default;
};

struct Language
{
    QByteArray name;
    qint32 charset = 0;        // Windows font charset number, e.g. 186 Baltic
    qint32 moduleCodePage = 0; // the module's SMS code page 0..11 (ModuleCharMap.h)
    QList<Form> forms;
    QList<Phrase> phrases;
    // Derived, not stored in the file: codePageOfCharset(charset) and moduleCodePageName(moduleCodePage).
    int codePage = 1250;
    QByteArray codePageName;
    bool operator==(const Language&) const = default;
};

using LanguageList = QList<Language>;

// The names of the module code pages as the editor shows them ("English" for 0 ... "Turkish" for 11);
// empty for a number outside 0..11.
QByteArray moduleCodePageName(int moduleCodePage);

// Completes an older copy of the language file (a user's, made by the editor before an upgrade) with what a
// newer one adds: for each language of table, the phrases numbered beyond its last and the forms and
// components it lacks, taken from the language of the same name in newer. Its own texts stay as they are.
// Returns the number of phrases added.
qsizetype addMissingTexts(LanguageList& table, const LanguageList& newer);

// True for the two combo-box classes of the file ("TComboBox", "TTntComboBox"), letter case ignored.
bool isComboBoxClass(const QByteArray& className);
// True for the two radio-group classes ("TRadioGroup", "TTntRadioGroup"), letter case ignored.
bool isRadioGroupClass(const QByteArray& className);

} // namespace qel::lang

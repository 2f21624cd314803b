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

// One component of a form. For the combo-box classes Caption holds the tab-separated list items and Hint
// stays empty; for the radio-group classes Caption is the title and Hint the tab-separated items.
struct Component
{
    QByteArray Name;
    QByteArray ClassName; // as written in the file
    QByteArray Caption;
    QByteArray Hint;
    bool operator==(const Component&) const = default;
};

struct Form
{
    QByteArray Name;
    QByteArray Caption; // the loader keeps 100 characters, the editor all
    QList<Component> Components;
    bool operator==(const Form&) const = default;
};

// One phrase; its number is its position in Language::Phrases plus one. Never contains a tab.
struct Phrase
{
    QByteArray Text;
    bool operator==(const Phrase&) const = default;
};

struct Language
{
    QByteArray Name;
    qint32 Charset = 0;        // Windows font charset number, e.g. 186 Baltic
    qint32 ModuleCodePage = 0; // the module's SMS code page 0..11 (ModuleCharMap.h)
    QList<Form> Forms;
    QList<Phrase> Phrases;
    // Derived, not stored in the file: CharsetToCodePage(Charset) and ModuleCodePageName(ModuleCodePage).
    int CodePage = 1250;
    QByteArray CodePageName;
    bool operator==(const Language&) const = default;
};

using LanguageList = QList<Language>;

// The names of the module code pages as the editor shows them ("English" for 0 ... "Turkish" for 11);
// empty for a number outside 0..11.
QByteArray ModuleCodePageName(int moduleCodePage);

// True for the two combo-box classes of the file ("TComboBox", "TTntComboBox"), letter case ignored.
bool IsComboBoxClass(const QByteArray& className);
// True for the two radio-group classes ("TRadioGroup", "TTntRadioGroup"), letter case ignored.
bool IsRadioGroupClass(const QByteArray& className);

} // namespace qel::lang

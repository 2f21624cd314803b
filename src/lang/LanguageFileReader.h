#pragma once
// Reading the language file (comps.txt) into the language table, in the loader's and the editor's variant.

#include "LanguageTable.h"

#include <QString>

#include <functional>

namespace qel::lang {

enum class ReaderVariant {
    Loader, // cuts form captions to 100 characters, rejects empty phrases, ignores the header line
    Editor, // keeps captions whole, accepts empty phrases, takes the file mark from the header line
};

// The loader family a file is made for, from the header line "@FileVersion<TAB>2.00" or "3.00".
enum class FileMark { Qel2, Qel3 };

// What is wrong with a file's first bad line.
enum class BadLine {
    None,
    Header,          // editor: the header names no file version 2 or 3
    LanguageNumbers, // a language line's charset or module code page is not a number
    OutOfPlace,      // a form, component or phrase line before its language (or a component before its form)
    Unnamed,         // a form or component line without its name (or a component without its class)
    EmptyPhrase,     // loader: a phrase line with no text
};

struct LanguageLoadResult
{
    bool ok = false;
    QString error;   // "Not found comps.txt", "7 bloga eilute ZUVcomps.txt", ...
    int badLine = 0; // 1-based number of the first bad line, 0 when none
    BadLine badLineKind = BadLine::None;
    FileMark fileMark = FileMark::Qel2; // editor variant: the header's mark (QEL2 without a header)
};

// The shipped file with all its languages is a few hundred KB at most; a larger file is refused (with
// "<file name>: larger than ...") instead of being read into memory.
constexpr qint64 LanguageFileSizeLimit = 16 * 1024 * 1024;

// Appends the languages of the file to table. Reading stops at the first bad line; the table keeps what
// was read before it, except that a language line with a charset or module code page that is not a
// number empties the whole table. A form, component or phrase line with no language (or, for a
// component, no form of the current language) to belong to is a bad line.
LanguageLoadResult loadLanguageFile(const QString& path, LanguageList& table,
                                    ReaderVariant variant = ReaderVariant::Loader);
// The same on the file's bytes; fileName (without folder) names the file in messages.
LanguageLoadResult parseLanguageFile(const QByteArray& data, const QString& fileName, LanguageList& table,
                                     ReaderVariant variant = ReaderVariant::Loader);

// What is wrong with the first bad line and where, as a sentence that follows the file format's own message
// ("2 bloga eilute ZUVcomps.txt" tells neither to an English reader): phrase(n) gives phrase n of the
// reader's language, or nothing; without it, or for a phrase it lacks (the file that holds the phrases is the
// broken one), the sentence is English. Empty when the file has no bad line.
QString describeBadLine(const LanguageLoadResult& result, const QString& path,
                        const std::function<QString(int)>& phrase = {});

} // namespace qel::lang

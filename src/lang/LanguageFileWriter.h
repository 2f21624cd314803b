#pragma once
// Writing the language table back as a language file, in the layout both readers accept.

#include "LanguageFileReader.h"
#include "LanguageTable.h"

#include <QString>

namespace qel::lang {

struct LanguageSaveResult
{
    bool ok = false;
    QString error; // names the file and, for a text that cannot be written, the entry
};

// The file's bytes: the header for mark, then per language its language line, each form line followed
// by its component lines, then its phrase lines in number order; every line ends with CR LF.
// Fails (nothing returned, error set) when a text would break the line layout: a line break anywhere, a
// tab where the layout has no list, or an empty name or class name that no reader would accept.
std::optional<QByteArray> languageFileBytes(const LanguageList& table, FileMark mark, QString* error = nullptr);

// Writes the file atomically: on any failure the previous file stays as it was.
LanguageSaveResult saveLanguageFile(const QString& path, const LanguageList& table, FileMark mark);

} // namespace qel::lang

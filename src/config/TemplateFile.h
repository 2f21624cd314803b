#pragma once
// SaveTemplate / LoadTemplate: a template is the configuration as "key=value" lines (CR LF, 8-bit), encrypted
// whole with the template pass phrase (EncryptedLineFile). Loading applies the values in a fixed order and
// stops at the first bad value; what was applied before it stays.

#include "ConfigModel.h"
#include "EncryptedLineFile.h"
#include "PhraseSource.h"
#include "UserFlagPanel.h"
#include "ValueLimit.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace qel::config {

// The loader's languages as the template needs them.
struct TemplateLanguages
{
    QList<QByteArray> names;           // the language entries in their order
    std::function<void(int)> switchTo; // selects and switches to entry i; may be empty
};

struct TemplateLoadResult
{
    enum class Status { Loaded, FileError, LanguageMissing, BadValue };
    Status status = Status::Loaded;
    QString fileName;
    QByteArray language;             // the template's Language value
    QByteArray key;                  // the key whose value was bad
    QString detail;                  // readable context (system error, offending value)
    QByteArray value;                // the bad value
    std::optional<ValueLimit> limit; // what the module could have held, when that was the fault

    bool ok() const { return status == Status::Loaded; }
    // The phrase of the message (TemplateLoaded, TemplateFileError, TemplateBadValue); 0 for a missing language.
    int phrase() const;
    // The message the loader shows: phrase, a blank and the file name, or "Couldn't find X language on loader".
    QByteArray message(const PhraseSource& phrases) const;
    // The bad value as messages show it: a secret masked, a long one cut with "...".
    QByteArray shownValue() const;
    // For a value beyond its limit: "APN = "...": the module cannot hold this value. Allowed: at most 50
    // characters."; empty otherwise.
    QString explanation(const std::function<QString(int)>& phrase) const;
};

class TemplateFile
{
public:
    // A template is a few KB; anything beyond this is not one.
    static constexpr qint64 SizeLimit = 1024 * 1024;

    // The lines in the order written. decimalSeparator is the system's, used for KISS_OFF.
    static QList<QByteArray> buildLines(const ConfigModel& model, const QByteArray& languageName,
                                        char decimalSeparator = '.');
    static bool save(const QString& path, const ConfigModel& model, const QByteArray& languageName,
                     const QByteArray& passPhrase, char decimalSeparator = '.', QString* error = nullptr);

    // Reads and decrypts the lines. Fails (error with the file name) when the file cannot be read, is larger
    // than SizeLimit, or does not decrypt to a template: the cipher has no check of its own, so a wrong pass
    // phrase or a file that is no template shows only as text without the Language line every template has.
    static EncryptedLineFile::ReadResult read(const QString& path, const QByteArray& passPhrase);

    // Loading runs the rules that a load runs in the window (the work mode is applied, user 0 shown) on the
    // given flag panel, or on one of its own.
    static TemplateLoadResult apply(const QList<QByteArray>& lines, ConfigModel& model,
                                    const TemplateLanguages& languages, UserFlagPanel* panel = nullptr);
    static TemplateLoadResult load(const QString& path, ConfigModel& model, const QByteArray& passPhrase,
                                   const TemplateLanguages& languages, UserFlagPanel* panel = nullptr);

    // The decimal separator of the system's locale, with which KISS_OFF is written (read accepts both).
    static char systemDecimalSeparator();

    // The value of a key whose value is secret (passwords, PINs, keys).
    static bool isSecretKey(const QByteArray& key);
};

} // namespace qel::config

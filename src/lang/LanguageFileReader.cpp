/*
 * Turns language file bytes into Language entries appended to a caller's table. The bytes are
 * split into lines, and each non-empty line goes to a Reader. The Reader dispatches on the first
 * character and appends to the last language or to its last form, so line order decides where
 * forms, components and phrases belong. Parsing stops at the first refused line, whose 1-based
 * number and kind go into the result; describeBadLine turns those into a sentence.
 */
#include "LanguageFileReader.h"

#include "BoundedRead.h"
#include "CodePage.h"
#include "CutField.h"
#include "PhraseNumbers.h"

#include <QFileInfo>

namespace qel::lang {

namespace {

// Each CR, LF or CR LF ends a line, and empty lines between breaks are kept so that indexes match
// file line numbers. Example: a CR LF CR LF b gives a, empty, b; a last line without a break is
// kept, a final break adds no empty line.
QList<QByteArray> splitLines(const QByteArray& data)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] != '\r' && data[i] != '\n')
            continue;
        lines.append(data.mid(start, i - start));
        if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < data.size())
        lines.append(data.mid(start));
    return lines;
}

std::optional<qint32> parseNumber(const QByteArray& field)
{
    bool ok = false;
    const qint32 value = field.toInt(&ok, 10);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

class Reader
{
public:
    Reader(LanguageList& table, ReaderVariant variant) : m_table(table), m_variant(variant) {}

    FileMark fileMark = FileMark::Qel2;
    BadLine badLine = BadLine::None; // what is wrong with the line readLine refused

    // Returns false for a bad line.
    bool readLine(const QByteArray& line)
    {
        // Precondition: line is not empty; parseLanguageFile skips empty lines before calling.
        QByteArray rest = line.mid(1);
        switch (line.at(0)) {
        case '@':
            // The loader accepts every header line unread, so its fileMark stays Qel2.
            return m_variant == ReaderVariant::Loader || refuseIf(!readHeader(rest), BadLine::Header);
        case '%':
            return readLanguage(rest);
        case '=':
            return readForm(rest);
        case '&':
            return readComponent(rest);
        case '$':
            return readPhrase(rest);
        default:
            return true; // other kinds of line are comments
        }
    }

private:
    bool refuse(BadLine why)
    {
        badLine = why;
        return false;
    }
    bool refuseIf(bool bad, BadLine why) { return bad ? refuse(why) : true; }

    bool readHeader(QByteArray rest)
    {
        // Drops the key field; for FileVersion<TAB>3.00 the version is 3.00 and the major part 3.
        cutField(rest);
        QByteArray version = cutField(rest);
        const QByteArray major = cutField(version, '.');
        if (major.contains('2'))
            fileMark = FileMark::Qel2;
        if (major.contains('3'))
            fileMark = FileMark::Qel3;
        // Only the major part before the first dot is tested, by the digits it contains.
        return major.contains('2') || major.contains('3');
    }

    bool readLanguage(QByteArray rest)
    {
        Language language;
        language.name = cutField(rest).left(MaxNameLength);
        const auto charset = parseNumber(cutField(rest));
        const auto moduleCodePage = parseNumber(cutField(rest));
        if (!charset || !moduleCodePage) {
            // Clears every language in the table, also those appended by earlier loads into the
            // same table.
            m_table.clear();
            return refuse(BadLine::LanguageNumbers);
        }
        language.charset = *charset;
        language.moduleCodePage = *moduleCodePage;
        // The derived fields are filled here because the file stores only charset and module code
        // page.
        language.codePage = codePageOfCharset(language.charset);
        language.codePageName = moduleCodePageName(language.moduleCodePage);
        m_table.append(language);
        return true;
    }

    bool readForm(QByteArray rest)
    {
        if (m_table.isEmpty())
            return refuse(BadLine::OutOfPlace);
        Form form;
        form.name = cutField(rest).left(MaxNameLength);
        form.caption = cutField(rest);
        // Captions are cut only for the loader; the editor keeps them whole.
        if (m_variant == ReaderVariant::Loader)
            form.caption.truncate(MaxLoaderCaptionLength);
        if (form.name.isEmpty())
            return refuse(BadLine::Unnamed);
        m_table.last().forms.append(form);
        return true;
    }

    bool readComponent(QByteArray rest)
    {
        if (m_table.isEmpty() || m_table.last().forms.isEmpty())
            return refuse(BadLine::OutOfPlace);
        Component component;
        component.name = cutField(rest).left(MaxNameLength);
        component.className = cutField(rest).left(MaxNameLength);
        // Combo boxes keep the whole rest with its tabs as the item list. Radio groups take one
        // caption field and keep the rest as tab-separated items. Other classes take one caption
        // and one hint field and drop anything after.
        if (isComboBoxClass(component.className)) {
            component.caption = rest;
        } else if (isRadioGroupClass(component.className)) {
            component.caption = cutField(rest);
            component.hint = rest;
        } else {
            component.caption = cutField(rest);
            component.hint = cutField(rest);
        }
        if (component.name.isEmpty() || component.className.isEmpty())
            return refuse(BadLine::Unnamed);
        m_table.last().forms.last().components.append(component);
        return true;
    }

    bool readPhrase(QByteArray rest)
    {
        if (m_table.isEmpty())
            return refuse(BadLine::OutOfPlace);
        // Only the first field becomes the phrase, and text after a tab is dropped; the phrase's
        // number is its position in the language.
        Phrase phrase{cutField(rest)};
        if (phrase.text.isEmpty() && m_variant == ReaderVariant::Loader)
            return refuse(BadLine::EmptyPhrase);
        m_table.last().phrases.append(phrase);
        return true;
    }

    LanguageList& m_table;
    ReaderVariant m_variant;
};

} // namespace

LanguageLoadResult loadLanguageFile(const QString& path, LanguageList& table, ReaderVariant variant)
{
    LanguageLoadResult result;
    const QString fileName = QFileInfo(path).fileName();
    // A too large file is reported with the read's own error text, checked before any other
    // failure; every other failure is reported as not found.
    const files::BoundedReadResult read = files::readBoundedFile(path, LanguageFileSizeLimit);
    if (read.tooLarge) {
        result.error = fileName + QStringLiteral(": ") + read.error;
        return result;
    }
    if (!read.ok) {
        result.error = QStringLiteral("Not found ") + fileName;
        return result;
    }
    return parseLanguageFile(read.data, fileName, table, variant);
}

LanguageLoadResult parseLanguageFile(const QByteArray& data, const QString& fileName, LanguageList& table,
                                     ReaderVariant variant)
{
    LanguageLoadResult result;
    Reader reader(table, variant);
    const QList<QByteArray> lines = splitLines(data);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Empty lines are skipped but still counted in i, so badLine is the line number in the
        // file.
        if (lines[i].isEmpty() || reader.readLine(lines[i]))
            continue;
        result.badLine = int(i + 1);
        result.error = variant == ReaderVariant::Loader
                           ? QString::number(result.badLine) + QStringLiteral(" bloga eilute ZUVcomps.txt")
                           : fileName + QStringLiteral(": error in line ") + QString::number(result.badLine);
        result.fileMark = reader.fileMark;
        result.badLineKind = reader.badLine;
        return result;
    }
    result.ok = true;
    result.fileMark = reader.fileMark;
    return result;
}

QString describeBadLine(const LanguageLoadResult& result, const QString& path,
                        const std::function<QString(int)>& phrase)
{
    // Uses the reader's phrase when one is given and non-empty, else the English text.
    const auto text = [&phrase](int n, const char* english) {
        const QString translated = phrase ? phrase(n) : QString();
        return translated.isEmpty() ? QString::fromUtf8(english) : translated;
    };
    QString why;
    switch (result.badLineKind) {
    case BadLine::LanguageNumbers:
        why = text(phrase::LanguageLineNumbers, "a language line whose charset or module code page is not a number");
        break;
    case BadLine::OutOfPlace:
        why =
            text(phrase::LineOutOfPlace, "a form, component or phrase line before the language or form it belongs to");
        break;
    case BadLine::Unnamed:
        why = text(phrase::LineWithoutName, "a form or component line without its name or class");
        break;
    case BadLine::EmptyPhrase:
        why = text(phrase::EmptyPhraseLine, "an empty phrase");
        break;
    case BadLine::Header:
        // The header case has no phrase and is always English.
        why = QStringLiteral("a header line without file version 2 or 3");
        break;
    case BadLine::None:
        return {};
    }
    // Fills %1 with the path, %2 with the line number and %3 with the reason.
    return text(phrase::LanguageFileBadLine, "The language file %1 cannot be read from line %2 on: %3.")
        .arg(path, QString::number(result.badLine), why);
}

} // namespace qel::lang

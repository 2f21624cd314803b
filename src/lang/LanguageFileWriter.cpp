/*
 * Builds the language file bytes from a table in the order the reader needs, then saves them
 * atomically. A Writer accumulates lines in out and checks each text before appending it. It stops
 * at the first text that would break the line layout and leaves its message in error.
 * languageFileBytes then returns nothing, so a partial text is never saved.
 */
#include "LanguageFileWriter.h"

#include "AtomicFile.h"

#include <QFileInfo>

namespace qel::lang {

namespace {

// CR LF after every line; the reader also accepts CR or LF alone.
constexpr char LineEnd[] = "\r\n";

bool hasLineBreak(const QByteArray& text)
{
    return text.contains('\r') || text.contains('\n');
}

// A field that must stay one field: no tab and no line break.
bool isPlainField(const QByteArray& text)
{
    return !text.contains('\t') && !hasLineBreak(text);
}

class Writer
{
public:
    QByteArray out;
    QString error;

    bool writeLanguage(const Language& language)
    {
        // Names in messages are read as Latin-1, whatever the language's code page.
        const QString where = QStringLiteral("language %1").arg(QString::fromLatin1(language.name));
        if (!isPlainField(language.name))
            return fail(where + QStringLiteral(": the name holds a tab or a line break"));
        // Only name, charset and module code page are written; codePage and codePageName are
        // derived again on reading.
        out += '%' + language.name + '\t' + QByteArray::number(language.charset) + '\t' +
               QByteArray::number(language.moduleCodePage) + LineEnd;
        // Forms come before phrases and each form's components right after it, since the reader
        // attaches a component to the last form read.
        for (const Form& form : language.forms)
            if (!writeForm(where, form))
                return false;
        // Phrases are written in list order, which keeps their numbers; an empty phrase becomes a
        // bare $ line.
        for (qsizetype n = 0; n < language.phrases.size(); ++n) {
            if (!isPlainField(language.phrases[n].text))
                return fail(where + QStringLiteral(", phrase %1: the text holds a tab or a line break").arg(n + 1));
            out += '$' + language.phrases[n].text + LineEnd;
        }
        return true;
    }

private:
    bool fail(const QString& message)
    {
        error = message;
        return false;
    }

    bool writeForm(const QString& where, const Form& form)
    {
        const QString formWhere = where + QStringLiteral(", form %1").arg(QString::fromLatin1(form.name));
        if (form.name.isEmpty() || !isPlainField(form.name) || !isPlainField(form.caption))
            return fail(formWhere + QStringLiteral(": empty name, or a tab or line break in name or caption"));
        out += '=' + form.name + '\t' + form.caption + LineEnd;
        for (const Component& component : form.components)
            if (!writeComponent(formWhere, component))
                return false;
        return true;
    }

    bool writeComponent(const QString& where, const Component& component)
    {
        const QString componentWhere =
            where + QStringLiteral(", component %1").arg(QString::fromLatin1(component.name));
        if (component.name.isEmpty() || component.className.isEmpty() || !isPlainField(component.name) ||
            !isPlainField(component.className))
            return fail(componentWhere + QStringLiteral(": empty or broken name or class name"));
        out += '&' + component.name + '\t' + component.className + '\t';
        // Combo-box items may contain tabs, as the reader keeps the rest of the line as the list.
        if (isComboBoxClass(component.className)) {
            // The items are the tab-separated rest of the line; there is no hint.
            if (hasLineBreak(component.caption))
                return fail(componentWhere + QStringLiteral(": an item holds a line break"));
            out += component.caption + LineEnd;
            return true;
        }
        // Radio groups may have tabs in the hint, which holds their items; any other class's hint
        // must be one field.
        const bool hintIsList = isRadioGroupClass(component.className);
        if (!isPlainField(component.caption) || hasLineBreak(component.hint) ||
            (!hintIsList && component.hint.contains('\t')))
            return fail(componentWhere + QStringLiteral(": the caption or hint holds a tab or a line break"));
        out += component.caption + '\t' + component.hint + LineEnd;
        return true;
    }
};

} // namespace

std::optional<QByteArray> languageFileBytes(const LanguageList& table, FileMark mark, QString* error)
{
    Writer writer;
    // Any mark other than Qel3 writes version 2.00.
    writer.out = QByteArray("@FileVersion\t") + (mark == FileMark::Qel3 ? "3.00" : "2.00") + LineEnd;
    for (const Language& language : table) {
        if (!writer.writeLanguage(language)) {
            if (error)
                *error = writer.error;
            return std::nullopt;
        }
    }
    return writer.out;
}

LanguageSaveResult saveLanguageFile(const QString& path, const LanguageList& table, FileMark mark)
{
    LanguageSaveResult result;
    const QString fileName = QFileInfo(path).fileName();
    QString problem;
    const auto bytes = languageFileBytes(table, mark, &problem);
    if (!bytes) {
        // A text that breaks the layout is reported with the file name only, a write failure with
        // the full path.
        result.error = QStringLiteral("Cannot save %1: %2").arg(fileName, problem);
        return result;
    }
    // AtomicFile::save reports success with an empty string.
    const QString cause = files::AtomicFile::save(path, *bytes);
    if (!cause.isEmpty()) {
        result.error = QStringLiteral("Cannot save %1: %2").arg(path, cause);
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace qel::lang

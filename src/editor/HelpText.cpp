/*
 * Reads and writes the help part of an entry row: for phrases the text after the first backslash,
 * for component captions the hint. storeHelpText checks the entry through helpText before it
 * writes, and flattenHelpText prepares edited multi-line text for storing.
 */
#include "HelpText.h"

#include "LanguageTable.h"

#include <QRegularExpression>

namespace qel::editor {

namespace {

const lang::Component* componentOf(const lang::Language& language, const EntryRow& row)
{
    if (row.form < 0 || row.form >= language.forms.size())
        return nullptr;
    const auto& components = language.forms[row.form].components;
    return row.index >= 0 && row.index < components.size() ? &components[row.index] : nullptr;
}

} // namespace

bool isHelpRow(const EntryRow& row)
{
    return row.kind == EntryKind::Phrase || row.kind == EntryKind::ComponentCaption;
}

std::optional<QByteArray> helpText(const lang::Language& language, const EntryRow& row)
{
    if (row.kind == EntryKind::Phrase) {
        if (row.index < 0 || row.index >= language.phrases.size())
            return std::nullopt;
        const QByteArray& phrase = language.phrases[row.index].text;
        const qsizetype at = phrase.indexOf('\\');
        // A phrase without a backslash yields an empty help rather than nothing, so callers can
        // tell a phrase without help from a missing phrase.
        return at < 0 ? QByteArray() : phrase.mid(at + 1);
    }
    if (row.kind == EntryKind::ComponentCaption) {
        if (const lang::Component* component = componentOf(language, row))
            return component->hint;
    }
    return std::nullopt;
}

bool storeHelpText(lang::Language& language, const EntryRow& row, const QByteArray& help)
{
    if (!helpText(language, row))
        return false;
    if (row.kind == EntryKind::Phrase) {
        QByteArray& phrase = language.phrases[row.index].text;
        const qsizetype at = phrase.indexOf('\\');
        // A phrase without a backslash gains one: "Open" with help "Tip" becomes "Open\Tip", and
        // an empty help still leaves the trailing backslash.
        phrase = (at < 0 ? phrase : phrase.left(at)) + '\\' + help;
        return true;
    }
    language.forms[row.form].components[row.index].hint = help;
    return true;
}

QString flattenHelpText(const QString& text, const lang::Language& language, const EntryRow& row)
{
    // Alternatives are tried from left to right, so a CR LF pair matches as one break before a
    // lone CR can match.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n|\u2028|\u2029"));
    QString flat = text;
    if (row.kind == EntryKind::Phrase) {
        flat.replace(u'\t', u' ');
        flat.replace(lineBreak, QStringLiteral("\\"));
        return flat;
    }
    const lang::Component* component = componentOf(language, row);
    if (component && lang::isRadioGroupClass(component->className)) {
        // Tabs already in the text stay, since they separate the items.
        flat.replace(lineBreak, QStringLiteral("\t"));
        return flat;
    }
    flat.replace(u'\t', u' ');
    flat.replace(lineBreak, QStringLiteral(" "));
    return flat;
}

} // namespace qel::editor

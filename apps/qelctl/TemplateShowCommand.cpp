/*
 * Implements "template show". It reads and decrypts the template with the template pass phrase,
 * then prints each line, masking the values of secret keys unless --show-secrets is given. Each
 * line is converted to Unicode using the template's own Language value. A template whose last line
 * has no line break is still printed in full, but the command then fails.
 */
#include "TemplateShowCommand.h"

#include "ConfigCommandContext.h"
#include "ModuleSettings.h"
#include "ShowSecretsOption.h"
#include "TemplateFile.h"
#include "TemplateLines.h"

#include <QCommandLineParser>

namespace qelctl {

QString TemplateShowCommand::summary() const
{
    return QStringLiteral("print a template's lines, secrets masked");
}

void TemplateShowCommand::addOptions(QCommandLineParser& parser) const
{
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("the template (.tpl)"));
    parser.addOption(showSecretsOption());
    ConfigCommandContext::addOptions(parser);
}

int TemplateShowCommand::run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
                             QTextStream& err)
{
    if (!argumentsFit(arguments, {QStringLiteral("FILE")}, err))
        return UsageError;
    const bool showSecrets = options.isSet(showSecretsOption());
    ConfigCommandContext context(options);
    if (const std::optional<QString> problem = context.settingsProblem()) {
        err << label() << ": " << *problem << "\n";
        return DeviceOrFileError;
    }
    const auto read = qel::config::TemplateFile::read(arguments.first(),
                                                      context.passPhrase(qel::config::Setting::TemplatePassPhrase));
    if (!read.ok) {
        err << label() << ": " << read.error << "\n";
        return DeviceOrFileError;
    }
    // Texts are in the code page of the template's language; without the language file they show as Latin-1.
    QString ignored;
    // Any error is discarded, and printing goes on with the fallback described above.
    context.loadLanguages(&ignored);
    // The code page comes from the file's own Language line, not from the language currently
    // selected.
    const QByteArray language = qel::config::TemplateLines(read.lines).value("Language");
    for (const QByteArray& line : read.lines) {
        const QByteArray key = qel::config::TemplateLines::keyOf(line);
        const QByteArray value = qel::config::TemplateLines::valueOf(line);
        // The key being shorter than the line means a separator was found. For a secret key K,
        // "K=abc" prints K=, then the mask. "K=" and lines with no separator print unchanged.
        if (key.size() < line.size() && !showSecrets && !value.isEmpty() && qel::config::TemplateFile::isSecretKey(key))
            out << context.toUnicode(key, language) << '=' << qel::config::SecretMask << "\n";
        else
            out << context.toUnicode(line, language) << "\n";
    }
    out.flush();
    // What a cut file still holds is shown, but a script must not take it for the whole template.
    if (!read.lastLineEnded) {
        // The exit code is an error even though every line was already printed to out.
        err << label() << ": " << arguments.first() << " is cut short: its last line has no line break\n";
        return DeviceOrFileError;
    }
    return Success;
}

} // namespace qelctl

#include "TemplateShowCommand.h"

#include "ConfigCommandContext.h"
#include "EncryptedLineFile.h"
#include "TemplateFile.h"
#include "TemplateLines.h"

namespace qelctl {

namespace {

constexpr char Mask[] = "********";

} // namespace

QString TemplateShowCommand::summary() const
{
    return QStringLiteral("print a template's lines (FILE [--show-secrets] [--pass-phrase=TEXT])");
}

int TemplateShowCommand::execute(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QStringList args = arguments;
    const bool showSecrets = ConfigCommandContext::takeFlag(args, QStringLiteral("--show-secrets"));
    ConfigCommandContext context(args);
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--")) || context.badOption()) {
        err << "usage: qelctl template show FILE [--show-secrets] [--pass-phrase=TEXT] [--settings=PATH]\n";
        if (context.badOption())
            err << context.error() << "\n";
        return UsageError;
    }
    const auto read = qel::config::EncryptedLineFile::read(
        args.first(), context.passPhrase(qel::config::Setting::TemplatePassPhrase));
    if (!read.ok) {
        err << "template show: " << read.error << "\n";
        return DeviceOrFileError;
    }
    // Texts are in the code page of the template's language; without the language file they show as Latin-1.
    QString ignored;
    context.loadLanguages(&ignored);
    const QByteArray language = qel::config::TemplateLines(read.lines).value("Language");
    for (const QByteArray& line : read.lines) {
        const qsizetype eq = line.indexOf('=');
        const QByteArray key = eq < 0 ? line : line.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : line.mid(eq + 1);
        if (eq >= 0 && !showSecrets && !value.isEmpty() && qel::config::TemplateFile::isSecretKey(key))
            out << context.toUnicode(key, language) << '=' << Mask << "\n";
        else
            out << context.toUnicode(line, language) << "\n";
    }
    out.flush();
    return Success;
}

} // namespace qelctl

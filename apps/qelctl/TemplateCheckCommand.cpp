#include "TemplateCheckCommand.h"

#include "CidDescriptionFile.h"
#include "ConfigCommandContext.h"
#include "ConfigModel.h"
#include "TemplateFile.h"

namespace qelctl {

using namespace qel::config;

QString TemplateCheckCommand::summary() const
{
    return QStringLiteral("load a template as the loader would (FILE [--firmware=N] [--pass-phrase=TEXT])");
}

int TemplateCheckCommand::execute(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QStringList args = arguments;
    ConfigCommandContext context(args);
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--")) || context.badOption()) {
        err << "usage: qelctl template check FILE [--firmware=N] [--pass-phrase=TEXT] [--settings=PATH]\n";
        if (context.badOption())
            err << context.error() << "\n";
        return UsageError;
    }
    QString error;
    if (!context.loadLanguages(&error)) {
        err << "template check: " << error << "\n";
        return DeviceOrFileError;
    }
    const CidLoadResult cid = CidDescriptionFile::load(context.dataFile(QStringLiteral("CID_Descriptions.txt")));
    if (!cid.ok()) {
        err << "template check: " << cid.error << "\n";
        return DeviceOrFileError;
    }

    ConfigModel model;
    model.context().setFirmwareVersion(context.firmwareVersion());
    model.context().setPstnOptionVisible(context.settings().value(Setting::Pstn).trimmed() == "1");
    QList<CidDescription> descriptions = cid.descriptions;
    CidDescriptionFile::translate(descriptions, context.phrases());
    model.setCidDescriptions(descriptions);
    model.resetToStartupDefaults(context.phrases());

    TemplateLanguages languages;
    for (const qel::lang::tkalba& language : context.languages().table())
        languages.names << language.Name;
    languages.switchTo = [&context](int index) {
        context.languages().selectLanguage(context.languages().table().at(index).Name);
    };

    const TemplateLoadResult result =
        TemplateFile::load(args.first(), model, context.passPhrase(Setting::TemplatePassPhrase), languages);
    const QString message = context.toUnicode(result.message(context.phrases()));
    if (result.ok()) {
        out << message << "\n";
        out.flush();
        return Success;
    }
    err << message;
    if (result.phrase() != 0)
        err << " (phrase " << result.phrase() << ")";
    err << "\n";
    if (!result.detail.isEmpty())
        err << "  " << result.detail << "\n";
    err.flush();
    return DeviceOrFileError;
}

} // namespace qelctl

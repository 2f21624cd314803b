/*
 * Implements "template check". It validates FILE and --firmware, then loads the settings, the
 * language tables and the CID descriptions. It builds a ConfigModel at start-up defaults for that
 * firmware and loads the template into it through TemplateFile::load. On success the load message
 * goes to out; on failure it goes to err, followed by an explanation or a detail line. The
 * language switcher handed to the loader selects entries of the context's language table by index.
 */
#include "TemplateCheckCommand.h"

#include "CidDescriptionFile.h"
#include "ConfigCommandContext.h"
#include "ConfigModel.h"
#include "TemplateFile.h"

#include <QCommandLineParser>

namespace qelctl {

using namespace qel::config;

namespace {

// The firmware version a check assumes without the option.
constexpr int DefaultFirmware = 4005;

// Built once. Its default value makes value() return "4005" when --firmware is absent, so the
// parse below always has text.
const QCommandLineOption& firmwareOption()
{
    static const QCommandLineOption option(
        QStringLiteral("firmware"),
        QStringLiteral("the module's firmware version the check assumes (default %1)").arg(DefaultFirmware),
        QStringLiteral("N"), QString::number(DefaultFirmware));
    return option;
}

} // namespace

QString TemplateCheckCommand::summary() const
{
    return QStringLiteral("load a template as the loader would and report its first error");
}

void TemplateCheckCommand::addOptions(QCommandLineParser& parser) const
{
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("the template (.tpl)"));
    parser.addOption(firmwareOption());
    ConfigCommandContext::addOptions(parser);
}

int TemplateCheckCommand::run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
                              QTextStream& err)
{
    if (!argumentsFit(arguments, {QStringLiteral("FILE")}, err))
        return UsageError;
    bool ok = false;
    // toInt fails on text such as "4.0" or "x"; zero and negative numbers are refused in the next
    // line as well.
    const int firmware = options.value(firmwareOption()).toInt(&ok);
    if (!ok || firmware <= 0)
        return usageError(
            err, QStringLiteral("--firmware needs a positive number, not \"%1\"").arg(options.value(firmwareOption())));
    ConfigCommandContext context(options);
    if (const std::optional<QString> problem = context.settingsProblem()) {
        err << label() << ": " << *problem << "\n";
        return DeviceOrFileError;
    }
    QString error;
    if (!context.loadLanguages(&error)) {
        err << label() << ": " << error << "\n";
        return DeviceOrFileError;
    }
    const CidLoadResult cid = CidDescriptionFile::load(context.dataFile(QStringLiteral("CID_Descriptions.txt")));
    if (!cid.ok()) {
        err << label() << ": " << cid.error << "\n";
        return DeviceOrFileError;
    }

    ConfigModel model;
    // The firmware version, the PSTN visibility and the descriptions are all set on the model
    // before resetToStartupDefaults runs.
    model.context().setFirmwareVersion(firmware);
    // The PSTN option is shown only when the setting, trimmed, is exactly "1": " 1 " counts, "yes"
    // does not.
    model.context().setPstnOptionVisible(context.settings().value(Setting::Pstn).trimmed() == "1");
    QList<CidDescription> descriptions = cid.descriptions;
    // A copy is translated with the loaded phrases, so cid keeps the untranslated descriptions.
    CidDescriptionFile::translate(descriptions, context.phrases());
    model.setCidDescriptions(descriptions);
    model.resetToStartupDefaults(context.phrases());

    TemplateLanguages languages;
    for (const qel::lang::Language& language : context.languages().table())
        languages.names << language.name;
    // Captures context by reference, so it is valid only while context lives; that covers the load
    // call below.
    languages.switchTo = [&context](int index) {
        context.languages().selectLanguage(context.languages().table().at(index).name);
    };

    const TemplateLoadResult result =
        TemplateFile::load(arguments.first(), model, context.passPhrase(Setting::TemplatePassPhrase), languages);
    // The loader's message goes through context.toUnicode before it is printed to either stream.
    const QString message = context.toUnicode(result.message(context.phrases()));
    if (result.ok()) {
        out << message << "\n";
        out.flush();
        return Success;
    }
    err << label() << ": " << message << "\n";
    // An explanation built from the wide phrases is preferred; the raw detail is printed only when
    // no explanation is given.
    const QString why = result.explanation(context.widePhrases());
    if (!why.isEmpty())
        err << "  " << why << "\n";
    else if (!result.detail.isEmpty())
        err << "  " << result.detail << "\n";
    err.flush();
    return DeviceOrFileError;
}

} // namespace qelctl

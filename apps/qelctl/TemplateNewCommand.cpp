/*
 * Implements "template new". It checks OUT and --product, loads the settings, languages and CID
 * descriptions, and prepares a ConfigModel for that product through PreparedModule::prepare. With
 * --from, a template is then loaded on top of the prepared values. The model is saved to OUT with
 * the current language's name, the template pass phrase and the system's decimal separator. A line
 * naming the product and the firmware version the model ends up with is printed last.
 */
#include "TemplateNewCommand.h"

#include "CidDescriptionFile.h"
#include "ConfigCommandContext.h"
#include "ConfigModel.h"
#include "PreparedModule.h"
#include "TemplateFile.h"

#include <QCommandLineParser>

namespace qelctl {

using namespace qel::config;

namespace {

// This option has no default, so without --product value() is empty and isProductString decides
// whether that passes.
const QCommandLineOption& productOption()
{
    static const QCommandLineOption option(QStringLiteral("product"),
                                           QStringLiteral("the module's product string, as \"QEL4M v.4005\""),
                                           QStringLiteral("PRODUCT"));
    return option;
}

const QCommandLineOption& fromOption()
{
    static const QCommandLineOption option(QStringLiteral("from"),
                                           QStringLiteral("a template whose values the new one starts from"),
                                           QStringLiteral("TEMPLATE"));
    return option;
}

} // namespace

QString TemplateNewCommand::summary() const
{
    return QStringLiteral("prepare a template for a module of a product, without the module");
}

void TemplateNewCommand::addOptions(QCommandLineParser& parser) const
{
    parser.addPositionalArgument(QStringLiteral("OUT"), QStringLiteral("the template to write (.tpl)"));
    parser.addOption(productOption());
    parser.addOption(fromOption());
    ConfigCommandContext::addOptions(parser);
}

int TemplateNewCommand::run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
                            QTextStream& err)
{
    if (!argumentsFit(arguments, {QStringLiteral("OUT")}, err))
        return UsageError;
    // toLatin1 turns characters outside Latin-1 into '?', and that is what the product check then
    // sees.
    const QByteArray product = options.value(productOption()).toLatin1();
    if (!PreparedModule::isProductString(product))
        return usageError(err, QStringLiteral("--product needs a module's product string such as \"QEL4M v.4005\", "
                                              "not \"%1\"")
                                   .arg(options.value(productOption())));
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
    // Unlike template check, no firmware version is set here; the one printed at the end is
    // whatever the model holds after prepare and the optional load.
    model.context().setPstnOptionVisible(context.settings().value(Setting::Pstn).trimmed() == "1");
    QList<CidDescription> descriptions = cid.descriptions;
    CidDescriptionFile::translate(descriptions, context.phrases());
    model.setCidDescriptions(descriptions);
    PreparedModule::prepare(model, product, context.phrases());

    // The same pass phrase is used to read the --from template and to save the new one.
    const QByteArray passPhrase = context.passPhrase(Setting::TemplatePassPhrase);
    if (options.isSet(fromOption())) {
        TemplateLanguages languages;
        for (const qel::lang::Language& language : context.languages().table())
            languages.names << language.name;
        // Captures context by reference, which stays valid for the load call just below.
        languages.switchTo = [&context](int index) {
            context.languages().selectLanguage(context.languages().table().at(index).name);
        };
        const TemplateLoadResult result = TemplateFile::load(options.value(fromOption()), model, passPhrase, languages);
        if (!result.ok()) {
            // Unlike template check, only the explanation follows the message; the raw detail is
            // never printed.
            err << label() << ": " << context.toUnicode(result.message(context.phrases()));
            if (const QString why = result.explanation(context.widePhrases()); !why.isEmpty())
                err << "\n  " << why;
            err << "\n";
            return DeviceOrFileError;
        }
    }
    // current may be null, and the template is then saved with an empty language name.
    const qel::lang::Language* language = context.languages().current();
    const QString path = arguments.first();
    if (!TemplateFile::save(path, model, language ? language->name : QByteArray(), passPhrase,
                            TemplateFile::systemDecimalSeparator(), &error)) {
        err << label() << ": " << error << "\n";
        return DeviceOrFileError;
    }
    // The product is printed without its surrounding whitespace.
    out << "written " << path << " for " << QString::fromLatin1(product.trimmed()) << " (firmware "
        << model.context().firmwareVersion() << ")\n";
    out.flush();
    return Success;
}

} // namespace qelctl

/*
 * Checks and applies the product string of a module that is not plugged in. The trimmed string
 * sets the model's module and parsed firmware, and then the model takes its start-up values.
 */
#include "PreparedModule.h"

#include "ConfigModel.h"
#include "protocol/FirmwareVersion.h"

#include <QRegularExpression>

namespace qel::config {

bool PreparedModule::isProductString(const QByteArray& productString)
{
    // Case-insensitive, so "qel3 v.1024" passes. The version must have one to four digits, and
    // nothing may follow it.
    static const QRegularExpression pattern(QStringLiteral("^QEL[0-9A-Z]* v\\.[0-9]{1,4}$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(QString::fromLatin1(productString.trimmed())).hasMatch();
}

void PreparedModule::prepare(ConfigModel& model, const QByteArray& productString, const PhraseSource& phrases)
{
    const QByteArray product = productString.trimmed();
    model.context().setModule(product, protocol::parseFirmwareVersion(product));
    model.resetToStartupDefaults(phrases);
}

} // namespace qel::config

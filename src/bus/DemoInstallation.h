#pragma once
// The demo installation: the configuration an installer could have left in a house with a garage, so that
// pictures, demos and manual pages show a module in use rather than one fresh from the factory. Named users
// with (fictional) phone numbers and rights, inputs reporting Contact ID events and SMS, outputs controlled by
// phone, two GPRS channels, security settings, names and zone voice indexes. The texts come in the three
// languages of the language file, so that each program shows the installation in its own language.

#include <QByteArray>
#include <QString>

#include <functional>

namespace qel::config {
class ConfigModel;
}

namespace qel::DemoInstallation {

// Puts the installation into a model prepared for its module (start-up values, default names and phrases,
// the Contact ID descriptions). language: a language name of the language file; "Lithuanian" and "Russian"
// take their texts and phone numbers, every other name the English ones. encode: a text in the code page the
// model's texts are held in.
void apply(config::ConfigModel& model, const QByteArray& language,
           const std::function<QByteArray(const QString&)>& encode);

} // namespace qel::DemoInstallation

#pragma once
// A configuration prepared for a module that is not plugged in: the class and firmware come from the
// product string the module will announce ("QEL3 v.1024"), the values from those a module starts with. A
// template saved from it loads onto a module of that class later.

#include "PhraseSource.h"

#include <QByteArray>

namespace qel::config {

class ConfigModel;

namespace PreparedModule {

// Whether the text names a module: "QEL" and a firmware version after "v.".
bool isProductString(const QByteArray& productString);
// Sets the model's module and its start-up values.
void prepare(ConfigModel& model, const QByteArray& productString, const PhraseSource& phrases);

} // namespace PreparedModule
} // namespace qel::config

#pragma once
// The captions of the four outputs, built from phrases by module class: outputs 1 and 2 are phrase 87 with
// " 1" and " 2"; outputs 3 and 4 are phrase 88 with " 1" and " 2" on a QEL3-family module, phrase 87 with
// " 3" and " 4" otherwise. The output-control page adds " (1)" to " (4)".

#include "ModuleClass.h"

#include <QString>

namespace qel::ui {

QString outputCaption(int output, const config::ModuleClass& moduleClass);
QString outputCheckCaption(int output, const config::ModuleClass& moduleClass);

} // namespace qel::ui

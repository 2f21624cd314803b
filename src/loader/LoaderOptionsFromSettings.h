#pragma once
// What the loader's control takes from Settings.ini: the file itself (the test numbers are proposed from
// and stored into it), the module log's and the history templates' pass phrases and the factory access
// PIN. The window and qelctl both start their options from here and add their own (folders, language,
// service mode, a pass phrase given on the command line).

#include "LoaderController.h"
#include "LoaderSettings.h"

namespace qel::loader {

LoaderOptions loaderOptionsFromSettings(const config::LoaderSettings& settings);

} // namespace qel::loader

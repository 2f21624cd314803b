// Settings.ini: read, looked up, one value changed and written back; the change must read back.
#include "FuzzInput.h"
#include "IniFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qel::config::IniFile ini;
    ini.setText(fuzzBytes(data, size));
    (void)ini.value("Settings", "Language");
    ini.setValue("Settings", "Language", "Lietuviu");
    qel::config::IniFile again;
    again.setText(ini.text());
    // A changed value that does not read back would be a lost setting.
    if (again.value("settings", "language") != "Lietuviu")
        std::abort();
    return 0;
}

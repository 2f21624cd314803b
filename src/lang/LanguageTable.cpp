#include "LanguageTable.h"

#include <array>

namespace qel::lang {

namespace {
constexpr std::array<const char*, 12> ModuleCodePageNames{
    "English",    "Russian", "Lithuanian", "Finnish", "Polish", "Latvian",
    "Portuguese", "Greek",   "Hungarian",  "Slovak",  "Czech",  "Turkish",
};
} // namespace

QByteArray moduleCodePageName(int moduleCodePage)
{
    if (moduleCodePage < 0 || moduleCodePage >= int(ModuleCodePageNames.size()))
        return {};
    return QByteArray(ModuleCodePageNames[moduleCodePage]).left(MaxCodePageNameLength);
}

bool isComboBoxClass(const QByteArray& className)
{
    return className.compare("TComboBox", Qt::CaseInsensitive) == 0 ||
           className.compare("TTntComboBox", Qt::CaseInsensitive) == 0;
}

bool isRadioGroupClass(const QByteArray& className)
{
    return className.compare("TRadioGroup", Qt::CaseInsensitive) == 0 ||
           className.compare("TTntRadioGroup", Qt::CaseInsensitive) == 0;
}

} // namespace qel::lang

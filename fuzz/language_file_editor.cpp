// The language file read by the editor's reader; what it read is checked and written back.
#include "FuzzInput.h"
#include "LanguageFileCheck.h"
#include "LanguageFileReader.h"
#include "LanguageFileWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qel::lang::LanguageList table;
    const auto result = qel::lang::parseLanguageFile(fuzzBytes(data, size), QStringLiteral("comps.txt"), table,
                                                     qel::lang::ReaderVariant::Editor);
    (void)qel::lang::checkLanguageTable(table);
    (void)qel::lang::languageFileBytes(table, result.fileMark);
    return 0;
}

// CID_Descriptions.txt: the Contact ID event table.
#include "CidDescriptionFile.h"
#include "FuzzInput.h"

// Parses any bytes as the event table, then translates its descriptions with a callback that maps
// the number n to n followed by "\caption".
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto result = qel::config::CidDescriptionFile::parse(fuzzBytes(data, size));
    qel::config::CidDescriptionFile::translate(result.descriptions,
                                               [](int n) { return QByteArray::number(n) + "\\caption"; });
    return 0;
}

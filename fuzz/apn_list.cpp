// APN.txt: locations, operators and access point names, in any of the encodings the list accepts.
#include "ApnList.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto items = qel::config::ApnList::parse(qel::config::ApnList::decode(fuzzBytes(data, size)));
    (void)qel::config::ApnList::indexOfGeoId(items, 126);
    return 0;
}

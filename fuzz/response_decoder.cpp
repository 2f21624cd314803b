// The module's answers: any input report body decodes or is refused, and its readable form is built.
#include "FuzzInput.h"
#include "ResponseDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto decoded = qel::ResponseDecoder::decode(fuzzBytes(data, size));
    if (decoded)
        (void)decoded->describe();
    return 0;
}

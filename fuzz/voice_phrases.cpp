// A voice phrase list and the voice index menu built from it.
#include "FuzzInput.h"
#include "VoicePhraseList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto phrases = qel::config::VoicePhraseList::parse(fuzzBytes(data, size));
    (void)qel::config::VoicePhraseList::menu(phrases, [](int) { return QByteArray("none"); });
    return 0;
}

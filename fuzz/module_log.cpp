// A module log file as `log show` reads it: decrypted with the log pass phrase and split into lines.
#include "EncryptedLineFile.h"
#include "FuzzInput.h"
#include "PassPhraseCipher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = qel::config::PassPhraseCipher::crypt(fuzzBytes(data, size), "Tarn7Vups");
    (void)qel::config::EncryptedLineFile::split(text);
    return 0;
}

// A template's decrypted lines applied to the configuration, as a load does after decryption.
#include "ConfigModel.h"
#include "EncryptedLineFile.h"
#include "FuzzInput.h"
#include "TemplateFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureApplication();
    qel::config::ConfigModel model;
    model.context().setFirmwareVersion(size > 0 && (data[0] & 1) ? 2029 : 4005);
    const QList<QByteArray> lines = qel::config::EncryptedLineFile::split(fuzzBytes(data, size));
    (void)qel::config::TemplateFile::apply(lines, model, {{"English", "Lietuviu"}, {}});
    return 0;
}

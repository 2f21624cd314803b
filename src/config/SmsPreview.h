#pragma once
// The SMS a "Send CID" input makes the module send for a few Contact ID events: SMS phrases of the
// configuration and the names of the input's two chosen elements, in the order the module puts them.

#include <QByteArray>

namespace qel::config {

class ConfigModel;

// The preview of input 0..5 as 8-bit text in the module's code page; empty when the input's event has no
// preview, its code cannot be read or an element it needs is not chosen.
QByteArray smsPreview(const ConfigModel& model, int input);

} // namespace qel::config

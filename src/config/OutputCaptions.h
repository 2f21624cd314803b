#pragma once
// The four outputs as a module offers and names them. The captions are built from phrases by module class:
// outputs 1 and 2 are OpenCollectorOutput with " 1" and " 2"; outputs 3 and 4 are RelayOutput with " 1" and
// " 2" on a QEL3-family module, OpenCollectorOutput with " 3" and " 4" otherwise. Where an output is chosen
// for a phone number, " (1)" to " (4)" follows.

#include "ModuleClass.h"

#include <QString>

#include <functional>

namespace qel::config {

// The words of phrase n in the language shown: the window's current language, or a summary's.
using WidePhraseSource = std::function<QString(int phrase)>;

QString outputCaption(int output, bool qel3Family, const WidePhraseSource& phrase);
QString outputCheckCaption(int output, bool qel3Family, const WidePhraseSource& phrase);

// Whether the module offers output 0 to 3 in a work mode: a compact module has no outputs, a module without
// relays neither relay, and the Advanced communicator mode keeps the first output alone.
bool isOutputOffered(const ModuleClass& moduleClass, int workMode, int output);

} // namespace qel::config

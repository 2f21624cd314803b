#pragma once
// The captions of the four outputs, built from phrases by module class: outputs 1 and 2 are phrase 87 with
// " 1" and " 2"; outputs 3 and 4 are phrase 88 with " 1" and " 2" on a QEL3-family module, phrase 87 with
// " 3" and " 4" otherwise. Where an output is chosen for a phone number, " (1)" to " (4)" follows.

#include <QString>

#include <functional>

namespace qel::config {

// The words of phrase n in the language shown: the window's current language, or a summary's.
using WidePhraseSource = std::function<QString(int phrase)>;

QString OutputCaption(int output, bool qel3Family, const WidePhraseSource& phrase);
QString OutputCheckCaption(int output, bool qel3Family, const WidePhraseSource& phrase);

} // namespace qel::config

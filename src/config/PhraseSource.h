#pragma once
// The configuration takes the language's numbered phrases through this one function, so that it does not
// depend on the language layer: the loader wires it to the current language's phrase table. A phrase that
// does not exist is empty.

#include <QByteArray>

#include <functional>

namespace qel::config {

using PhraseSource = std::function<QByteArray(int phraseNumber)>;

} // namespace qel::config

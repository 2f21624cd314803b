#pragma once
// Conventions inside phrase texts: a phrase that carries help is "caption\line\line..." (backslashes).

#include <QByteArray>

namespace qel::lang {

// The part before the first backslash; the whole text when there is none.
QByteArray helpCaption(const QByteArray& phrase);

// The parts after the first backslash, split at every further backslash and joined with LF CR (bytes 10,
// 13 in that order); empty when the phrase has no backslash.
QByteArray helpLines(const QByteArray& phrase);

// Every occurrence of find replaced by put, searching again from the start after each replacement, so
// that occurrences formed by a replacement are replaced as well. When put itself contains find that
// search would never end; then every occurrence of the original text is replaced once. An empty find
// leaves the text as it is.
QByteArray replaceText(const QByteArray& text, const QByteArray& find, const QByteArray& put);

} // namespace qel::lang

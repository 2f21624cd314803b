#pragma once
// The field reader of every tab-separated file of both programs.

#include <QByteArray>
#include <QString>

namespace qel::lang {

// Returns the text before the first separator and removes it and that one separator from text. Without a
// separator the whole text is returned and text becomes empty.
QByteArray cutField(QByteArray& text, char separator = '\t');
QString cutField(QString& text, QChar separator = u'\t');

} // namespace qel::lang

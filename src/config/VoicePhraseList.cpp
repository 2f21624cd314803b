/*
 * Reads a language's voice phrase list from a size-bounded file, turns each line into a number and
 * a caption, and builds the voice index menu from the entries whose numbers a slot byte can carry.
 * load hands the whole content to parse, which strips a trailing carriage return from each line
 * and keeps the lines parseLine accepts. menu then puts a slot-clearing entry first, ahead of the
 * accepted phrases in file order.
 */
#include "VoicePhraseList.h"

#include "BoundedRead.h"
#include "PhraseNumbers.h"

#include <QDebug>
#include <QDir>

namespace qel::config {

namespace {

// The digits of text read as one number (other characters ignored); -1 when it has none.
int digitsOnly(const QByteArray& text)
{
    int value = -1;
    for (char c : text) {
        if (c < '0' || c > '9')
            continue;
        // The first digit replaces the -1 start, so "a7b01" gives 701.
        value = (value < 0 ? 0 : value) * 10 + (c - '0');
        // Returning early keeps a long run of digits from overflowing int.
        if (value > 1000000)
            return value; // large enough for every comparison made here
    }
    return value;
}

} // namespace

QString VoicePhraseList::fileFor(const QString& voicePhrasesDir, const QString& languageName)
{
    return QDir(voicePhrasesDir).filePath(languageName + QStringLiteral(".txt"));
}

std::optional<VoicePhrase> VoicePhraseList::parseLine(const QByteArray& line)
{
    const qsizetype dot = line.indexOf('.');
    if (dot < 0)
        return std::nullopt;
    // Only the first dot splits off the prefix, so for "x.701_22050.8=Alarm" rest is
    // "701_22050.8=Alarm", the file part "701_22050.8" and the caption "Alarm"; 701 passes and the
    // piece "8" accepts the line.
    const QByteArray rest = line.mid(dot + 1);
    const qsizetype eq = rest.indexOf('=');
    const QByteArray filePart = eq < 0 ? rest : rest.left(eq);
    const QByteArray caption = eq < 0 ? QByteArray() : rest.mid(eq + 1);
    const qsizetype underscore = filePart.indexOf('_');
    if (underscore < 0)
        return std::nullopt;
    const int number = digitsOnly(filePart.left(underscore));
    if (number < 700)
        return std::nullopt;
    for (const QByteArray& piece : filePart.mid(underscore + 1).split('.')) {
        if (digitsOnly(piece) == 8)
            return VoicePhrase{number, caption};
    }
    return std::nullopt;
}

QList<VoicePhrase> VoicePhraseList::parse(const QByteArray& content)
{
    QList<VoicePhrase> phrases;
    for (QByteArray line : content.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (const auto phrase = parseLine(line))
            phrases << *phrase;
    }
    return phrases;
}

std::optional<QList<VoicePhrase>> VoicePhraseList::load(const QString& path)
{
    const files::BoundedReadResult file = files::readBoundedFile(path, SizeLimit);
    if (file.tooLarge)
        qWarning().noquote() << QStringLiteral("voice phrase list %1 ignored: %2").arg(path, file.error);
    if (!file.ok)
        return std::nullopt;
    return parse(file.data);
}

QList<VoicePhrase> VoicePhraseList::menu(const QList<VoicePhrase>& phrases, const PhraseSource& phraseSource)
{
    QList<VoicePhrase> items;
    // Number 0 is the entry that clears a slot; without a phrase source its caption is empty.
    items << VoicePhrase{0, phraseSource ? phraseSource(lang::phrase::ClearVoiceSlot) : QByteArray()};
    for (const VoicePhrase& p : phrases) {
        if (p.number >= FirstNumber && p.number <= LastNumber)
            items << p;
    }
    return items;
}

} // namespace qel::config

#pragma once
// loadVoicePhrases: "voice phrases/<language>.txt" names the recorded phrases the module can play. A line
// "<anything>.<number>_<rate>.<bits>=<caption>" is accepted when its number is 700 or more and one of the
// dot-separated pieces after the "_" is 8. Texts stay 8-bit in the language's code page.

#include "PhraseSource.h"
#include "ZoneVoiceBlock.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace qel::config {

struct VoicePhrase
{
    int number = 0;
    QByteArray caption;
    bool operator==(const VoicePhrase&) const = default;
};

class VoicePhraseList
{
public:
    // Lowest and highest number that the module's one-byte voice index can carry.
    static constexpr int FirstNumber = ZoneVoiceBlock::FirstNumber;
    static constexpr int LastNumber = ZoneVoiceBlock::LastNumber;

    static QString fileFor(const QString& voicePhrasesDir, const QString& languageName);
    // A list holds at most 254 short lines.
    static constexpr qint64 SizeLimit = 1024 * 1024;

    // nullopt when the file cannot be read or is larger than the limit (with a warning): the previous
    // menu then stays as it is.
    static std::optional<QList<VoicePhrase>> load(const QString& path);
    static QList<VoicePhrase> parse(const QByteArray& content);
    static std::optional<VoicePhrase> parseLine(const QByteArray& line);
    // The voice index menu: number 0 captioned with phrase ClearVoiceSlot first, then the entries 701 to 954.
    static QList<VoicePhrase> menu(const QList<VoicePhrase>& phrases, const PhraseSource& phraseSource);
};

// The voice index menu of a language; nothing when its list cannot be read (the menu then stays).
inline std::optional<QList<VoicePhrase>> loadVoicePhrases(const QString& voicePhrasesDir, const QString& languageName,
                                                          const PhraseSource& phrases)
{
    const auto list = VoicePhraseList::load(VoicePhraseList::fileFor(voicePhrasesDir, languageName));
    if (!list)
        return std::nullopt;
    return VoicePhraseList::menu(*list, phrases);
}

} // namespace qel::config

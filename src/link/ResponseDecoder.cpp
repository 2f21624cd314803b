/*
 * Decodes one input report body of the module into a DecodedResponse and renders it as a log line.
 * decode reads the code byte, looks up its row in protocol::ItemTable, cuts the row's text from
 * the payload, fills the fields the row's shape names and takes the acknowledgement indexes the
 * row asks for. describe turns the decoded fields back into one line of "code event [ack,ack]
 * arguments", with an optional mask in place of the text or data. All payload reads go through
 * payloadByte, so any byte past the end of a short body reads as 0 instead of out of range.
 */
#include "ResponseDecoder.h"

#include "PrintableText.h"
#include "protocol/HidFraming.h"

#include <QStringList>

namespace qel {
namespace {

using protocol::ResponseShape;

// Payload byte i (body[2 + i]); 0 beyond the end of a short body.
quint8 payloadByte(const QByteArray& body, int i)
{
    const int at = protocol::ResponsePayloadOffset + i;
    return at < body.size() ? quint8(body[at]) : 0;
}

QByteArray payloadBytes(const QByteArray& body, int from, int count)
{
    // The result always has exactly count bytes; positions past the body stay zero, e.g. count 4
    // on a body that ends after two of them gives two real bytes and two zeros.
    QByteArray out(count, '\0');
    for (int i = 0; i < count; ++i)
        out[i] = char(payloadByte(body, from + i));
    return out;
}

quint16 word(const QByteArray& body, int at)
{
    // High byte first: payload bytes 0x12 0x34 at `at` give 0x1234.
    return quint16((payloadByte(body, at) << 8) | payloadByte(body, at + 1));
}

quint32 dword(const QByteArray& body)
{
    // Payload bytes 0..3, most significant first: 12 34 56 78 give 0x12345678.
    return (quint32(word(body, 0)) << 16) | word(body, 2);
}

// Characters first..last (from 1) of text; fewer or none when the text is shorter.
QByteArray chars(const QByteArray& text, int first, int last)
{
    // A start before 1, a reversed range or a start past the text gives an empty result; mid clips
    // the end, so for "ABCDE" first 2, last 9 gives "BCDE".
    if (first < 1 || last < first || first > text.size())
        return {};
    return text.mid(first - 1, last - first + 1);
}

QByteArray answerText(const QByteArray& body, const protocol::AnswerText& cut)
{
    int length = cut.length;
    // When the row names a second length and payload byte 0 is 2, that length replaces the row's
    // usual one.
    if (cut.lengthForIndex2 != 0 && payloadByte(body, 0) == 2)
        length = cut.lengthForIndex2;
    // The text is cut from payload byte 0 onward, index bytes included; the row's firstChar and
    // lastChar later choose which characters are kept.
    QByteArray text = payloadBytes(body, 0, length);
    if (cut.trimmed) {
        qsizetype end = text.size();
        // Only trailing spaces are removed; zero bytes from a short body or padding stay in the
        // text.
        while (end > 0 && text[end - 1] == ' ')
            --end;
        text.truncate(end);
    }
    return text;
}

} // namespace

std::optional<DecodedResponse> ResponseDecoder::decode(const QByteArray& body)
{
    // A body too short to hold the code byte is decoded with code 0.
    const quint8 code = body.size() > protocol::ResponseCodeOffset ? quint8(body[protocol::ResponseCodeOffset]) : 0;
    const protocol::ReadItem* row = protocol::readItem(code);
    // No row means no event is raised and nothing is acknowledged.
    if (!row)
        return std::nullopt;

    DecodedResponse r;
    r.row = row;
    r.code = code;
    // The text is cut once for every shape, though only the text-carrying shapes use it.
    const QByteArray text = answerText(body, row->text);
    switch (row->shape) {
    case ResponseShape::Text:
        r.text = chars(text, row->text.firstChar, row->text.lastChar);
        break;
    case ResponseShape::IndexedText:
    case ResponseShape::Phrase:
        r.idx = payloadByte(body, 0);
        r.text = chars(text, row->text.firstChar, row->text.lastChar);
        break;
    case ResponseShape::PhoneNumber:
        r.idx = payloadByte(body, 0);
        // The CR byte sits at an offset that differs per row, so it comes from the row and not
        // from a fixed position.
        r.cr = payloadByte(body, row->crOffset);
        r.text = chars(text, row->text.firstChar, row->text.lastChar);
        break;
    case ResponseShape::InputSetting:
        r.idx = payloadByte(body, 0);
        r.cr = payloadByte(body, 1);
        r.violations = payloadByte(body, 2);
        r.sensitivity = payloadByte(body, 3);
        r.word = word(body, 4);
        // Layout: index, CR, violations, sensitivity, a 16-bit word at payload 4..5, then
        // blockLength bytes from payload 6.
        r.data = payloadBytes(body, 6, row->blockLength);
        break;
    case ResponseShape::ItemName:
        r.fdnr = payloadByte(body, 0);
        r.idx = payloadByte(body, 1);
        r.text = chars(text, row->text.firstChar, row->text.lastChar);
        break;
    case ResponseShape::OutputSetting:
        r.idx = payloadByte(body, 0);
        r.cr = payloadByte(body, 1);
        r.word = word(body, 2);
        break;
    case ResponseShape::DWord:
        r.dword = dword(body);
        break;
    case ResponseShape::Word:
        r.word = word(body, 0);
        break;
    case ResponseShape::Block:
        r.data = payloadBytes(body, 0, row->blockLength);
        break;
    case ResponseShape::CountedText:
        // Payload byte 0 holds the character count: with firstChar 2 and count 5 the kept
        // characters are 2..6; a count of 0 gives last < first and an empty text.
        r.text = chars(text, row->text.firstChar, row->text.firstChar - 1 + payloadByte(body, 0));
        break;
    }
    // The acknowledgement indexes come from payload bytes 0 and 1 whatever the shape; rows with
    // None leave both at 0.
    switch (row->ack) {
    case protocol::AckIndexes::None:
        break;
    case protocol::AckIndexes::First:
        r.ackFirst = payloadByte(body, 0);
        break;
    case protocol::AckIndexes::FirstAndSecond:
        r.ackFirst = payloadByte(body, 0);
        r.ackSecond = payloadByte(body, 1);
        break;
    }
    return r;
}

QString DecodedResponse::describe(const QString& valueMask) const
{
    if (!row)
        return {};
    const bool masked = !valueMask.isEmpty();
    // An empty text hides nothing: it stays visible as empty, as a masked template line does.
    const QString quoted =
        masked && !text.isEmpty() ? valueMask : QLatin1Char('"') + qel::text::printable(text) + QLatin1Char('"');
    QStringList args;
    switch (row->shape) {
    case ResponseShape::Text:
    case ResponseShape::CountedText:
        args << QStringLiteral("Output=") + quoted;
        break;
    case ResponseShape::IndexedText:
        args << QStringLiteral("Idx=%1").arg(idx) << QStringLiteral("s=") + quoted;
        break;
    case ResponseShape::Phrase:
        args << QStringLiteral("Idx=%1").arg(idx) << QStringLiteral("Phrase=") + quoted;
        break;
    case ResponseShape::PhoneNumber:
        args << QStringLiteral("Idx=%1").arg(idx) << QStringLiteral("CR=0x%1").arg(cr, 2, 16, QLatin1Char('0'))
             << QStringLiteral("Number=") + quoted;
        break;
    case ResponseShape::InputSetting:
        args << QStringLiteral("Idx=%1").arg(idx) << QStringLiteral("CR=0x%1").arg(cr, 2, 16, QLatin1Char('0'))
             << QStringLiteral("Violations=%1").arg(violations) << QStringLiteral("Sensivity=%1").arg(sensitivity)
             << QStringLiteral("NoSenseInterval=%1").arg(word)
             << QStringLiteral("CID=%1").arg(QString::fromLatin1(data.toHex(' ')));
        break;
    case ResponseShape::ItemName:
        args << QStringLiteral("FDNr=%1").arg(fdnr) << QStringLiteral("Idx=%1").arg(idx)
             << QStringLiteral("Name=") + quoted;
        break;
    case ResponseShape::OutputSetting:
        args << QStringLiteral("Idx=%1").arg(idx) << QStringLiteral("CR=0x%1").arg(cr, 2, 16, QLatin1Char('0'))
             << QStringLiteral("ImpLength=%1").arg(word);
        break;
    case ResponseShape::DWord:
        // Numeric and block values are masked whole, even when they are zero, unlike an empty
        // text.
        args << (masked ? QStringLiteral("Data=") + valueMask
                        : QStringLiteral("Data=0x%1").arg(dword, 8, 16, QLatin1Char('0')));
        break;
    case ResponseShape::Word:
        args << (masked ? QStringLiteral("Data=") + valueMask
                        : QStringLiteral("Data=0x%1").arg(word, 4, 16, QLatin1Char('0')));
        break;
    case ResponseShape::Block:
        args << QStringLiteral("Data=") + (masked ? valueMask : QString::fromLatin1(data.toHex(' ')));
        break;
    }
    // E.g. code 0x8a with indexes 3 and 0 starts the line with "0x8a", then the row's event name,
    // then "[3,0]", then the arguments separated by spaces.
    return QStringLiteral("0x%1 %2 [%3,%4] %5")
        .arg(code, 2, 16, QLatin1Char('0'))
        .arg(QLatin1String(row->event))
        .arg(ackFirst)
        .arg(ackSecond)
        .arg(args.join(QLatin1Char(' ')));
}

} // namespace qel

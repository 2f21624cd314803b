/*
 * Converts between Unicode and Windows single-byte code pages, picked from a font charset number
 * with 1250 as the fallback. Each code page's table is built once, on first use, from
 * QStringDecoder and kept for the life of the process in a map guarded by a mutex. Decoding never
 * fails. Encoding fails on the first character its table lacks, and firstUnencodable reports where
 * that is.
 */
#include "CodePage.h"

#include <QHash>
#include <QMutex>
#include <QStringDecoder>
#include <array>
#include <map>
#include <memory>

namespace qel::lang {

namespace {

struct CharsetCodePage
{
    int charset;
    int codePage;
};

constexpr std::array<CharsetCodePage, 5> CharsetCodePages{{
    {186, 1257}, // Baltic
    {204, 1251}, // Cyrillic
    {161, 1253}, // Greek
    {162, 1254}, // Turkish
    {163, 1258}, // Vietnamese
}};
constexpr int FallbackCodePage = 1250;

// Both directions of one code page, built once from Qt's converter one byte at a time so that undefined
// bytes can be given their own number instead of the replacement character.
struct CodePageTable
{
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, char> fromUnicode;

    explicit CodePageTable(int codePage)
    {
        QStringDecoder decoder(QByteArray("windows-" + QByteArray::number(codePage)).constData(),
                               QStringDecoder::Flag::Stateless);
        for (int b = 0; b < 256; ++b) {
            // Bytes below 0x80, and every byte when Qt has no decoder for the code page, map to
            // the code point of the same number, so an unknown code page behaves like Latin-1.
            char16_t unit = char16_t(b);
            if (b >= 0x80 && decoder.isValid()) {
                const char byte = char(b);
                const QString decoded = decoder.decode(QByteArrayView(&byte, 1));
                // A byte the code page leaves undefined keeps its own value instead of U+FFFD, so
                // decoding and then encoding it gives back the same byte.
                if (decoded.size() == 1 && decoded.at(0) != QChar::ReplacementCharacter)
                    unit = decoded.at(0).unicode();
            }
            toUnicode[b] = unit;
            // When two bytes decode to the same character, the lower byte wins, so encoding always
            // picks one fixed byte.
            if (!fromUnicode.contains(unit))
                fromUnicode.insert(unit, char(b));
        }
    }
};

const CodePageTable& tableFor(int codePage)
{
    static QMutex mutex;
    static std::map<int, std::unique_ptr<CodePageTable>> tables;
    QMutexLocker lock(&mutex);
    // operator[] inserts an empty slot on the first request. The heap-held table and the map's
    // stable nodes keep the returned reference valid after the lock is released and more tables
    // are added.
    auto& slot = tables[codePage];
    if (!slot)
        slot = std::make_unique<CodePageTable>(codePage);
    return *slot;
}

} // namespace

int codePageOfCharset(int charset)
{
    for (const auto& entry : CharsetCodePages)
        if (entry.charset == charset)
            return entry.codePage;
    return FallbackCodePage;
}

QString toUnicode(const QByteArray& text, int codePage)
{
    const CodePageTable& table = tableFor(codePage);
    // One byte becomes exactly one UTF-16 unit, so the result has the input's length.
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = QChar(table.toUnicode[uchar(text[i])]);
    return result;
}

std::optional<QByteArray> fromUnicode(const QString& text, int codePage)
{
    const CodePageTable& table = tableFor(codePage);
    QByteArray result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Each UTF-16 unit is looked up alone, so a character outside the BMP, stored as two
        // surrogates, finds no entry and fails.
        const auto it = table.fromUnicode.constFind(text.at(i).unicode());
        if (it == table.fromUnicode.cend())
            return std::nullopt;
        result[i] = it.value();
    }
    return result;
}

qsizetype firstUnencodable(const QString& text, int codePage)
{
    const CodePageTable& table = tableFor(codePage);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!table.fromUnicode.contains(text.at(i).unicode()))
            return i;
    // The result is -1 when every character can be encoded, including for empty text.
    return -1;
}

} // namespace qel::lang

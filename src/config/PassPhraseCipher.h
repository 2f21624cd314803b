#pragma once
// The cipher of the loader's encrypted files (templates, module logs): the whole byte stream is run through
// RC4 keyed by the 20-byte SHA-1 digest of a pass phrase. No header, no IV, no checksum; encrypting and
// decrypting are the same operation.

#include <QByteArray>

namespace qel::config {

class PassPhraseCipher
{
public:
    static QByteArray sha1(const QByteArray& data);
    // RC4 with a key of 1 to 256 bytes; an empty key gives an empty result.
    static QByteArray rc4(const QByteArray& key, const QByteArray& data);
    // rc4(sha1(passPhrase), data): the pass phrase's bytes are hashed as they are.
    static QByteArray crypt(const QByteArray& data, const QByteArray& passPhrase);
};

} // namespace qel::config

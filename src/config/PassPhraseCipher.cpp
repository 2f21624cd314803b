/*
 * Implements the template and log cipher with Nettle. sha1 hashes the pass phrase into a 20-byte
 * digest, and rc4 runs that digest as the key over the data, so one crypt call both encrypts and
 * decrypts. Each call builds its own context, so nothing is kept between calls.
 */
#include "PassPhraseCipher.h"

#include <nettle/arcfour.h>
#include <nettle/sha1.h>

namespace qel::config {

QByteArray PassPhraseCipher::sha1(const QByteArray& data)
{
    sha1_ctx ctx;
    sha1_init(&ctx);
    sha1_update(&ctx, size_t(data.size()), reinterpret_cast<const uint8_t*>(data.constData()));
    QByteArray digest(SHA1_DIGEST_SIZE, Qt::Uninitialized);
    sha1_digest(&ctx, SHA1_DIGEST_SIZE, reinterpret_cast<uint8_t*>(digest.data()));
    return digest;
}

QByteArray PassPhraseCipher::rc4(const QByteArray& key, const QByteArray& data)
{
    // A key outside Nettle's allowed sizes gives an empty result. The 20-byte digest that crypt
    // passes always fits.
    if (key.size() < ARCFOUR_MIN_KEY_SIZE || key.size() > ARCFOUR_MAX_KEY_SIZE)
        return {};
    arcfour_ctx ctx;
    arcfour_set_key(&ctx, size_t(key.size()), reinterpret_cast<const uint8_t*>(key.constData()));
    QByteArray out(data.size(), Qt::Uninitialized);
    arcfour_crypt(&ctx, size_t(data.size()), reinterpret_cast<uint8_t*>(out.data()),
                  reinterpret_cast<const uint8_t*>(data.constData()));
    return out;
}

QByteArray PassPhraseCipher::crypt(const QByteArray& data, const QByteArray& passPhrase)
{
    return rc4(sha1(passPhrase), data);
}

} // namespace qel::config

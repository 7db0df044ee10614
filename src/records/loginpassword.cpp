// SPDX-License-Identifier: GPL-3.0-or-later

#include "loginpassword.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kScheme = u"sha256";
constexpr QChar kSeparator = u'$';
constexpr int kSaltBytes = 16;
constexpr int kStoredParts = 3; // scheme, salt, hash

// The salt goes in first, then the password as UTF-8. Hashing and checking use this same order, so
// the digests agree.
QByteArray saltedHash(const QByteArray& salt, QStringView password) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(password.toUtf8());
    return hash.result();
}

} // namespace

QString HashLoginPassword(QStringView password) {
    // Qt::Uninitialized leaves the bytes unset until generate fills all 16 from the system
    // generator.
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    // The stored text is "sha256$", then 32 hex digits of salt, then "$" and 64 hex digits of
    // hash.
    return kScheme + kSeparator + QString::fromLatin1(salt.toHex()) + kSeparator +
           QString::fromLatin1(saltedHash(salt, password).toHex());
}

bool CheckLoginPassword(QStringView password, const QString& stored) {
    // Hex digits hold no '$'. A stored text with any other number of parts, or another scheme
    // name, fails the check.
    const QStringList parts = stored.split(kSeparator);
    if (parts.size() != kStoredParts || parts[0] != kScheme)
        return false;
    const QByteArray salt = QByteArray::fromHex(parts[1].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[2].toLatin1());
    // A salt or hash that decodes to nothing matches no password.
    if (salt.isEmpty() || expected.isEmpty())
        return false;
    const QByteArray actual = saltedHash(salt, password);
    // Compare every byte, so that the time taken does not tell how much of the hash matched.
    if (actual.size() != expected.size())
        return false;
    // The OR of the XORs of all bytes stays zero only when every pair of bytes is equal.
    char difference = 0;
    for (qsizetype i = 0; i < actual.size(); ++i)
        difference |= static_cast<char>(actual[i] ^ expected[i]);
    return difference == 0;
}

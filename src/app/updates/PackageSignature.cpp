#include "PackageSignature.h"

#include <QCoreApplication>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace {

struct PkeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX *ctx) const { EVP_MD_CTX_free(ctx); }
};

bool fail(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
    return false;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("PackageSignature", text);
}

} // namespace

bool PackageSignature::VerifyData(const QByteArray &data, const QByteArray &signature,
                                  const QString &publicKeyBase64, QString *reason)
{
    const QByteArray keyText = publicKeyBase64.trimmed().toLatin1();
    if (keyText.isEmpty())
        return fail(reason, tr("No public key is configured to check the package"));
    const auto decoded = QByteArray::fromBase64Encoding(keyText, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return fail(reason, tr("The configured public key is not valid"));
    const QByteArray der = decoded.decoded;
    const unsigned char *cursor = reinterpret_cast<const unsigned char *>(der.constData());
    std::unique_ptr<EVP_PKEY, PkeyFree> key(d2i_PUBKEY(nullptr, &cursor, der.size()));
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519)
        return fail(reason, tr("The configured public key is not valid"));
    if (signature.size() != s_signatureSize)
        return fail(reason, tr("The package signature is missing or malformed"));

    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return fail(reason, tr("The package signature could not be checked"));
    const int verified = EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                                          size_t(signature.size()),
                                          reinterpret_cast<const unsigned char *>(data.constData()),
                                          size_t(data.size()));
    if (verified != 1)
        return fail(reason, tr("The package signature does not match"));
    return true;
}

const QByteArray PackageSignature::s_format = QByteArrayLiteral("zovlumo-update-1");

namespace {

// "<key>=<value>" with a value of printable ASCII, no blanks at its ends.
bool field(const QByteArray &line, const char *key, QByteArray *value)
{
    const QByteArray prefix = QByteArray(key) + '=';
    if (!line.startsWith(prefix))
        return false;
    *value = line.mid(prefix.size());
    if (value->isEmpty() || value->trimmed() != *value)
        return false;
    for (const char c : *value) {
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}

bool isLowerHex(const QByteArray &text)
{
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

} // namespace

bool PackageSignature::VerifyStatement(const QByteArray &text, const QString &publicKeyBase64,
                                       SignedStatement *statement, QString *reason)
{
    if (publicKeyBase64.trimmed().isEmpty())
        return fail(reason, tr("No public key is configured to check the package"));
    const QString malformed = tr("The package signature is missing or malformed");
    if (text.size() > s_maxSignatureFileSize || !text.endsWith('\n'))
        return fail(reason, malformed);
    const QList<QByteArray> lines = text.left(text.size() - 1).split('\n');
    if (lines.size() != 5)
        return fail(reason, malformed);
    QByteArray format, folder, version, digest, signature;
    if (!field(lines.at(0), "format", &format) || format != s_format || !field(lines.at(1), "folder", &folder)
        || !field(lines.at(2), "version", &version) || !field(lines.at(3), "sha256", &digest)
        || !field(lines.at(4), "signature", &signature))
        return fail(reason, malformed);
    if (digest.size() != 64 || !isLowerHex(digest))
        return fail(reason, malformed);
    const auto decoded = QByteArray::fromBase64Encoding(signature, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != s_signatureSize)
        return fail(reason, malformed);
    // What is signed: the four lines before the signature, as they stand.
    const QByteArray signedPart = text.left(text.size() - lines.at(4).size() - 1);
    if (!VerifyData(signedPart, decoded.decoded, publicKeyBase64, reason))
        return false;
    if (statement) {
        statement->folder = QString::fromLatin1(folder);
        statement->version = QString::fromLatin1(version);
        statement->sha256 = QByteArray::fromHex(digest);
    }
    return true;
}

QByteArray PackageSignature::FileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        return QByteArray();
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(chunk.data(), chunk.size());
        if (read < 0)
            return QByteArray();
        if (read == 0)
            break;
        if (EVP_DigestUpdate(ctx.get(), chunk.constData(), size_t(read)) != 1)
            return QByteArray();
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(digest), int(length));
}

bool PackageSignature::Verify(const QString &filePath, const QString &signaturePath, const QString &publicKeyBase64,
                              SignedStatement *statement, QString *reason)
{
    if (publicKeyBase64.trimmed().isEmpty())
        return fail(reason, tr("No public key is configured to check the package"));
    QFile signatureFile(signaturePath);
    if (!signatureFile.open(QIODevice::ReadOnly))
        return fail(reason, tr("The package signature is missing or malformed"));
    const QByteArray text = signatureFile.read(s_maxSignatureFileSize + 1);
    SignedStatement signedStatement;
    if (!VerifyStatement(text, publicKeyBase64, &signedStatement, reason))
        return false;

    const QByteArray digest = FileSha256(filePath);
    if (digest.isEmpty())
        return fail(reason, tr("The package could not be read"));
    if (digest != signedStatement.sha256)
        return fail(reason, tr("The package's contents do not match its signature"));
    if (statement)
        *statement = signedStatement;
    return true;
}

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

bool PackageSignature::Verify(const QString &filePath, const QString &signaturePath, const QString &publicKeyBase64,
                              QString *reason)
{
    if (publicKeyBase64.trimmed().isEmpty())
        return fail(reason, tr("No public key is configured to check the package"));
    QFile signatureFile(signaturePath);
    if (!signatureFile.open(QIODevice::ReadOnly))
        return fail(reason, tr("The package signature is missing or malformed"));
    const QByteArray signature = signatureFile.read(s_signatureSize + 1);

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > s_maxPackageSize)
        return fail(reason, tr("The package could not be read"));
    const QByteArray data = file.readAll();
    if (data.size() != file.size())
        return fail(reason, tr("The package could not be read"));
    return VerifyData(data, signature, publicKeyBase64, reason);
}

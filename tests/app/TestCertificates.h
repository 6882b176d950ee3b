#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

// Certificates for the TLS tests, made with the openssl tool in a folder
// the test owns: a CA of its own and server certificates signed by it.
class TestCertificates
{
public:
    explicit TestCertificates(const QString& folder);

    // Writes <name>.key and <name>.pem: a self-signed CA certificate.
    bool makeCa(const QString& name);

    // Writes <name>.key and <name>.pem: a server certificate signed by the
    // CA <caName>, for the common name and the subject alternative names
    // (entries like "IP:127.0.0.1", "DNS:localhost").
    bool makeServer(const QString& name, const QString& caName, const QString& commonName,
                    const QStringList& altNames);

    QString keyPath(const QString& name) const;
    QString certPath(const QString& name) const;
    QList<QSslCertificate> certificates(const QString& name) const;

    QString errorText() const { return m_error; }

private:
    bool run(const QStringList& arguments);
    bool writeFile(const QString& fileName, const QByteArray& content);

    QString m_folder;
    QString m_error;
};

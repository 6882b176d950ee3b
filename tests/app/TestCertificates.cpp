#include "TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

TestCertificates::TestCertificates(const QString& folder)
    : m_folder(folder)
{
}

QString TestCertificates::keyPath(const QString& name) const
{
    return QDir(m_folder).filePath(name + QStringLiteral(".key"));
}

QString TestCertificates::certPath(const QString& name) const
{
    return QDir(m_folder).filePath(name + QStringLiteral(".pem"));
}

QList<QSslCertificate> TestCertificates::certificates(const QString& name) const
{
    return QSslCertificate::fromPath(certPath(name), QSsl::Pem);
}

bool TestCertificates::writeFile(const QString& fileName, const QByteArray& content)
{
    QFile f(QDir(m_folder).filePath(fileName));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size()) {
        m_error = QStringLiteral("cannot write %1: %2").arg(f.fileName(), f.errorString());
        return false;
    }
    return true;
}

bool TestCertificates::run(const QStringList& arguments)
{
    QProcess p;
    p.setWorkingDirectory(m_folder);
    p.start(QStringLiteral(ZOV_TEST_OPENSSL), arguments);
    if (!p.waitForStarted(ZOV_TEST_HANG_MS) || !p.waitForFinished(ZOV_TEST_HANG_MS) || p.exitStatus() != QProcess::NormalExit
        || p.exitCode() != 0) {
        m_error = QStringLiteral("openssl %1 failed: %2 %3")
                      .arg(arguments.join(QLatin1Char(' ')), p.errorString(),
                           QString::fromLocal8Bit(p.readAllStandardError()));
        return false;
    }
    return true;
}

bool TestCertificates::makeCa(const QString& name)
{
    const QByteArray config = "[req]\n"
                              "distinguished_name = dn\n"
                              "prompt = no\n"
                              "[dn]\n"
                              "CN = Test CA "
        + name.toUtf8()
        + "\n"
          "[v3_ca]\n"
          "basicConstraints = critical,CA:TRUE\n"
          "keyUsage = critical,keyCertSign,cRLSign\n"
          "subjectKeyIdentifier = hash\n";
    const QString cnf = name + QStringLiteral(".cnf");
    if (!writeFile(cnf, config))
        return false;
    return run({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                QStringLiteral("-nodes"), QStringLiteral("-keyout"), keyPath(name), QStringLiteral("-out"),
                certPath(name), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-config"),
                QDir(m_folder).filePath(cnf), QStringLiteral("-extensions"), QStringLiteral("v3_ca")});
}

bool TestCertificates::makeServer(const QString& name, const QString& caName, const QString& commonName,
                                  const QStringList& altNames)
{
    const QByteArray config = "[req]\n"
                              "distinguished_name = dn\n"
                              "prompt = no\n"
                              "[dn]\n"
                              "CN = "
        + commonName.toUtf8()
        + "\n"
          "[v3_srv]\n"
          "basicConstraints = CA:FALSE\n"
          "keyUsage = critical,digitalSignature,keyEncipherment\n"
          "extendedKeyUsage = serverAuth\n"
          "subjectAltName = "
        + altNames.join(QLatin1Char(',')).toUtf8() + "\n";
    const QString cnf = name + QStringLiteral(".cnf");
    const QString csr = QDir(m_folder).filePath(name + QStringLiteral(".csr"));
    if (!writeFile(cnf, config))
        return false;
    if (!run({QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-newkey"), QStringLiteral("ec"),
              QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
              QStringLiteral("-keyout"), keyPath(name), QStringLiteral("-out"), csr, QStringLiteral("-config"),
              QDir(m_folder).filePath(cnf)}))
        return false;
    const QString serial = QStringLiteral("0x%1").arg(QRandomGenerator::global()->generate64(), 16, 16,
                                                      QLatin1Char('0'));
    return run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), csr, QStringLiteral("-CA"),
                certPath(caName), QStringLiteral("-CAkey"), keyPath(caName), QStringLiteral("-set_serial"), serial,
                QStringLiteral("-out"), certPath(name), QStringLiteral("-days"), QStringLiteral("2"),
                QStringLiteral("-extfile"), QDir(m_folder).filePath(cnf), QStringLiteral("-extensions"),
                QStringLiteral("v3_srv")});
}

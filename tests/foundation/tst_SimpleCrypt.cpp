#include "SimpleCrypt.h"

#include <QtTest>

namespace {

const quint64 s_key = 0x1d5e2f60a4b8c913ULL;

// Scrambled texts produced independently of this code (byte form: version,
// flags, key-chained body of random byte, integrity data and payload).
struct Vector {
    const char *name;
    quint64 key;
    const char *base64;
    const char *plain;
    int flags;
};

const Vector s_vectors[] = {
    { "compressed+checksum", s_key,
      "AwNJfbYScl1sCcC6s7gQ8v3IkHTmjCDALWVEWdIm9GzRfmTjdvtSsaSWMxnz504ouuzQVKBLnnoInHi9tMEm+iVKnOxx0K5449u+"
      "cooMPT1a9ENuJoBdvvL0mutfbIGQDCU2x3j6Aw==",
      "<?xml version=\"1.0\"?>\n<Settings>\n <language>it_IT</language>\n <smtpHost>posta.citt\xc3\xa0.it</smtpHost>\n</Settings>\n",
      0x03 },
    { "checksum only", s_key, "AwIT7usnImFTIQ==", "hello", 0x02 },
    { "compressed+hash", s_key, "AwXQUJxUmh6qM0fhyxj+e20ke6EFBz8QTlNT4oDvx8RUGSLDsToTcQFVC5MD7iMke2Y8EK9/",
      "hash protected text", 0x05 },
    { "no protection", s_key, "AwBs1QHEzYw=", "plain", 0x00 },
    { "empty compressed", s_key, "AwMCN1H1lbrk", "", 0x03 },
    { "other key", 0x0123456789ABCDEFULL, "AwIQyWeBkr/5ikXjLd0=", "other key", 0x02 },
};

} // namespace

class TestSimpleCrypt : public QObject
{
    Q_OBJECT

private slots:
    void decodesFixedVectors_data()
    {
        QTest::addColumn<quint64>("key");
        QTest::addColumn<QString>("cypher");
        QTest::addColumn<QString>("plain");
        for (const Vector &v : s_vectors)
            QTest::newRow(v.name) << v.key << QString::fromLatin1(v.base64) << QString::fromUtf8(v.plain);
    }

    void decodesFixedVectors()
    {
        QFETCH(quint64, key);
        QFETCH(QString, cypher);
        QFETCH(QString, plain);
        SimpleCrypt crypt(key);
        QCOMPARE(crypt.decryptToString(cypher), plain);
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);
    }

    // Without compression the output is fully determined by the key and the
    // random byte, so it must equal the independently produced bytes.
    void encodesUncompressedVectorsExactly_data()
    {
        QTest::addColumn<quint64>("key");
        QTest::addColumn<int>("protection");
        QTest::addColumn<int>("randomByte");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("cypher");
        QTest::newRow("checksum") << s_key << int(SimpleCrypt::ProtectionChecksum) << 0x00 << "hello"
                                  << "AwIT7usnImFTIQ==";
        QTest::newRow("none") << s_key << int(SimpleCrypt::ProtectionNone) << 0x7F << "plain" << "AwBs1QHEzYw=";
        QTest::newRow("other key") << 0x0123456789ABCDEFULL << int(SimpleCrypt::ProtectionChecksum) << 0xFF
                                   << "other key" << "AwIQyWeBkr/5ikXjLd0=";
    }

    void encodesUncompressedVectorsExactly()
    {
        QFETCH(quint64, key);
        QFETCH(int, protection);
        QFETCH(int, randomByte);
        QFETCH(QString, plain);
        QFETCH(QString, cypher);
        SimpleCrypt crypt(key);
        crypt.setCompressionMode(SimpleCrypt::CompressionNever);
        crypt.setIntegrityProtectionMode(SimpleCrypt::IntegrityProtectionMode(protection));
        crypt.setRandomByteSource([randomByte] { return quint8(randomByte); });
        QCOMPARE(crypt.encryptToString(plain), cypher);
    }

    void roundTripEveryMode_data()
    {
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("protection");
        QTest::addColumn<QString>("plain");
        const QString longXml = QString("<Settings>\n") + QString(" <smtpHost>mail.example.com</smtpHost>\n").repeated(40)
                                + QString::fromUtf8("\xe2\x82\xac \xc3\xa0 \xf0\x9f\x96\xa8</Settings>\n");
        for (int c = 0; c < 3; ++c) {
            for (int p = 0; p < 3; ++p) {
                const QByteArray tag = QByteArray("c") + QByteArray::number(c) + "p" + QByteArray::number(p);
                QTest::newRow(tag + " long") << c << p << longXml;
                QTest::newRow(tag + " short") << c << p << QString("x");
                QTest::newRow(tag + " empty") << c << p << QString();
            }
        }
    }

    void roundTripEveryMode()
    {
        QFETCH(int, compression);
        QFETCH(int, protection);
        QFETCH(QString, plain);
        SimpleCrypt crypt(s_key);
        crypt.setCompressionMode(SimpleCrypt::CompressionMode(compression));
        crypt.setIntegrityProtectionMode(SimpleCrypt::IntegrityProtectionMode(protection));
        const QString cypher = crypt.encryptToString(plain);
        QVERIFY(!cypher.isEmpty());
        QVERIFY(!cypher.contains(QLatin1Char('\n')));
        SimpleCrypt reader(s_key);
        QCOMPARE(reader.decryptToString(cypher), plain);
        QCOMPARE(reader.lastError(), SimpleCrypt::ErrorNoError);
    }

    void flagsByteFollowsModes()
    {
        const QByteArray shortText = "ab";
        const QByteArray longText = QByteArray("<smtpPort>465</smtpPort>\n").repeated(50);

        SimpleCrypt crypt(s_key);
        QCOMPARE(crypt.encryptToByteArray(shortText).at(1), char(0x02)); // auto: not smaller, stored as is
        QCOMPARE(crypt.encryptToByteArray(longText).at(1), char(0x03));  // auto: compressed
        crypt.setCompressionMode(SimpleCrypt::CompressionAlways);
        const QByteArray always = crypt.encryptToByteArray(shortText);
        QCOMPARE(always.at(0), char(0x03));
        QCOMPARE(always.at(1), char(0x03));
        crypt.setIntegrityProtectionMode(SimpleCrypt::ProtectionHash);
        QCOMPARE(crypt.encryptToByteArray(shortText).at(1), char(0x05));
        QCOMPARE(crypt.encryptToByteArray(shortText).size(), 2 + 1 + 20 + qCompress(shortText, 9).size());
    }

    void randomByteChangesEveryBodyByte()
    {
        const QString text = "<Settings><language>en_US</language></Settings>";
        SimpleCrypt first(s_key);
        first.setRandomByteSource([] { return quint8(0x10); });
        SimpleCrypt second(s_key);
        second.setRandomByteSource([] { return quint8(0x11); });
        const QByteArray a = first.encryptToByteArray(text);
        const QByteArray b = second.encryptToByteArray(text);
        QCOMPARE(a.size(), b.size());
        QCOMPARE(a.left(2), b.left(2));
        for (int i = 2; i < a.size(); ++i)
            QVERIFY2(a.at(i) != b.at(i), qPrintable(QString("byte %1 equal").arg(i)));
        QCOMPARE(SimpleCrypt(s_key).decryptToString(a), text);
        QCOMPARE(SimpleCrypt(s_key).decryptToString(b), text);
    }

    void wrongKeyFailsChecksum()
    {
        SimpleCrypt reader(s_key ^ 0x0100000000000000ULL);
        QCOMPARE(reader.decryptToString(QString::fromLatin1(s_vectors[0].base64)), QString());
        QCOMPARE(reader.lastError(), SimpleCrypt::ErrorIntegrityFailed);
    }

    void damagedByteFailsChecksum()
    {
        SimpleCrypt crypt(s_key);
        crypt.setCompressionMode(SimpleCrypt::CompressionAlways);
        const QString text = "<Settings><smtpPassword>secret</smtpPassword></Settings>";
        const QByteArray good = crypt.encryptToByteArray(text);
        for (int i = 3; i < good.size(); ++i) {
            QByteArray bad = good;
            bad[i] = char(bad.at(i) ^ 0x01);
            SimpleCrypt reader(s_key);
            QCOMPARE(reader.decryptToByteArray(bad), QByteArray());
            QCOMPARE(reader.lastError(), SimpleCrypt::ErrorIntegrityFailed);
        }
    }

    void failureCases()
    {
        SimpleCrypt noKey;
        QTest::ignoreMessage(QtWarningMsg, "No key set.");
        QCOMPARE(noKey.encryptToString(QString("x")), QString());
        QCOMPARE(noKey.lastError(), SimpleCrypt::ErrorNoKeySet);
        QTest::ignoreMessage(QtWarningMsg, "No key set.");
        QCOMPARE(noKey.decryptToString(QString::fromLatin1(s_vectors[1].base64)), QString());
        QCOMPARE(noKey.lastError(), SimpleCrypt::ErrorNoKeySet);

        SimpleCrypt crypt(s_key);
        // Too short: no message, last error unchanged.
        QCOMPARE(crypt.decryptToString(QString()), QString());
        QCOMPARE(crypt.decryptToByteArray(QByteArray("\x03\x02", 2)), QByteArray());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);

        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
        QCOMPARE(crypt.decryptToString(QString::fromLatin1(QByteArray("\x02\x02hello").toBase64())), QString());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion);

        // Flags claim a checksum or a hash that is not there.
        QCOMPARE(crypt.decryptToByteArray(QByteArray("\x03\x02\x00", 3)), QByteArray());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed);
        QCOMPARE(crypt.decryptToByteArray(QByteArray("\x03\x04\x00\x01\x02", 5)), QByteArray());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed);
    }

    // A compressed payload is unpacked only up to the bound: a declared size
    // above it is refused before unpacking, and a declared size that lies
    // (small, while the data unpacks to megabytes) is caught when the
    // unpacking passes the bound. An uncompressed payload over the bound is
    // refused too; one within it comes back whole.
    void unpackingStopsAtTheBound_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<bool>("compressed");
        QTest::addColumn<qint64>("declared"); // -1: the true size
        QTest::addColumn<bool>("tooLarge");
        const QByteArray zeros(64 * 1024 * 1024, '\0');
        QTest::newRow("64 MiB declared truly") << zeros << true << qint64(-1) << true;
        QTest::newRow("64 MiB declared as 100 bytes") << zeros << true << qint64(100) << true;
        QTest::newRow("64 MiB declared as 0 bytes") << zeros << true << qint64(0) << true;
        QTest::newRow("100 bytes declared as 4 GB") << QByteArray(100, 'a') << true << qint64(0xFFFFFFFFu) << true;
        QTest::newRow("exactly the bound") << QByteArray(1024 * 1024, 'b') << true << qint64(-1) << false;
        QTest::newRow("bound plus one, lying") << QByteArray(1024 * 1024 + 1, 'b') << true << qint64(10) << true;
        QTest::newRow("uncompressed over the bound") << QByteArray(1024 * 1024 + 1, 'c') << false << qint64(-1)
                                                     << true;
        QTest::newRow("uncompressed within") << QByteArray(1000, 'c') << false << qint64(-1) << false;
    }

    void unpackingStopsAtTheBound()
    {
        QFETCH(QByteArray, plain);
        QFETCH(bool, compressed);
        QFETCH(qint64, declared);
        QFETCH(bool, tooLarge);
        // The payload is made by hand (qCompress form, its size header
        // rewritten), stored uncompressed with a checksum, and then flagged
        // as compressed: the flags byte is neither chained nor checked.
        QByteArray payload = compressed ? qCompress(plain, 9) : plain;
        if (compressed && declared >= 0) {
            payload[0] = char((declared >> 24) & 0xFF);
            payload[1] = char((declared >> 16) & 0xFF);
            payload[2] = char((declared >> 8) & 0xFF);
            payload[3] = char(declared & 0xFF);
        }
        SimpleCrypt writer(s_key);
        writer.setCompressionMode(SimpleCrypt::CompressionNever);
        QByteArray cypher = writer.encryptToByteArray(payload);
        if (compressed)
            cypher[1] = char(cypher.at(1) | SimpleCrypt::CryptoFlagCompression);

        SimpleCrypt reader(s_key);
        reader.setMaxPlainSize(1024 * 1024);
        const QByteArray out = reader.decryptToByteArray(cypher);
        if (tooLarge) {
            QCOMPARE(out, QByteArray());
            QCOMPARE(reader.lastError(), SimpleCrypt::ErrorTooLarge);
        } else {
            QCOMPARE(out, plain);
            QCOMPARE(reader.lastError(), SimpleCrypt::ErrorNoError);
        }
        // Without a bound the same text unpacks (the 4 GB claim aside,
        // which no data backs: damaged, empty).
        SimpleCrypt unbounded(s_key);
        if (declared != qint64(0xFFFFFFFFu))
            QCOMPARE(unbounded.decryptToByteArray(cypher), plain);
    }

    // Damaged compressed data: empty, as before (no error of size).
    void damagedCompressedPayloadIsEmpty()
    {
        QByteArray payload = qCompress(QByteArray(5000, 'x'), 9);
        payload.chop(payload.size() / 2);
        SimpleCrypt writer(s_key);
        writer.setCompressionMode(SimpleCrypt::CompressionNever);
        QByteArray cypher = writer.encryptToByteArray(payload);
        cypher[1] = char(cypher.at(1) | SimpleCrypt::CryptoFlagCompression);
        SimpleCrypt reader(s_key);
        reader.setMaxPlainSize(1024 * 1024);
        QCOMPARE(reader.decryptToByteArray(cypher), QByteArray());
        QCOMPARE(reader.lastError(), SimpleCrypt::ErrorNoError);
    }

    void base64WithLineBreaksStillDecodes()
    {
        QString broken = QString::fromLatin1(s_vectors[0].base64);
        for (int i = 60; i < broken.size(); i += 61)
            broken.insert(i, QLatin1Char('\n'));
        broken.append(QStringLiteral("\r\n  "));
        QCOMPARE(SimpleCrypt(s_key).decryptToString(broken), QString::fromUtf8(s_vectors[0].plain));
    }

    void keyBytesLeastSignificantFirst()
    {
        // With protection and compression off and random byte 0 the first
        // body byte is the key's least significant byte.
        SimpleCrypt crypt(s_key);
        crypt.setCompressionMode(SimpleCrypt::CompressionNever);
        crypt.setIntegrityProtectionMode(SimpleCrypt::ProtectionNone);
        crypt.setRandomByteSource([] { return quint8(0); });
        const QByteArray out = crypt.encryptToByteArray(QByteArray(1, '\0'));
        QCOMPARE(out.size(), 4);
        QCOMPARE(quint8(out.at(2)), quint8(0x13));
        QCOMPARE(quint8(out.at(3)), quint8(0x13 ^ 0xC9));
    }
};

QTEST_GUILESS_MAIN(TestSimpleCrypt)
#include "tst_SimpleCrypt.moc"

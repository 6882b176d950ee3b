// Whether the bytes of an image file are the whole image: real JPEG, PNG and
// TIFF files written by Qt, cut and spoilt in the ways a slow copy, a full
// disk or a damaged disk leaves them; and a file's identity on disk.

#include "DurableFile.h"
#include "FileIdentity.h"
#include "ImageFileCheck.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>


namespace {

// Paints a 320x200 image (a blue field with a red block) and returns it encoded in the given
// format, in memory. Setting progressive asks the writer for a progressive scan. If a format
// cannot be written the result may be empty, which the data slot checks for jpeg, png and tiff.
QByteArray encoded(const char *format, bool progressive = false)
{
    QImage image(320, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(30, 90, 200));
    painter.fillRect(40, 30, 120, 90, QColor(220, 40, 30));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (progressive)
        writer.setProgressiveScanWrite(true);
    writer.write(image);
    return bytes;
}

} // namespace

class TestImageFileCheck : public QObject
{
    Q_OBJECT

private slots:
    void verdicts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("verdict");
        const QByteArray jpeg = encoded("jpeg");
        const QByteArray progressive = encoded("jpeg", true);
        const QByteArray png = encoded("png");
        const QByteArray tiff = encoded("tiff");
        // Stops the table early if a format produced no bytes, since empty input would be judged
        // Empty and not what each row names.
        QVERIFY(!jpeg.isEmpty() && !png.isEmpty() && !tiff.isEmpty());

        QTest::newRow("jpeg whole") << jpeg << int(ImageFileCheck::Complete);
        QTest::newRow("progressive jpeg whole") << progressive << int(ImageFileCheck::Complete);
        // Bytes after the image's end do not spoil it: the verdict depends on the image reaching
        // its end, not on where the file stops.
        QTest::newRow("jpeg with a trailer after its end")
            << jpeg + QByteArray(5000, '\x11') << int(ImageFileCheck::Complete);
        QTest::newRow("jpeg cut in its header") << jpeg.left(100) << int(ImageFileCheck::Incomplete);
        QTest::newRow("jpeg cut in its scan") << jpeg.left(jpeg.size() * 2 / 3) << int(ImageFileCheck::Incomplete);
        // One missing byte is enough to turn Complete into Incomplete.
        QTest::newRow("jpeg without its last byte") << jpeg.left(jpeg.size() - 1) << int(ImageFileCheck::Incomplete);
        QTest::newRow("progressive jpeg cut") << progressive.left(progressive.size() / 2)
                                              << int(ImageFileCheck::Incomplete);
        // Damaged means the structure itself is wrong. Incomplete means valid bytes that simply
        // stop.
        QByteArray spoilt = jpeg;
        spoilt[2 + 4 + 14] = 'x'; // the byte after the first segment is no marker
        QTest::newRow("jpeg with a broken header") << spoilt << int(ImageFileCheck::Damaged);
        QTest::newRow("png whole") << png << int(ImageFileCheck::Complete);
        QTest::newRow("png cut") << png.left(png.size() - 6) << int(ImageFileCheck::Incomplete);
        QByteArray badChunk = png;
        // Overwriting a byte near the start of the PNG data makes a chunk invalid rather than
        // short, so the file counts as Damaged.
        badChunk[12] = '#';
        QTest::newRow("png with a broken chunk") << badChunk << int(ImageFileCheck::Damaged);
        QTest::newRow("tiff whole") << tiff << int(ImageFileCheck::Complete);
        QTest::newRow("tiff cut") << tiff.left(tiff.size() / 2) << int(ImageFileCheck::Incomplete);
        // No bytes at all give Empty. Bytes of no known image format give Undecided, not Damaged.
        QTest::newRow("empty") << QByteArray() << int(ImageFileCheck::Empty);
        QTest::newRow("text") << QByteArray("just words\n") << int(ImageFileCheck::Undecided);
    }

    void verdicts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, verdict);
        // The verdict is compared as an int, matching how the table stores it.
        QCOMPARE(int(ImageFileCheck::Check(bytes)), verdict);
    }

    void identityFollowsTheFileNotTheName()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.jpg"));
        // There is no file yet, so an identity taken from the missing path is invalid.
        QVERIFY(!FileIdentity::Of(path).IsValid());
        QVERIFY(DurableFile::WriteAtomically(path, encoded("jpeg")));
        const FileIdentity first = FileIdentity::Of(path);
        QVERIFY(first.IsValid());
        QCOMPARE(FileIdentity::Of(path), first);
        // An identity survives a round trip through its string form. A string with a non-number in
        // one field does not parse.
        QCOMPARE(FileIdentity::FromString(first.ToString()), first);
        QVERIFY(!FileIdentity::FromString(QStringLiteral("1:2:x:4")).IsValid());
        // Same bytes under the same name, but another file.
        QVERIFY(DurableFile::WriteAtomically(path, encoded("jpeg")));
        // WriteAtomically puts a new file in place under the name, so the identity changes even
        // though the bytes and the name are the same.
        QVERIFY(FileIdentity::Of(path) != first);
        // A folder has no valid file identity.
        QVERIFY(!FileIdentity::Of(dir.path()).IsValid());
    }

    void aRenameReplacesAFileOnlyWhenAsked()
    {
        QTemporaryDir dir;
        const QString from = dir.filePath(QStringLiteral(".partial"));
        const QString to = dir.filePath(QStringLiteral("done.jpg"));
        QVERIFY(DurableFile::WriteAtomically(from, "new"));
        QVERIFY(DurableFile::WriteAtomically(to, "old"));
        // Without ReplaceExisting, the rename fails when the destination exists, and the old
        // contents stay.
        QVERIFY(!DurableFile::CommitRename(from, to));
        QFile kept(to);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
        QVERIFY(DurableFile::CommitRename(from, to, DurableFile::ReplaceExisting));
        // With ReplaceExisting, the source name is gone and the destination holds the new bytes.
        QVERIFY(!QFile::exists(from));
        QFile replaced(to);
        QVERIFY(replaced.open(QIODevice::ReadOnly));
        QCOMPARE(replaced.readAll(), QByteArray("new"));
    }
};

QTEST_MAIN(TestImageFileCheck)
#include "tst_imagefilecheck.moc"

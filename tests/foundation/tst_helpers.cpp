/*
 * Tests three helpers: the date format chosen for a language code, the language and region lists
 * parsed from text files in the repository folder, and the message box wrappers of
 * QMessageBoxHelper. initTestCase creates the repository once in a temporary folder. The list
 * tests then rewrite its languages.txt and regions.txt before each read. Message boxes are tested
 * two ways: through a responder that records each request and answers without showing anything,
 * and as real modal boxes closed by a key press queued before the blocking call. The responder has
 * to be cleared before the real boxes run, and QTest runs slots in declaration order.
 */
#include "DateHelper.h"
#include "LanguageHelper.h"
#include "QMessageBoxHelper.h"
#include "Repository.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

// Declared so the expected code/name pairs can be a table column.
Q_DECLARE_METATYPE(QList<QStringList>)

namespace {
// Returns void so that QVERIFY, which returns from the enclosing function on failure, can be used
// inside it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Flattens each entry to a {code, name} pair, so a whole list can be checked against table data in
// one QCOMPARE.
QList<QStringList> asPairs(const QList<Language> &list)
{
    QList<QStringList> out;
    for (const Language &l : list)
        out << QStringList{l.Code(), l.Name()};
    return out;
}

QList<QStringList> asPairs(const QList<Region> &list)
{
    QList<QStringList> out;
    for (const Region &r : list)
        out << QStringList{r.Code(), r.Name()};
    return out;
}

// Presses a key on the message box once it is shown.
void pressOnNextBox(int key)
{
    // A zero-delay timer fires once the event loop spins. That happens inside the box's own modal
    // loop, after the Show call has started.
    QTimer::singleShot(0, [key] {
        QWidget *box = QApplication::activeModalWidget();
        // The box may not be active yet on the first pass. In that case the function re-arms
        // itself and tries again on a later turn of the loop, with no limit on retries.
        if (!box) {
            pressOnNextBox(key);
            return;
        }
        // The key goes to the box itself, which applies it to its default or escape button.
        QTest::keyClick(box, static_cast<Qt::Key>(key));
    });
}
} // namespace

class TestHelpers : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the repository folder and its list files persist across
    // all slots.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The list tests write languages.txt and regions.txt straight into this folder and expect
        // LanguageHelper to read them from there.
        Repository::Create(m_dir.path());
    }

    void dateFormats_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("format");
        // Only the exact code it_IT gets day-first dates. The bare code it, German and an empty
        // code all fall back to MM/dd/yyyy.
        QTest::newRow("Italian") << "it_IT" << "dd/MM/yyyy";
        QTest::newRow("English") << "en_US" << "MM/dd/yyyy";
        QTest::newRow("German") << "de_DE" << "MM/dd/yyyy";
        QTest::newRow("Italian, other form") << "it" << "MM/dd/yyyy";
        QTest::newRow("empty") << "" << "MM/dd/yyyy";
    }
    void dateFormats()
    {
        QFETCH(QString, code);
        QFETCH(QString, format);
        QCOMPARE(DateHelper::GetFormatFromLanguage(code), format);
    }

    void languageLists_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<QStringList>>("expected");
        const QList<QStringList> two{{"it_IT", "Italiano"}, {"en_US", "English"}};
        // Each row is written to both files, so the language and region lists must parse to the
        // same pairs.
        QTest::newRow("two lines in order") << QByteArray("it_IT;Italiano\nen_US;English\n") << two;
        QTest::newRow("CRLF line ends") << QByteArray("it_IT;Italiano\r\nen_US;English\r\n") << two;
        // A lone CR also ends a line, and the last line needs no line end.
        QTest::newRow("lone CR line ends") << QByteArray("it_IT;Italiano\ren_US;English") << two;
        // Empty fields on either side of the semicolon are still kept as entries.
        QTest::newRow("empty name and empty code")
            << QByteArray("en_US;\n;English\n") << QList<QStringList>{{"en_US", ""}, {"", "English"}};
        // Lines with no semicolon, lines with two, and blank lines (including a bare CRLF) are
        // dropped. Only the well-formed de_DE line survives.
        QTest::newRow("malformed and blank lines skipped")
            << QByteArray("en_US\n\nen_US;English;US\n\r\nde_DE;Deutsch\n") << QList<QStringList>{{"de_DE", "Deutsch"}};
        // Spaces around the code and the name are kept as they are, and the name bytes are decoded
        // as UTF-8.
        QTest::newRow("nothing trimmed, UTF-8")
            << QByteArray(" ru_RU ; \xd0\xa0\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9 ")
            << QList<QStringList>{{" ru_RU ", QString::fromUtf8(" \xd0\xa0\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9 ")}};
    }
    void languageLists()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<QStringList>, expected);
        writeFile(m_dir.filePath("languages.txt"), content);
        writeFile(m_dir.filePath("regions.txt"), content);
        QCOMPARE(asPairs(LanguageHelper::GetAvailableLanguages()), expected);
        QCOMPARE(asPairs(LanguageHelper::GetAvailableRegions()), expected);
    }

    void missingListGivesEmptyList()
    {
        writeFile(m_dir.filePath("regions.txt"), "US;United States\n");
        // Each list file is read on its own: a missing languages.txt gives an empty list while
        // regions.txt is still parsed.
        QFile::remove(m_dir.filePath("languages.txt"));
        QVERIFY(LanguageHelper::GetAvailableLanguages().isEmpty());
        QCOMPARE(asPairs(LanguageHelper::GetAvailableRegions()), (QList<QStringList>{{"US", "United States"}}));
    }

    void shippedLists()
    {
        // The folder is fixed at build time, so this checks the files that ship with the source
        // and not test data.
        const QString resources = QStringLiteral(ZOV_SOURCE_RESOURCES_DIR);
        // Counting the raw file's non-empty lines against ReadList's entries shows that no shipped
        // line is dropped as malformed.
        const QStringList languageLines = QString::fromUtf8(
            [&] { QFile f(resources + "/languages.txt"); return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(); }())
            .split('\n', Qt::SkipEmptyParts);
        const auto languages = LanguageHelper::ReadList(resources + "/languages.txt");
        QCOMPARE(languages.size(), languageLines.size()); // every line is an entry
        QStringList codes;
        for (const auto &l : languages)
            codes << l.first;
        // One language per locale of the e-mail templates and translations.
        QStringList expected{"cs_CZ", "de_DE", "en_US", "es_ES", "fi_FI", "fr_FR",
                             "it_IT", "pl_PL", "pt_PT", "ro_RO", "ru_RU", "sk_SK"};
        // Sorted so that the order of the file is not part of the check.
        codes.sort();
        QCOMPARE(codes, expected);

        const auto regions = LanguageHelper::ReadList(resources + "/regions.txt");
        QStringList regionCodes;
        for (const auto &r : regions)
            regionCodes << r.first;
        QVERIFY(regionCodes.contains("US"));
        QVERIFY(regionCodes.contains("Asia"));
        QVERIFY(!regionCodes.contains("unset"));
    }

    void recordedMessageBoxes()
    {
        QList<QMessageBoxHelper::Request> log;
        // While a responder is set, each Show call hands its request to the responder and returns
        // its answer instead of opening a box.
        QMessageBoxHelper::SetResponder(QMessageBoxHelper::Recorder(&log));
        // Given no button, the recorder answers each kind with a fixed one: Yes for yes/no, Ok for
        // an alert, Save for save/discard.
        QCOMPARE(QMessageBoxHelper::ShowYesNoDialog("Delete?", "It cannot be undone."), int(QMessageBox::Yes));
        QCOMPARE(QMessageBoxHelper::ShowSimpleAlert("Done"), int(QMessageBox::Ok));
        QCOMPARE(QMessageBoxHelper::ShowSaveDiscardDialog("Save changes?"), int(QMessageBox::Save));
        QMessageBoxHelper::SetResponder(QMessageBoxHelper::Recorder(&log, QMessageBox::Discard));
        QCOMPARE(QMessageBoxHelper::ShowSaveDiscardDialog("Again?", "info"), int(QMessageBox::Discard));
        // Clearing the responder brings back real boxes for realMessageBoxes, which runs next.
        QMessageBoxHelper::SetResponder(nullptr);

        // Four calls give four requests, because the second recorder appends to the same log.
        QCOMPARE(log.size(), 4);
        QCOMPARE(log[0].kind, QMessageBoxHelper::Kind::YesNo);
        QCOMPARE(log[0].text, QString("Delete?"));
        QCOMPARE(log[0].informativeText, QString("It cannot be undone."));
        QCOMPARE(log[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(log[1].kind, QMessageBoxHelper::Kind::SimpleAlert);
        // An alert given no informative text records an empty one.
        QCOMPARE(log[1].informativeText, QString());
        QCOMPARE(log[2].buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(log[3].text, QString("Again?"));
    }

    void realMessageBoxes_data()
    {
        // The kind is stored as an int so the table needs no metatype for the enum. The expected
        // result is the raw int the Show call returns.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("yes/no, Return") << int(QMessageBoxHelper::Kind::YesNo) << int(Qt::Key_Return) << 0x4000;
        QTest::newRow("yes/no, Escape") << int(QMessageBoxHelper::Kind::YesNo) << int(Qt::Key_Escape) << 0x10000;
        QTest::newRow("alert, Return") << int(QMessageBoxHelper::Kind::SimpleAlert) << int(Qt::Key_Return) << 0x400;
        QTest::newRow("alert, Escape") << int(QMessageBoxHelper::Kind::SimpleAlert) << int(Qt::Key_Escape) << 0x400;
        QTest::newRow("save, Return") << int(QMessageBoxHelper::Kind::SaveDiscard) << int(Qt::Key_Return) << 0x800;
        QTest::newRow("save, Escape") << int(QMessageBoxHelper::Kind::SaveDiscard) << int(Qt::Key_Escape) << 0x400000;
    }
    void realMessageBoxes()
    {
        QFETCH(int, kind);
        QFETCH(int, key);
        QFETCH(int, expected);
        // Armed before the call, because each Show call blocks in the box's modal loop until a
        // button is chosen.
        pressOnNextBox(key);
        // The value -1 remains only if no case matched, and then the comparison fails.
        int result = -1;
        switch (static_cast<QMessageBoxHelper::Kind>(kind)) {
        case QMessageBoxHelper::Kind::SimpleAlert: result = QMessageBoxHelper::ShowSimpleAlert("text"); break;
        case QMessageBoxHelper::Kind::YesNo: result = QMessageBoxHelper::ShowYesNoDialog("text", "more"); break;
        case QMessageBoxHelper::Kind::SaveDiscard: result = QMessageBoxHelper::ShowSaveDiscardDialog("text", "more"); break;
        }
        QCOMPARE(result, expected);
    }

    void boxLayout()
    {
        // CreateBox builds the box without showing it, so its setup can be read back directly.
        QMessageBoxHelper::Request request;
        request.text = "Main text";
        request.buttons = QMessageBox::Yes | QMessageBox::No;
        request.defaultButton = QMessageBox::Yes;
        request.escapeButton = QMessageBox::No;
        // The scoped pointer deletes the box, since no parent owns it.
        QScopedPointer<QMessageBox> box(QMessageBoxHelper::CreateBox(request));
        QCOMPARE(box->text(), QString("Main text"));
        QCOMPARE(box->informativeText(), QString());
        QCOMPARE(box->windowTitle(), QString());
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->parentWidget(), nullptr);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        // defaultButton returns a QPushButton, so it is cast before comparing with the
        // QAbstractButton that button() returns.
        QCOMPARE(static_cast<QAbstractButton *>(box->defaultButton()), box->button(QMessageBox::Yes));
    }
};

// QTEST_MAIN provides the application object that real message boxes need.
QTEST_MAIN(TestHelpers)
#include "tst_helpers.moc"

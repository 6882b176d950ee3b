// The compiled-in mail templates: one variant per locale, chosen by the
// default locale the way the notifications read them.
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

class TestEmailTemplates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void variantPerLocale_data();
    void variantPerLocale();
    void noVariantForOtherLocales_data();
    void noVariantForOtherLocales();

private:
    static QString read(const QString& path);
};

void TestEmailTemplates::initTestCase()
{
    Q_INIT_RESOURCE(email);
}

QString TestEmailTemplates::read(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

void TestEmailTemplates::variantPerLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("blockHeading");
    QTest::addColumn<QString>("paperLow");
    QTest::addColumn<QString>("testTitle");

    QTest::newRow("cs_CZ") << "cs_CZ" << "Data tiskárny" << "Papír tiskárny je nízký" << "ZOV Lumo - Testujte e-mail";
    QTest::newRow("de_DE") << "de_DE" << "Druckerdaten" << "Druckerpapier wird knapp" << "ZOV Lumo - Test Mail";
    QTest::newRow("en_US") << "en_US" << "Printer data" << "Printer paper is running low" << "ZOV Lumo - Test Mail";
    QTest::newRow("es_ES") << "es_ES" << "Datos de la impresora" << "El papel de la impresora se está agotando"
                           << "ZOV Lumo - Email de prueba";
    QTest::newRow("fi_FI") << "fi_FI" << "Tulostimen tiedot" << "Tulostuspaperi on vähissä"
                           << "ZOV Lumo - Testaa Sähköposti";
    QTest::newRow("fr_FR") << "fr_FR" << "Données de l'imprimante" << "Le papier de l'imprimante est faible"
                           << "ZOV Lumo - Testez le courrier électronique";
    QTest::newRow("it_IT") << "it_IT" << "Dati della stampante" << "La carta delle stampante sta per finire"
                           << "ZOV Lumo - Test Mail";
    QTest::newRow("pl_PL") << "pl_PL" << "Dane drukarki" << "Papier drukarki jest niski" << "ZOV Lumo - Przetestuj email";
    QTest::newRow("pt_PT") << "pt_PT" << "Dados da impressora" << "O papel da impressora está em baixa"
                           << "ZOV Lumo - Email de teste";
    QTest::newRow("ro_RO") << "ro_RO" << "Datele imprimantei" << "Hârtia imprimantei este descărcată"
                           << "ZOV Lumo - Testați e-mailul";
    QTest::newRow("ru_RU") << "ru_RU" << "Данные принтера" << "Бумага принтера работает низко"
                           << "ZOV Lumo - Тестовое письмо";
    QTest::newRow("sk_SK") << "sk_SK" << "Údaje tlačiarne" << "Papier tlačiarne je na nízkej úrovni"
                           << "ZOV Lumo - Testovať poštu";
}

void TestEmailTemplates::variantPerLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, blockHeading);
    QFETCH(QString, paperLow);
    QFETCH(QString, testTitle);

    QLocale::setDefault(QLocale(locale));
    const QStringList placeholders = {QStringLiteral("[PrinterName]"), QStringLiteral("[SerialNumber]"),
                                      QStringLiteral("[Status]"), QStringLiteral("[SheetsRemaining]"),
                                      QStringLiteral("[MediaType]")};
    const QRegularExpression paragraph(QStringLiteral("<p>[^<]+: (\\[[A-Za-z]+\\])</p>"));

    const QStringList names = {QStringLiteral("alertPaperWarning"), QStringLiteral("alertPaperError"),
                               QStringLiteral("testMail"), QStringLiteral("printerInfo")};
    for (const QString& name : names) {
        const QString html = read(QStringLiteral(":/emails/%1.html").arg(name));
        QVERIFY2(!html.isEmpty(), qPrintable(name));
        QVERIFY(!html.contains(QChar::ReplacementCharacter));
        QVERIFY2(html.contains(QStringLiteral("<h3>") + blockHeading.toHtmlEscaped() + QStringLiteral("</h3>"))
                     || html.contains(QStringLiteral("<h3>") + blockHeading + QStringLiteral("</h3>")),
                 qPrintable(name));

        QStringList found;
        auto it = paragraph.globalMatch(html);
        while (it.hasNext())
            found << it.next().captured(1);
        const bool italianError = locale == QLatin1String("it_IT") && name == QLatin1String("alertPaperError");
        if (italianError)
            QCOMPARE(found, QStringList{QStringLiteral("[SerialNumber]")});
        else
            QCOMPARE(found, placeholders);

        const int h1 = int(html.count(QStringLiteral("<h1>")));
        const int h2 = int(html.count(QStringLiteral("<h2>")));
        if (name == QLatin1String("printerInfo")) {
            QCOMPARE(h1 + h2, 0);
        } else if (name == QLatin1String("testMail")) {
            QCOMPARE(h1, 1);
            QCOMPARE(h2, 0);
            QVERIFY(html.contains(QStringLiteral("<h1>") + testTitle.toHtmlEscaped() + QStringLiteral("</h1>"))
                    || html.contains(QStringLiteral("<h1>") + testTitle + QStringLiteral("</h1>")));
        } else {
            QCOMPARE(h1, 1);
            QCOMPARE(h2, italianError ? 2 : 1);
        }
        if (name == QLatin1String("alertPaperWarning"))
            QVERIFY(html.contains(QStringLiteral("<h2>") + paperLow.toHtmlEscaped() + QStringLiteral("</h2>"))
                    || html.contains(QStringLiteral("<h2>") + paperLow + QStringLiteral("</h2>")));
    }
}

void TestEmailTemplates::noVariantForOtherLocales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("Portuguese of Brazil") << "pt_BR";
    QTest::newRow("English of Britain") << "en_GB";
    QTest::newRow("C") << "C";
    QTest::newRow("Japanese") << "ja_JP";
}

void TestEmailTemplates::noVariantForOtherLocales()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    QVERIFY(read(QStringLiteral(":/emails/alertPaperWarning.html")).isEmpty());
    QVERIFY(read(QStringLiteral(":/emails/testMail.html")).isEmpty());
}

QTEST_GUILESS_MAIN(TestEmailTemplates)
#include "tst_app_emailtemplates.moc"

#include "ColorRGBSetting.h"
#include "XmlConverter.h"

#include <QElapsedTimer>
#include <QRect>
#include <QTime>
#include <QtTest>

#ifdef ZOV_BENCH
#include "BenchFigure.h"
#endif

// An object with one property of every type the converter knows.
class Sample : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("XmlName", "Sample")
    Q_PROPERTY(int count READ Count WRITE SetCount)
    Q_PROPERTY(Finish finish READ GetFinish WRITE SetFinish)
    Q_PROPERTY(bool flag READ IsFlag WRITE SetFlag)
    Q_PROPERTY(QString text READ Text WRITE SetText)
    Q_PROPERTY(QStringList items READ Items WRITE SetItems)
    Q_PROPERTY(QTime when READ When WRITE SetWhen)
    Q_PROPERTY(ColorRGBSetting color READ Color WRITE SetColor)
    Q_PROPERTY(QRect hole READ Hole WRITE SetHole)
    Q_PROPERTY(double ratio READ Ratio WRITE SetRatio)

public:
    enum Finish { Glossy = 0, Matte = 1, Pattern = 101 };
    Q_ENUM(Finish)

    int Count() const { return m_count; }
    void SetCount(const int &v) { m_count = v; }
    Finish GetFinish() const { return m_finish; }
    void SetFinish(const Finish &v) { m_finish = v; }
    bool IsFlag() const { return m_flag; }
    void SetFlag(const bool &v) { m_flag = v; }
    QString Text() const { return m_text; }
    void SetText(const QString &v) { m_text = v; }
    QStringList Items() const { return m_items; }
    void SetItems(const QStringList &v) { m_items = v; }
    QTime When() const { return m_when; }
    void SetWhen(const QTime &v) { m_when = v; }
    ColorRGBSetting Color() const { return m_color; }
    void SetColor(const ColorRGBSetting &v) { m_color = v; }
    QRect Hole() const { return m_hole; }
    void SetHole(const QRect &v) { m_hole = v; }
    double Ratio() const { return m_ratio; }
    void SetRatio(const double &v) { m_ratio = v; }

    int m_count = 7;
    Finish m_finish = Matte;
    bool m_flag = true;
    QString m_text = "start";
    QStringList m_items{ "x" };
    QTime m_when{ 1, 2, 3 };
    ColorRGBSetting m_color{ 9, 9, 9 };
    QRect m_hole{ 1, 1, 1, 1 };
    double m_ratio = 2.5;
};

// Without class information the root carries the class name; properties of
// the base class are not written.
class Derived : public Sample
{
    Q_OBJECT
    Q_PROPERTY(int extra READ Extra WRITE SetExtra)
public:
    int Extra() const { return m_extra; }
    void SetExtra(const int &v) { m_extra = v; }
    int m_extra = 3;
};

class TestXmlConverter : public QObject
{
    Q_OBJECT

private:
    static QString wrap(const QString &inner) { return "<Sample>\n" + inner + "\n</Sample>\n"; }

    // The largest settings text that is read: 1 MiB, every element of the
    // shape the writer makes.
    static QString largestAcceptedText()
    {
        Sample written;
        written.m_text = QString(850 * 1024, QLatin1Char('x'));
        QString xml = XmlConverter::ObjectToXml(written, true);
        xml.insert(xml.indexOf("<count>"), QString(" <other a=\"1\" b=\"2\">%1</other>\n").arg(QString(300, 'y')).repeated(480));
        return xml;
    }

private slots:
    void writesEveryTypeInDeclarationOrder()
    {
        Sample s;
        s.m_count = -12;
        s.m_finish = Sample::Pattern;
        s.m_flag = false;
        s.m_text = "a < b & \"c\"";
        s.m_items = QStringList{ "a", "b" };
        s.m_when = QTime(0, 0, 0, 999);
        s.m_color = ColorRGBSetting(1, 0.5, 0.1);
        s.m_hole = QRect(10, 20, 50, 40);
        s.m_ratio = 0.25;

        const QString xml = XmlConverter::ObjectToXml(s, true);
        const QStringList lines = xml.split('\n');
        QCOMPARE(lines.value(0), QString("<?xml version=\"1.0\"?>"));
        QCOMPARE(lines.value(1), QString("<Sample>"));
        QCOMPARE(lines.value(2), QString(" <count>-12</count>"));
        QCOMPARE(lines.value(3), QString(" <finish>101</finish>"));
        QCOMPARE(lines.value(4), QString(" <flag>false</flag>"));
        QCOMPARE(lines.value(5), QString(" <text>a &lt; b &amp; \"c\"</text>"));
        QCOMPARE(lines.value(6), QString(" <items>a;b</items>"));
        QCOMPARE(lines.value(7), QString(" <when>00:00:00</when>"));
        QVERIFY(lines.value(8).startsWith(" <color ") && lines.value(8).endsWith("/>"));
        QVERIFY(lines.value(8).contains("r=\"1\"") && lines.value(8).contains("g=\"0.5\"")
                && lines.value(8).contains("b=\"0.1\""));
        QVERIFY(lines.value(9).startsWith(" <hole ") && lines.value(9).endsWith("/>"));
        for (const char *attr : { "x=\"10\"", "y=\"20\"", "width=\"50\"", "height=\"40\"" })
            QVERIFY2(lines.value(9).contains(attr), attr);
        QCOMPARE(lines.value(10), QString(" <ratio>0.25</ratio>"));
        QCOMPARE(lines.value(11), QString("</Sample>"));
        QCOMPARE(lines.value(12), QString());
        QCOMPARE(lines.size(), 13);
        QVERIFY(!xml.contains("objectName"));
    }

    void emptyValuesAndNoDeclaration()
    {
        Sample s;
        s.m_text.clear();
        s.m_items.clear();
        const QString xml = XmlConverter::ObjectToXml(s, false);
        QVERIFY(xml.startsWith("<Sample>\n"));
        QVERIFY(xml.contains("\n <text></text>\n"));
        QVERIFY(xml.contains("\n <items></items>\n"));
    }

    void roundTripsEveryType()
    {
        Sample s;
        s.m_count = 123456;
        s.m_finish = Sample::Pattern;
        s.m_flag = false;
        s.m_text = "  keep blanks around  ";
        s.m_items = QStringList{ "a", "", "c d" };
        s.m_when = QTime(23, 59, 58);
        s.m_color = ColorRGBSetting(1.0 / 3.0, -0.75, 12.125);
        s.m_hole = QRect(-3, 4, 0, 17);
        s.m_ratio = 1e-7;

        Sample back;
        QVERIFY(XmlConverter::XmlToObject(XmlConverter::ObjectToXml(s, true), &back));
        QCOMPARE(back.m_count, s.m_count);
        QCOMPARE(back.m_finish, s.m_finish);
        QCOMPARE(back.m_flag, s.m_flag);
        QCOMPARE(back.m_text, s.m_text);
        QCOMPARE(back.m_items, s.m_items);
        QCOMPARE(back.m_when, s.m_when);
        QCOMPARE(back.m_color.r, s.m_color.r);
        QCOMPARE(back.m_color.g, s.m_color.g);
        QCOMPARE(back.m_color.b, s.m_color.b);
        QCOMPARE(back.m_hole, s.m_hole);
        QCOMPARE(back.m_ratio, s.m_ratio);
    }

    void stringLists_data()
    {
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("read");
        QTest::newRow("empty") << QStringList() << QStringList();
        QTest::newRow("two") << QStringList{ "a", "b" } << QStringList{ "a", "b" };
        QTest::newRow("item with separator") << QStringList{ "a;b" } << QStringList{ "a", "b" };
        QTest::newRow("one address") << QStringList{ "ops@example.com" } << QStringList{ "ops@example.com" };
    }

    void stringLists()
    {
        QFETCH(QStringList, written);
        QFETCH(QStringList, read);
        Sample s;
        s.m_items = written;
        Sample back;
        QVERIFY(XmlConverter::XmlToObject(XmlConverter::ObjectToXml(s, false), &back));
        QCOMPARE(back.m_items, read);
    }

    void readsValueText_data()
    {
        QTest::addColumn<QString>("inner");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("finish");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("when");
        QTest::newRow("int not a number keeps value") << "<count>12abc</count>" << 7 << 1 << true << "start" << QTime(1, 2, 3);
        QTest::newRow("int") << "<count> 42 </count>" << 42 << 1 << true << "start" << QTime(1, 2, 3);
        QTest::newRow("enum as word gives 0") << "<finish>OVERCOAT_FINISH_MATTE1</finish>" << 7 << 0 << true << "start"
                                              << QTime(1, 2, 3);
        QTest::newRow("enum number") << "<finish>101</finish>" << 7 << 101 << true << "start" << QTime(1, 2, 3);
        QTest::newRow("bool FALSE") << "<flag>FALSE</flag>" << 7 << 1 << false << "start" << QTime(1, 2, 3);
        QTest::newRow("bool 0") << "<flag>0</flag>" << 7 << 1 << false << "start" << QTime(1, 2, 3);
        QTest::newRow("bool empty") << "<flag></flag>" << 7 << 1 << false << "start" << QTime(1, 2, 3);
        QTest::newRow("bool other") << "<flag>yes</flag>" << 7 << 1 << true << "start" << QTime(1, 2, 3);
        QTest::newRow("blank-only string") << "<text>   </text>" << 7 << 1 << true << "" << QTime(1, 2, 3);
        QTest::newRow("blank between escapes") << "<text>&amp; &lt;</text>" << 7 << 1 << true << "& <" << QTime(1, 2, 3);
        QTest::newRow("time with ms") << "<when>10:11:12.500</when>" << 7 << 1 << true << "start"
                                      << QTime(10, 11, 12, 500);
        QTest::newRow("time invalid keeps value") << "<when>25:99</when>" << 7 << 1 << true << "start"
                                                  << QTime(1, 2, 3);
        QTest::newRow("first occurrence wins") << "<count>5</count><other>x</other><count>6</count>" << 5 << 1 << true
                                               << "start" << QTime(1, 2, 3);
    }

    void readsValueText()
    {
        QFETCH(QString, inner);
        QFETCH(int, count);
        QFETCH(int, finish);
        QFETCH(bool, flag);
        QFETCH(QString, text);
        QFETCH(QTime, when);
        Sample s;
        QVERIFY(XmlConverter::XmlToObject(wrap(inner), &s));
        QCOMPARE(s.m_count, count);
        QCOMPARE(int(s.m_finish), finish);
        QCOMPARE(s.m_flag, flag);
        QCOMPARE(s.m_text, text);
        QCOMPARE(s.m_when, when);
    }

    void readsAttributes()
    {
        Sample s;
        QVERIFY(XmlConverter::XmlToObject(
            wrap("<color g=\"0.5\" r=\"2\"/><hole width=\"50\" x=\"10\" height=\"abc\" y=\"20\"/>"), &s));
        QCOMPARE(s.m_color.r, 2.0);
        QCOMPARE(s.m_color.g, 0.5);
        QCOMPARE(s.m_color.b, 0.0);
        QCOMPARE(s.m_hole, QRect(10, 20, 50, 0));
    }

    void missingElementsKeepValues()
    {
        Sample s;
        QTest::ignoreMessage(QtDebugMsg, "XmlConverter::XmlToObject property: count not present in the xml");
        QVERIFY(XmlConverter::XmlToObject("<Other><flag>false</flag><unknown>1</unknown></Other>", &s));
        QCOMPARE(s.m_count, 7);
        QCOMPARE(s.m_flag, false);
        QCOMPARE(s.m_items, QStringList{ "x" });
    }

    void malformedXmlChangesNothing()
    {
        Sample s;
        QTest::ignoreMessage(QtDebugMsg, "XmlConverter::XmlToObject parsing error");
        QVERIFY(!XmlConverter::XmlToObject("<Sample><count>9</count>", &s));
        QCOMPARE(s.m_count, 7);
        QTest::ignoreMessage(QtDebugMsg, "XmlConverter::XmlToObject parsing error");
        QVERIFY(!XmlConverter::XmlToObject(QString(), &s));
    }

    // Files from outside (an imported archive, a planted file) are read
    // before anything is built from them: a shape the writer never makes is
    // refused at once with the reason, the object unchanged, however large
    // or deep the file. Nesting of a megabyte once overflowed the stack.
    void refusesWhatTheWriterNeverMakes_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("why");
        const auto repeat = [](const char *part, int times) { return QString::fromLatin1(part).repeated(times); };
        QTest::newRow("element inside a value") << wrap("<count><count>5</count></count>") << "holds the element";
        QTest::newRow("element nested below the properties")
            << wrap("<deep><count>5</count></deep><count>6</count>") << "holds the element";
        QTest::newRow("a few KB nested 37,000 deep")
            << wrap("<count>5</count>" + repeat("<a>", 37449) + repeat("</a>", 37449)) << "holds the element";
        QTest::newRow("1 MiB nested")
            << wrap(repeat("<a>", 262144 / 2 - 8) + repeat("</a>", 262144 / 2 - 8)) << "holds the element";
        QTest::newRow("1 MiB nested, never closed") << wrap(repeat("<a>", 349525)) << "holds the element";
        QTest::newRow("wide") << wrap(repeat("<count>5</count>", 65536)) << "more than 512 elements";
        QString attributes;
        for (int i = 0; i < 40000; ++i)
            attributes += QString(" a%1=\"1\"").arg(i);
        QTest::newRow("many attributes") << wrap("<color r=\"1\"" + attributes + "/>") << "more than 16 attributes";
        QTest::newRow("entities") << "<!DOCTYPE Sample [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">"
                                     "<!ENTITY c \"&b;&b;&b;&b;&b;&b;\">]>"
                                     + wrap("<text>&c;&c;&c;&c;</text><count>5</count>")
                                  << "document type";
    }

    void refusesWhatTheWriterNeverMakes()
    {
        QFETCH(QString, xml);
        QFETCH(QString, why);
        Sample s;
        QString reason;
        bool refused = false;
        const bool read = XmlConverter::XmlToObject(xml, &s, &reason, &refused);
        QVERIFY(!read);
        QVERIFY(refused);
        QVERIFY2(reason.contains(why), qPrintable(reason));
        QCOMPARE(s.m_count, 7);
        QCOMPARE(s.m_text, QString("start"));
    }

    // The largest settings text that is read (1 MiB, every element of the
    // shape the writer makes) is read whole. (How long it takes, against a
    // frame's time, is measured by the benchmark below: the window reloads
    // the settings after an import.)
    void theLargestAcceptedTextIsRead()
    {
        const QString xml = largestAcceptedText();
        QVERIFY(xml.size() > 1000 * 1024 && xml.size() < 1024 * 1024);
        Sample s;
        QVERIFY(XmlConverter::XmlToObject(xml, &s));
        QCOMPARE(s.m_text, QString(850 * 1024, QLatin1Char('x')));
    }

#ifdef ZOV_BENCH
    // Benchmark: the fastest of ten reads of the largest accepted text,
    // against a frame (16 ms).
    void benchLargestAcceptedTextRead()
    {
        const QString xml = largestAcceptedText();
        qint64 fastest = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 10; ++i) {
            Sample s;
            QElapsedTimer timer;
            timer.start();
            QVERIFY(XmlConverter::XmlToObject(xml, &s));
            fastest = qMin(fastest, timer.nsecsElapsed());
        }
        printBenchFigure("XML read of the largest accepted settings text (1 MiB)", double(fastest) / 1e6, 16);
    }
#endif

    void rootFallsBackToClassNameAndSkipsBaseProperties()
    {
        Derived d;
        const QString xml = XmlConverter::ObjectToXml(d, false);
        QCOMPARE(xml, QString("<Derived>\n <extra>3</extra>\n</Derived>\n"));
    }
};

QTEST_GUILESS_MAIN(TestXmlConverter)
#include "tst_XmlConverter.moc"

/*
 * Exercises SettingsModel through QtTest: its constructor defaults, the declaration order of its
 * Qt properties, the XML text XmlConverter writes for a default model, how ResetIcm picks colour
 * profiles from the region, and which fields each reset method restores. Each test builds its own
 * model, so no state passes between tests. The s_propertyOrder table is the one reference for both
 * the meta-object property order and the element order in the XML.
 */
#include "SettingsModel.h"
#include "XmlConverter.h"

#include <QMetaProperty>
#include <QtTest>

namespace {

// Element names of the settings file, in file order.
const char *const s_propertyOrder[] = {
    "printsQuantity", "finishType", "partialMatteOvercoat", "resolution", "metrics", "language", "region",
    "startMinimized", "archiveImages", "highDensity", "minimumRemainingPrintsWarning",
    "minimumRemainingPrintsError", "minimumRemainingPrintsErrorMessage", "multiCutSecsTimeout",
    "twoInchesCutOffset", "decurl", "lx7ColorProfile", "vt15ColorProfile", "vt25ColorProfile",
    "vt330ColorProfile", "vt450PpColorProfile", "vt450SdColorProfile", "pz270PdColorProfile",
    "pz270SdColorProfile", "vt330MmColorProfile", "vt450MmColorProfile", "additionalLmPath", "useIcm",
    "useAutoCorrection", "syncChannels", "gamma", "brightness", "contrast", "rgb", "saturation", "sharpness",
    "smtpHost", "smtpPort", "smtpUser", "smtpPassword", "scheduledSendEnabled", "scheduledSendTime",
    "scheduledSendRetryTime", "scheduledSendSmtpSender", "scheduledSendSmtpRecipients", "alertSendEnabled",
    "alertSendPaperError", "AlertSendPaperWarning", "alertSendSmtpSender", "alertSendSmtpRecipients",
};

// Compares with exact double equality, which holds for the values used here (0, 1 and the literals
// passed back). A failed QCOMPARE returns only from this helper, so the calling test records the
// failure and keeps running its later checks.
void compareColor(const ColorRGBSetting &actual, double r, double g, double b)
{
    QCOMPARE(actual.r, r);
    QCOMPARE(actual.g, g);
    QCOMPARE(actual.b, b);
}

} // namespace

class TestSettingsModel : public QObject
{
    Q_OBJECT

private slots:
    // Pins every constructor default. The reset tests below compare against these same values, for
    // example port 465, timeout 10 and saturation 100.
    void defaults()
    {
        SettingsModel m;
        QCOMPARE(m.PrintsQuantity(), 1);
        QCOMPARE(m.Overcoat(), ZovEnums::OVERCOAT_FINISH_GLOSSY);
        QCOMPARE(m.PartialMatteOvercoat(), ZovEnums::OVERCOAT_FINISH_PMATTE11);
        QCOMPARE(m.Resolution(), ZovEnums::RES_300DPI);
        QCOMPARE(m.Metrics(), ZovEnums::Inches);
        QCOMPARE(m.Language(), QString("unset"));
        QCOMPARE(m.Region(), QString("unset"));
        QCOMPARE(m.IsStartMinimized(), false);
        QCOMPARE(m.IsArchiveImages(), true);
        QCOMPARE(m.IsHighDensity(), true);
        QCOMPARE(m.MinRemainingPrintsWarning(), 21);
        QCOMPARE(m.MinRemainingPrintsError(), 1);
        QCOMPARE(m.MinRemainingPrintsErrorMessage(), false);
        QCOMPARE(m.MultiCutSecsTimeout(), 10);
        QCOMPARE(m.TwoInchesCutOffset(), 0);
        QCOMPARE(m.IsDecurl(), true);
        QCOMPARE(m.Lx7ColorProfile(), QString("LX7.icm"));
        QCOMPARE(m.Vt15ColorProfile(), QString("VT15_NEL-2017.icc"));
        QCOMPARE(m.Vt25ColorProfile(), QString("VT25_0101.icm"));
        QCOMPARE(m.Vt330ColorProfile(), QString("VT330_cEU.icc"));
        QCOMPARE(m.Vt450PpColorProfile(), QString("VT450_tPP.icc"));
        QCOMPARE(m.Vt450SdColorProfile(), QString("VT450_tSD.icc"));
        QCOMPARE(m.Pz270PdColorProfile(), QString("PD_PZ270-GLBv1.icc"));
        QCOMPARE(m.Pz270SdColorProfile(), QString("SD_PZ270-GLBv1.icc"));
        QCOMPARE(m.Vt330MmColorProfile(), QString("VT330(Metallic)_Ultra.icm"));
        QCOMPARE(m.Vt450MmColorProfile(), QString("VT450(Metallic)_Ultra.icm"));
        QCOMPARE(m.AdditionalLMPath(), QString());
        QCOMPARE(m.IsUseIcm(), true);
        QCOMPARE(m.IsUseAutoCorrection(), false);
        QCOMPARE(m.IsSyncChannels(), false);
        compareColor(m.Gamma(), 1, 1, 1);
        compareColor(m.Brightness(), 0, 0, 0);
        compareColor(m.Contrast(), 0, 0, 0);
        compareColor(m.RGB(), 0, 0, 0);
        QCOMPARE(m.Saturation(), 100);
        QCOMPARE(m.Sharpness(), 0);
        QCOMPARE(m.SmtpHost(), QString());
        QCOMPARE(m.SmtpPort(), 465);
        QCOMPARE(m.SmtpUser(), QString());
        QCOMPARE(m.SmtpPassword(), QString());
        QCOMPARE(m.IsScheduleSendEnabled(), false);
        QCOMPARE(m.ScheduledSendTime(), QTime(0, 0, 0, 0));
        QCOMPARE(m.ScheduledSendRetryTime(), 15);
        QCOMPARE(m.ScheduledSendSmtpSender(), QString());
        QCOMPARE(m.ScheduledSendSmtpRecipients(), QStringList());
        QCOMPARE(m.IsAlertSendEnabled(), false);
        QCOMPARE(m.IsAlertSendPaperError(), false);
        QCOMPARE(m.AlertSendPaperWarning(), 21);
        QCOMPARE(m.AlertSendSmtpSender(), QString());
        QCOMPARE(m.AlertSendSmtpRecipients(), QStringList());
    }

    // The model is built before the lookup, so the check passes as long as the type is registered
    // by the time a model exists.
    void colourTypeRegisteredByName()
    {
        SettingsModel m;
        QVERIFY(QMetaType::fromName("ColorRGBSetting").isValid());
        QCOMPARE(QMetaType::fromName("ColorRGBSetting"), QMetaType::fromType<ColorRGBSetting>());
    }

    void propertiesInFileOrder()
    {
        SettingsModel m;
        const QMetaObject *meta = m.metaObject();
        // propertyOffset skips the properties inherited from QObject, so the difference counts
        // only those SettingsModel declares. It must equal the 50 names in the table, so adding a
        // property without adding its name (or the reverse) fails here.
        QCOMPARE(meta->propertyCount() - meta->propertyOffset(), int(std::size(s_propertyOrder)));
        for (int i = 0; i < int(std::size(s_propertyOrder)); ++i)
            QCOMPARE(meta->property(meta->propertyOffset() + i).name(), s_propertyOrder[i]);
    }

    void defaultXmlForm()
    {
        SettingsModel m;
        const QStringList lines = XmlConverter::ObjectToXml(m, true).split('\n');
        // 50 element lines plus the declaration, the opening tag, the closing tag at index 52, and
        // one more line after it that is not inspected. That last entry is what split returns when
        // the text ends with a newline.
        QCOMPARE(lines.size(), 50 + 4);
        QCOMPARE(lines.at(0), QString("<?xml version=\"1.0\"?>"));
        QCOMPARE(lines.at(1), QString("<Settings>"));
        QCOMPARE(lines.at(2), QString(" <printsQuantity>1</printsQuantity>"));
        QCOMPARE(lines.at(3), QString(" <finishType>0</finishType>"));
        // Enum settings are written as their integer values: 0 for the glossy finish and 101 for
        // the default partial matte overcoat.
        QCOMPARE(lines.at(4), QString(" <partialMatteOvercoat>101</partialMatteOvercoat>"));
        QCOMPARE(lines.at(5), QString(" <resolution>0</resolution>"));
        QCOMPARE(lines.at(6), QString(" <metrics>0</metrics>"));
        QCOMPARE(lines.at(7), QString(" <language>unset</language>"));
        QCOMPARE(lines.at(2 + 26), QString(" <additionalLmPath></additionalLmPath>"));
        // Colour triples are written as self-closing elements carrying r, g and b attributes,
        // unlike the text-content elements around them.
        QVERIFY(lines.at(2 + 30).startsWith(" <gamma ") && lines.at(2 + 30).endsWith("/>"));
        QVERIFY(lines.at(2 + 30).contains("r=\"1\""));
        // A QTime is written as HH:mm:ss. An empty string list gives an empty element.
        QCOMPARE(lines.at(2 + 41), QString(" <scheduledSendTime>00:00:00</scheduledSendTime>"));
        QCOMPARE(lines.at(2 + 44), QString(" <scheduledSendSmtpRecipients></scheduledSendSmtpRecipients>"));
        QCOMPARE(lines.at(2 + 47), QString(" <AlertSendPaperWarning>21</AlertSendPaperWarning>"));
        QCOMPARE(lines.at(52), QString("</Settings>"));
        // Checks that every element line starts with its table name followed by '>', except
        // indices 30 to 33 (gamma, brightness, contrast, rgb), which are followed by a space
        // before their attributes. For example, i = 31 expects " <brightness ". QVERIFY2 prints
        // the offending line on failure.
        for (int i = 0; i < 50; ++i)
            QVERIFY2(lines.at(2 + i).startsWith(QString(" <") + s_propertyOrder[i] + QChar(i >= 30 && i <= 33 ? ' ' : '>')),
                     qPrintable(lines.at(2 + i)));
    }

    // The lower-case "us" row gets the same profiles as "EU", so region matching is
    // case-sensitive. "Asia" changes only the VT15 profile from the defaults.
    void regionalIccDefaults_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("vt15");
        QTest::addColumn<QString>("vt25");
        QTest::addColumn<QString>("vt330");
        QTest::newRow("Asia") << "Asia" << "VT15_cAM.icm" << "VT25_0101.icm" << "VT330_cEU.icc";
        QTest::newRow("US") << "US" << "VT15_cAM.icm" << "VT25_cAM.icm" << "VT330_cAM.icc";
        QTest::newRow("us lower case") << "us" << "VT15_NEL-2017.icc" << "VT25_0101.icm" << "VT330_cEU.icc";
        QTest::newRow("EU") << "EU" << "VT15_NEL-2017.icc" << "VT25_0101.icm" << "VT330_cEU.icc";
    }

    void regionalIccDefaults()
    {
        QFETCH(QString, region);
        QFETCH(QString, vt15);
        QFETCH(QString, vt25);
        QFETCH(QString, vt330);
        SettingsModel m;
        // Lx7 is given a custom value so the test can show ResetIcm restoring it; the region plays
        // no part in that profile.
        m.SetLx7ColorProfile("custom.icm");
        m.SetRegion(region);
        // SetRegion only stores the region. The profiles are recomputed only when ResetIcm is
        // called.
        QCOMPARE(m.Vt15ColorProfile(), QString("VT15_NEL-2017.icc")); // the setter alone changes nothing else
        m.ResetIcm();
        QCOMPARE(m.Vt15ColorProfile(), vt15);
        QCOMPARE(m.Vt25ColorProfile(), vt25);
        QCOMPARE(m.Vt330ColorProfile(), vt330);
        QCOMPARE(m.Lx7ColorProfile(), QString("LX7.icm"));
    }

    // ResetColors must restore the ICM flags, the four colour triples, saturation and sharpness.
    // It must leave colour profile names, print quantity and SMTP settings as they were.
    void resetColorsTouchesOnlyColours()
    {
        SettingsModel m;
        m.SetUseIcm(false);
        m.SetUseAutoCorrection(true);
        m.SetSyncChannels(true);
        m.SetGamma(ColorRGBSetting(0.8, 0.9, 1.1));
        m.SetBrightness(ColorRGBSetting(1, 2, 3));
        m.SetContrast(ColorRGBSetting(4, 5, 6));
        m.SetRGB(ColorRGBSetting(-1, -2, -3));
        m.SetSaturation(120);
        m.SetSharpness(25);
        m.SetVt450PpColorProfile("mine.icc");
        m.SetPrintsQuantity(3);
        m.SetSmtpHost("smtp.example.com");
        m.ResetColors();
        QCOMPARE(m.IsUseIcm(), true);
        QCOMPARE(m.IsUseAutoCorrection(), false);
        QCOMPARE(m.IsSyncChannels(), false);
        compareColor(m.Gamma(), 1, 1, 1);
        compareColor(m.Brightness(), 0, 0, 0);
        compareColor(m.Contrast(), 0, 0, 0);
        compareColor(m.RGB(), 0, 0, 0);
        QCOMPARE(m.Saturation(), 100);
        QCOMPARE(m.Sharpness(), 0);
        QCOMPARE(m.Vt450PpColorProfile(), QString("mine.icc"));
        QCOMPARE(m.PrintsQuantity(), 3);
        QCOMPARE(m.SmtpHost(), QString("smtp.example.com"));
    }

    // ResetEmailAlert restores the SMTP and schedule fields but keeps both recipient lists.
    // Language and saturation belong to other groups and stay unchanged.
    void resetGroupsKeepOtherGroupsAndRecipients()
    {
        SettingsModel m;
        m.SetScheduledSendSmtpRecipients({ "a@example.com", "b@example.com" });
        m.SetAlertSendSmtpRecipients({ "c@example.com" });
        m.SetSmtpPort(25);
        m.SetSmtpPassword("pw");
        m.SetScheduledSendTime(QTime(7, 30));
        m.SetLanguage("it_IT");
        m.SetSaturation(90);
        m.ResetEmailAlert();
        QCOMPARE(m.SmtpPort(), 465);
        QCOMPARE(m.SmtpPassword(), QString());
        QCOMPARE(m.ScheduledSendTime(), QTime(0, 0));
        QCOMPARE(m.ScheduledSendSmtpRecipients(), (QStringList{ "a@example.com", "b@example.com" }));
        QCOMPARE(m.AlertSendSmtpRecipients(), QStringList{ "c@example.com" });
        QCOMPARE(m.Language(), QString("it_IT"));
        QCOMPARE(m.Saturation(), 90);

        m.SetMultiCutSecsTimeout(30);
        m.SetAdditionalLMPath("/srv/hotfolder");
        // Reset restores the general fields, including language, timeout and the extra path.
        // Saturation is still 90 and the two scheduled recipients survive, so Reset covers neither
        // the colour group nor recipient lists.
        m.Reset();
        QCOMPARE(m.MultiCutSecsTimeout(), 10);
        QCOMPARE(m.AdditionalLMPath(), QString());
        QCOMPARE(m.Language(), QString("unset"));
        QCOMPARE(m.Saturation(), 90);
        QCOMPARE(m.ScheduledSendSmtpRecipients().size(), 2);
    }
};

// Runs the tests under a QCoreApplication with no GUI. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestSettingsModel)
#include "tst_SettingsModel.moc"

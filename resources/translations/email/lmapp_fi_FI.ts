<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>EmailAlertSettingTab</name>
        <message>
            <source>Alert Emails</source>
            <translation>Hälytyssähköpostit</translation>
        </message>
        <message>
            <source>Alert emails settings saved successfully</source>
            <translation>Hälytyssähköpostien asetukset tallennettu</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Käytössä</translation>
        </message>
        <message>
            <source>Failed to save SMPT settings</source>
            <translation>SMTP-asetuksia ei voitu tallentaa</translation>
        </message>
        <message>
            <source>Failed to save alert emails settings</source>
            <translation>Hälytyssähköpostien asetuksia ei voitu tallentaa</translation>
        </message>
        <message>
            <source>Failed to save scheduled emails settings</source>
            <translation>Ajastettujen sähköpostien asetuksia ei voitu tallentaa</translation>
        </message>
        <message>
            <source>Failed to sent test mail</source>
            <translation>Testisähköpostia ei voitu lähettää</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Ei</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Paperi loppumassa - Virhe</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Paperi loppumassa - Varoitus</translation>
        </message>
        <message>
            <source>Recipients Emails (separated by ;)</source>
            <translation>Vastaanottajien sähköpostit (erotin ;)</translation>
        </message>
        <message>
            <source>Retry Time (min)</source>
            <translation>Uudelleenyrityksen väli (min)</translation>
        </message>
        <message>
            <source>SMTP host</source>
            <translation>SMTP-palvelin</translation>
        </message>
        <message>
            <source>SMTP password</source>
            <translation>SMTP-salasana</translation>
        </message>
        <message>
            <source>SMTP port</source>
            <translation>SMTP-portti</translation>
        </message>
        <message>
            <source>SMTP settings</source>
            <translation>SMTP-asetukset</translation>
        </message>
        <message>
            <source>SMTP settings saved successfully</source>
            <translation>SMTP-asetukset tallennettu</translation>
        </message>
        <message>
            <source>SMTP username</source>
            <translation>SMTP-käyttäjänimi</translation>
        </message>
        <message>
            <source>Save settings</source>
            <translation>Tallenna asetukset</translation>
        </message>
        <message>
            <source>Scheduled Emails</source>
            <translation>Ajastetut sähköpostit</translation>
        </message>
        <message>
            <source>Scheduled Time</source>
            <translation>Ajastettu aika</translation>
        </message>
        <message>
            <source>Scheduled emails settings saved successfully</source>
            <translation>Ajastettujen sähköpostien asetukset tallennettu</translation>
        </message>
        <message>
            <source>Sender Email</source>
            <translation>Lähettäjän sähköposti</translation>
        </message>
        <message>
            <source>Sending...</source>
            <translation>Lähetetään...</translation>
        </message>
        <message>
            <source>Test email</source>
            <translation>Testisähköposti</translation>
        </message>
        <message>
            <source>Test email sent successfully</source>
            <translation>Testisähköposti lähetetty</translation>
        </message>
        <message>
            <source>The SMTP port must be a whole number from 0 to 65535</source>
            <translation>SMTP-portin on oltava kokonaisluku väliltä 0–65535</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Kyllä</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>Sähköpostihälytykset</translation>
        </message>
    </context>
    <context>
        <name>NotificationManager</name>
        <message>
            <source>Failed to send Email alert. Email alert service turned off</source>
            <translation>Hälytyssähköpostia ei voitu lähettää. Hälytyssähköpostipalvelu poistettiin käytöstä</translation>
        </message>
        <message>
            <source>Failed to send Schedule email. Schedule email service turned off</source>
            <translation>Ajastettua sähköpostia ei voitu lähettää. Ajastettujen sähköpostien palvelu poistettiin käytöstä</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Warning</source>
            <translation>ZOV Lumo - Tulostimen %1 hälytys - Paperivaroitus</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Error</source>
            <translation>ZOV Lumo - Tulostimen %1 hälytys - Paperivirhe</translation>
        </message>
        <message>
            <source>ZOV Lumo - Test Mail</source>
            <translation>ZOV Lumo - Testisähköposti</translation>
        </message>
        <message>
            <source>ZOV Lumo - Scheduled Infos</source>
            <translation>ZOV Lumo - Ajastetut tiedot</translation>
        </message>
    </context>
</TS>

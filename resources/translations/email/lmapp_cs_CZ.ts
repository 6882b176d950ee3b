<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>EmailAlertSettingTab</name>
        <message>
            <source>Alert Emails</source>
            <translation>Upozorňovací e-maily</translation>
        </message>
        <message>
            <source>Alert emails settings saved successfully</source>
            <translation>Nastavení upozorňovacích e-mailů uloženo</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Zapnuto</translation>
        </message>
        <message>
            <source>Failed to save SMPT settings</source>
            <translation>Nastavení SMTP nelze uložit</translation>
        </message>
        <message>
            <source>Failed to save alert emails settings</source>
            <translation>Nastavení upozorňovacích e-mailů nelze uložit</translation>
        </message>
        <message>
            <source>Failed to save scheduled emails settings</source>
            <translation>Nastavení plánovaných e-mailů nelze uložit</translation>
        </message>
        <message>
            <source>Failed to sent test mail</source>
            <translation>Testovací e-mail nelze odeslat</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Ne</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Docházející papír - Chyba</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Docházející papír - Varování</translation>
        </message>
        <message>
            <source>Recipients Emails (separated by ;)</source>
            <translation>E-maily příjemců (oddělené ;)</translation>
        </message>
        <message>
            <source>Retry Time (min)</source>
            <translation>Interval opakování (min)</translation>
        </message>
        <message>
            <source>SMTP host</source>
            <translation>Server SMTP</translation>
        </message>
        <message>
            <source>SMTP password</source>
            <translation>Heslo SMTP</translation>
        </message>
        <message>
            <source>SMTP port</source>
            <translation>Port SMTP</translation>
        </message>
        <message>
            <source>SMTP settings</source>
            <translation>Nastavení SMTP</translation>
        </message>
        <message>
            <source>SMTP settings saved successfully</source>
            <translation>Nastavení SMTP uloženo</translation>
        </message>
        <message>
            <source>SMTP username</source>
            <translation>Uživatelské jméno SMTP</translation>
        </message>
        <message>
            <source>Save settings</source>
            <translation>Uložit nastavení</translation>
        </message>
        <message>
            <source>Scheduled Emails</source>
            <translation>Plánované e-maily</translation>
        </message>
        <message>
            <source>Scheduled Time</source>
            <translation>Plánovaný čas</translation>
        </message>
        <message>
            <source>Scheduled emails settings saved successfully</source>
            <translation>Nastavení plánovaných e-mailů uloženo</translation>
        </message>
        <message>
            <source>Sender Email</source>
            <translation>E-mail odesílatele</translation>
        </message>
        <message>
            <source>Sending...</source>
            <translation>Odesílání...</translation>
        </message>
        <message>
            <source>Test email</source>
            <translation>Testovací e-mail</translation>
        </message>
        <message>
            <source>Test email sent successfully</source>
            <translation>Testovací e-mail odeslán</translation>
        </message>
        <message>
            <source>The SMTP port must be a whole number from 0 to 65535</source>
            <translation>Port SMTP musí být celé číslo od 0 do 65535</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ano</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>E-mailová upozornění</translation>
        </message>
    </context>
    <context>
        <name>NotificationManager</name>
        <message>
            <source>Failed to send Email alert. Email alert service turned off</source>
            <translation>Upozorňovací e-mail nelze odeslat. Služba upozorňovacích e-mailů byla vypnuta</translation>
        </message>
        <message>
            <source>Failed to send Schedule email. Schedule email service turned off</source>
            <translation>Plánovaný e-mail nelze odeslat. Služba plánovaných e-mailů byla vypnuta</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Warning</source>
            <translation>ZOV Lumo - Upozornění tiskárny %1 - Papír: varování</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Error</source>
            <translation>ZOV Lumo - Upozornění tiskárny %1 - Papír: chyba</translation>
        </message>
        <message>
            <source>ZOV Lumo - Test Mail</source>
            <translation>ZOV Lumo - Testovací e-mail</translation>
        </message>
        <message>
            <source>ZOV Lumo - Scheduled Infos</source>
            <translation>ZOV Lumo - Plánované informace</translation>
        </message>
    </context>
</TS>

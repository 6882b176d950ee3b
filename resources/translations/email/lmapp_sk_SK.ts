<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>EmailAlertSettingTab</name>
        <message>
            <source>Alert Emails</source>
            <translation>Upozorňujúce e-maily</translation>
        </message>
        <message>
            <source>Alert emails settings saved successfully</source>
            <translation>Nastavenia upozorňujúcich e-mailov uložené</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Zapnuté</translation>
        </message>
        <message>
            <source>Failed to save SMPT settings</source>
            <translation>Nastavenia SMTP nie je možné uložiť</translation>
        </message>
        <message>
            <source>Failed to save alert emails settings</source>
            <translation>Nastavenia upozorňujúcich e-mailov nie je možné uložiť</translation>
        </message>
        <message>
            <source>Failed to save scheduled emails settings</source>
            <translation>Nastavenia plánovaných e-mailov nie je možné uložiť</translation>
        </message>
        <message>
            <source>Failed to sent test mail</source>
            <translation>Testovací e-mail nie je možné odoslať</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nie</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Dochádzajúci papier - Chyba</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Dochádzajúci papier - Varovanie</translation>
        </message>
        <message>
            <source>Recipients Emails (separated by ;)</source>
            <translation>E-maily príjemcov (oddelené ;)</translation>
        </message>
        <message>
            <source>Retry Time (min)</source>
            <translation>Interval opakovania (min)</translation>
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
            <translation>Nastavenia SMTP</translation>
        </message>
        <message>
            <source>SMTP settings saved successfully</source>
            <translation>Nastavenia SMTP uložené</translation>
        </message>
        <message>
            <source>SMTP username</source>
            <translation>Používateľské meno SMTP</translation>
        </message>
        <message>
            <source>Save settings</source>
            <translation>Uložiť nastavenia</translation>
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
            <translation>Nastavenia plánovaných e-mailov uložené</translation>
        </message>
        <message>
            <source>Sender Email</source>
            <translation>E-mail odosielateľa</translation>
        </message>
        <message>
            <source>Sending...</source>
            <translation>Odosiela sa...</translation>
        </message>
        <message>
            <source>Test email</source>
            <translation>Testovací e-mail</translation>
        </message>
        <message>
            <source>Test email sent successfully</source>
            <translation>Testovací e-mail odoslaný</translation>
        </message>
        <message>
            <source>The SMTP port must be a whole number from 0 to 65535</source>
            <translation>Port SMTP musí byť celé číslo od 0 do 65535</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Áno</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>E-mailové upozornenia</translation>
        </message>
    </context>
    <context>
        <name>NotificationManager</name>
        <message>
            <source>Failed to send Email alert. Email alert service turned off</source>
            <translation>Upozorňujúci e-mail nie je možné odoslať. Služba upozorňujúcich e-mailov bola vypnutá</translation>
        </message>
        <message>
            <source>Failed to send Schedule email. Schedule email service turned off</source>
            <translation>Plánovaný e-mail nie je možné odoslať. Služba plánovaných e-mailov bola vypnutá</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Warning</source>
            <translation>ZOV Lumo - Upozornenie tlačiarne %1 - Papier: varovanie</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Error</source>
            <translation>ZOV Lumo - Upozornenie tlačiarne %1 - Papier: chyba</translation>
        </message>
        <message>
            <source>ZOV Lumo - Test Mail</source>
            <translation>ZOV Lumo - Testovací e-mail</translation>
        </message>
        <message>
            <source>ZOV Lumo - Scheduled Infos</source>
            <translation>ZOV Lumo - Plánované informácie</translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>EmailAlertSettingTab</name>
        <message>
            <source>Alert Emails</source>
            <translation>E-maile z alertami</translation>
        </message>
        <message>
            <source>Alert emails settings saved successfully</source>
            <translation>Ustawienia e-maili z alertami zapisane</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Włączone</translation>
        </message>
        <message>
            <source>Failed to save SMPT settings</source>
            <translation>Nie udało się zapisać ustawień SMTP</translation>
        </message>
        <message>
            <source>Failed to save alert emails settings</source>
            <translation>Nie udało się zapisać ustawień e-maili z alertami</translation>
        </message>
        <message>
            <source>Failed to save scheduled emails settings</source>
            <translation>Nie udało się zapisać ustawień zaplanowanych e-maili</translation>
        </message>
        <message>
            <source>Failed to sent test mail</source>
            <translation>Nie udało się wysłać testowego e-maila</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nie</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Kończący się papier - Błąd</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Kończący się papier - Ostrzeżenie</translation>
        </message>
        <message>
            <source>Recipients Emails (separated by ;)</source>
            <translation>Adresy e-mail odbiorców (oddzielone ;)</translation>
        </message>
        <message>
            <source>Retry Time (min)</source>
            <translation>Czas ponowienia (min)</translation>
        </message>
        <message>
            <source>SMTP host</source>
            <translation>Serwer SMTP</translation>
        </message>
        <message>
            <source>SMTP password</source>
            <translation>Hasło SMTP</translation>
        </message>
        <message>
            <source>SMTP port</source>
            <translation>Port SMTP</translation>
        </message>
        <message>
            <source>SMTP settings</source>
            <translation>Ustawienia SMTP</translation>
        </message>
        <message>
            <source>SMTP settings saved successfully</source>
            <translation>Ustawienia SMTP zapisane</translation>
        </message>
        <message>
            <source>SMTP username</source>
            <translation>Nazwa użytkownika SMTP</translation>
        </message>
        <message>
            <source>Save settings</source>
            <translation>Zapisz ustawienia</translation>
        </message>
        <message>
            <source>Scheduled Emails</source>
            <translation>Zaplanowane e-maile</translation>
        </message>
        <message>
            <source>Scheduled Time</source>
            <translation>Zaplanowana godzina</translation>
        </message>
        <message>
            <source>Scheduled emails settings saved successfully</source>
            <translation>Ustawienia zaplanowanych e-maili zapisane</translation>
        </message>
        <message>
            <source>Sender Email</source>
            <translation>Adres e-mail nadawcy</translation>
        </message>
        <message>
            <source>Sending...</source>
            <translation>Wysyłanie...</translation>
        </message>
        <message>
            <source>Test email</source>
            <translation>Testowy e-mail</translation>
        </message>
        <message>
            <source>Test email sent successfully</source>
            <translation>Testowy e-mail wysłany</translation>
        </message>
        <message>
            <source>The SMTP port must be a whole number from 0 to 65535</source>
            <translation>Port SMTP musi być liczbą całkowitą od 0 do 65535</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Tak</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>Alerty e-mail</translation>
        </message>
    </context>
    <context>
        <name>NotificationManager</name>
        <message>
            <source>Failed to send Email alert. Email alert service turned off</source>
            <translation>Nie udało się wysłać e-maila z alertem. Usługa e-maili z alertami została wyłączona</translation>
        </message>
        <message>
            <source>Failed to send Schedule email. Schedule email service turned off</source>
            <translation>Nie udało się wysłać zaplanowanego e-maila. Usługa zaplanowanych e-maili została wyłączona</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Warning</source>
            <translation>ZOV Lumo - Alert drukarki %1 - Ostrzeżenie o papierze</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Error</source>
            <translation>ZOV Lumo - Alert drukarki %1 - Błąd papieru</translation>
        </message>
        <message>
            <source>ZOV Lumo - Test Mail</source>
            <translation>ZOV Lumo - Testowy e-mail</translation>
        </message>
        <message>
            <source>ZOV Lumo - Scheduled Infos</source>
            <translation>ZOV Lumo - Zaplanowane informacje</translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>EmailAlertSettingTab</name>
        <message>
            <source>Alert Emails</source>
            <translation>Warn-E-Mails</translation>
        </message>
        <message>
            <source>Alert emails settings saved successfully</source>
            <translation>Einstellungen der Warn-E-Mails gespeichert</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Aktiviert</translation>
        </message>
        <message>
            <source>Failed to save SMPT settings</source>
            <translation>SMTP-Einstellungen konnten nicht gespeichert werden</translation>
        </message>
        <message>
            <source>Failed to save alert emails settings</source>
            <translation>Einstellungen der Warn-E-Mails konnten nicht gespeichert werden</translation>
        </message>
        <message>
            <source>Failed to save scheduled emails settings</source>
            <translation>Einstellungen der geplanten E-Mails konnten nicht gespeichert werden</translation>
        </message>
        <message>
            <source>Failed to sent test mail</source>
            <translation>Test-E-Mail konnte nicht gesendet werden</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Papier geht zur Neige - Fehler</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Papier geht zur Neige - Warnung</translation>
        </message>
        <message>
            <source>Recipients Emails (separated by ;)</source>
            <translation>E-Mail-Adressen der Empfänger (getrennt durch ;)</translation>
        </message>
        <message>
            <source>Retry Time (min)</source>
            <translation>Wiederholungsintervall (min)</translation>
        </message>
        <message>
            <source>SMTP host</source>
            <translation>SMTP-Server</translation>
        </message>
        <message>
            <source>SMTP password</source>
            <translation>SMTP-Passwort</translation>
        </message>
        <message>
            <source>SMTP port</source>
            <translation>SMTP-Port</translation>
        </message>
        <message>
            <source>SMTP settings</source>
            <translation>SMTP-Einstellungen</translation>
        </message>
        <message>
            <source>SMTP settings saved successfully</source>
            <translation>SMTP-Einstellungen gespeichert</translation>
        </message>
        <message>
            <source>SMTP username</source>
            <translation>SMTP-Benutzername</translation>
        </message>
        <message>
            <source>Save settings</source>
            <translation>Einstellungen speichern</translation>
        </message>
        <message>
            <source>Scheduled Emails</source>
            <translation>Geplante E-Mails</translation>
        </message>
        <message>
            <source>Scheduled Time</source>
            <translation>Geplante Uhrzeit</translation>
        </message>
        <message>
            <source>Scheduled emails settings saved successfully</source>
            <translation>Einstellungen der geplanten E-Mails gespeichert</translation>
        </message>
        <message>
            <source>Sender Email</source>
            <translation>E-Mail-Adresse des Absenders</translation>
        </message>
        <message>
            <source>Sending...</source>
            <translation>Wird gesendet...</translation>
        </message>
        <message>
            <source>Test email</source>
            <translation>Test-E-Mail</translation>
        </message>
        <message>
            <source>Test email sent successfully</source>
            <translation>Test-E-Mail gesendet</translation>
        </message>
        <message>
            <source>The SMTP port must be a whole number from 0 to 65535</source>
            <translation>Der SMTP-Port muss eine ganze Zahl von 0 bis 65535 sein</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>E-Mail-Warnungen</translation>
        </message>
    </context>
    <context>
        <name>NotificationManager</name>
        <message>
            <source>Failed to send Email alert. Email alert service turned off</source>
            <translation>Die Warn-E-Mail konnte nicht gesendet werden. Der Dienst für Warn-E-Mails wurde ausgeschaltet</translation>
        </message>
        <message>
            <source>Failed to send Schedule email. Schedule email service turned off</source>
            <translation>Die geplante E-Mail konnte nicht gesendet werden. Der Dienst für geplante E-Mails wurde ausgeschaltet</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Warning</source>
            <translation>ZOV Lumo - Druckermeldung %1 - Papierwarnung</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Error</source>
            <translation>ZOV Lumo - Druckermeldung %1 - Papierfehler</translation>
        </message>
        <message>
            <source>ZOV Lumo - Test Mail</source>
            <translation>ZOV Lumo - Test-E-Mail</translation>
        </message>
        <message>
            <source>ZOV Lumo - Scheduled Infos</source>
            <translation>ZOV Lumo - Geplante Informationen</translation>
        </message>
    </context>
</TS>

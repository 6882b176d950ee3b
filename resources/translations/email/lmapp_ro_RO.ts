<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>EmailAlertSettingTab</name>
        <message>
            <source>Alert Emails</source>
            <translation>E-mailuri de alertă</translation>
        </message>
        <message>
            <source>Alert emails settings saved successfully</source>
            <translation>Setările e-mailurilor de alertă au fost salvate</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Activat</translation>
        </message>
        <message>
            <source>Failed to save SMPT settings</source>
            <translation>Setările SMTP nu au putut fi salvate</translation>
        </message>
        <message>
            <source>Failed to save alert emails settings</source>
            <translation>Setările e-mailurilor de alertă nu au putut fi salvate</translation>
        </message>
        <message>
            <source>Failed to save scheduled emails settings</source>
            <translation>Setările e-mailurilor programate nu au putut fi salvate</translation>
        </message>
        <message>
            <source>Failed to sent test mail</source>
            <translation>E-mailul de test nu a putut fi trimis</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nu</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Hârtie pe terminate - Eroare</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Hârtie pe terminate - Avertisment</translation>
        </message>
        <message>
            <source>Recipients Emails (separated by ;)</source>
            <translation>E-mailurile destinatarilor (separate prin ;)</translation>
        </message>
        <message>
            <source>Retry Time (min)</source>
            <translation>Interval de reîncercare (min)</translation>
        </message>
        <message>
            <source>SMTP host</source>
            <translation>Server SMTP</translation>
        </message>
        <message>
            <source>SMTP password</source>
            <translation>Parolă SMTP</translation>
        </message>
        <message>
            <source>SMTP port</source>
            <translation>Port SMTP</translation>
        </message>
        <message>
            <source>SMTP settings</source>
            <translation>Setări SMTP</translation>
        </message>
        <message>
            <source>SMTP settings saved successfully</source>
            <translation>Setările SMTP au fost salvate</translation>
        </message>
        <message>
            <source>SMTP username</source>
            <translation>Nume utilizator SMTP</translation>
        </message>
        <message>
            <source>Save settings</source>
            <translation>Salvează setările</translation>
        </message>
        <message>
            <source>Scheduled Emails</source>
            <translation>E-mailuri programate</translation>
        </message>
        <message>
            <source>Scheduled Time</source>
            <translation>Ora programată</translation>
        </message>
        <message>
            <source>Scheduled emails settings saved successfully</source>
            <translation>Setările e-mailurilor programate au fost salvate</translation>
        </message>
        <message>
            <source>Sender Email</source>
            <translation>E-mailul expeditorului</translation>
        </message>
        <message>
            <source>Sending...</source>
            <translation>Se trimite...</translation>
        </message>
        <message>
            <source>Test email</source>
            <translation>E-mail de test</translation>
        </message>
        <message>
            <source>Test email sent successfully</source>
            <translation>E-mailul de test a fost trimis</translation>
        </message>
        <message>
            <source>The SMTP port must be a whole number from 0 to 65535</source>
            <translation>Portul SMTP trebuie să fie un număr întreg între 0 și 65535</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Da</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>Alerte prin e-mail</translation>
        </message>
    </context>
    <context>
        <name>NotificationManager</name>
        <message>
            <source>Failed to send Email alert. Email alert service turned off</source>
            <translation>E-mailul de alertă nu a putut fi trimis. Serviciul de e-mailuri de alertă a fost dezactivat</translation>
        </message>
        <message>
            <source>Failed to send Schedule email. Schedule email service turned off</source>
            <translation>E-mailul programat nu a putut fi trimis. Serviciul de e-mailuri programate a fost dezactivat</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Warning</source>
            <translation>ZOV Lumo - Alertă imprimantă %1 - Avertisment hârtie</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Error</source>
            <translation>ZOV Lumo - Alertă imprimantă %1 - Eroare hârtie</translation>
        </message>
        <message>
            <source>ZOV Lumo - Test Mail</source>
            <translation>ZOV Lumo - E-mail de test</translation>
        </message>
        <message>
            <source>ZOV Lumo - Scheduled Infos</source>
            <translation>ZOV Lumo - Informații programate</translation>
        </message>
    </context>
</TS>

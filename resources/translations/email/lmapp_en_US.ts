<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>EmailAlertSettingTab</name>
        <message>
            <source>Alert Emails</source>
            <translation>Alert Emails</translation>
        </message>
        <message>
            <source>Alert emails settings saved successfully</source>
            <translation>Alert emails settings saved successfully</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Enabled</translation>
        </message>
        <message>
            <source>Failed to save SMPT settings</source>
            <translation>Failed to save SMPT settings</translation>
        </message>
        <message>
            <source>Failed to save alert emails settings</source>
            <translation>Failed to save alert emails settings</translation>
        </message>
        <message>
            <source>Failed to save scheduled emails settings</source>
            <translation>Failed to save scheduled emails settings</translation>
        </message>
        <message>
            <source>Failed to sent test mail</source>
            <translation>Failed to sent test mail</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Paper finishing - Error</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Paper finishing - Warning</translation>
        </message>
        <message>
            <source>Recipients Emails (separated by ;)</source>
            <translation>Recipients Emails (separated by ;)</translation>
        </message>
        <message>
            <source>Retry Time (min)</source>
            <translation>Retry Time (min)</translation>
        </message>
        <message>
            <source>SMTP host</source>
            <translation>SMTP host</translation>
        </message>
        <message>
            <source>SMTP password</source>
            <translation>SMTP password</translation>
        </message>
        <message>
            <source>SMTP port</source>
            <translation>SMTP port</translation>
        </message>
        <message>
            <source>SMTP settings</source>
            <translation>SMTP settings</translation>
        </message>
        <message>
            <source>SMTP settings saved successfully</source>
            <translation>SMTP settings saved successfully</translation>
        </message>
        <message>
            <source>SMTP username</source>
            <translation>SMTP username</translation>
        </message>
        <message>
            <source>Save settings</source>
            <translation>Save settings</translation>
        </message>
        <message>
            <source>Scheduled Emails</source>
            <translation>Scheduled Emails</translation>
        </message>
        <message>
            <source>Scheduled Time</source>
            <translation>Scheduled Time</translation>
        </message>
        <message>
            <source>Scheduled emails settings saved successfully</source>
            <translation>Scheduled emails settings saved successfully</translation>
        </message>
        <message>
            <source>Sender Email</source>
            <translation>Sender Email</translation>
        </message>
        <message>
            <source>Sending...</source>
            <translation>Sending...</translation>
        </message>
        <message>
            <source>Test email</source>
            <translation>Test email</translation>
        </message>
        <message>
            <source>Test email sent successfully</source>
            <translation>Test email sent successfully</translation>
        </message>
        <message>
            <source>The SMTP port must be a whole number from 0 to 65535</source>
            <translation>The SMTP port must be a whole number from 0 to 65535</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>E-mail Alerts</translation>
        </message>
    </context>
    <context>
        <name>NotificationManager</name>
        <message>
            <source>Failed to send Email alert. Email alert service turned off</source>
            <translation>Failed to send Email alert. Email alert service turned off</translation>
        </message>
        <message>
            <source>Failed to send Schedule email. Schedule email service turned off</source>
            <translation>Failed to send Schedule email. Schedule email service turned off</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Warning</source>
            <translation>ZOV Lumo - Printer Alert %1 - Paper Warning</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Error</source>
            <translation>ZOV Lumo - Printer Alert %1 - Paper Error</translation>
        </message>
        <message>
            <source>ZOV Lumo - Test Mail</source>
            <translation>ZOV Lumo - Test Mail</translation>
        </message>
        <message>
            <source>ZOV Lumo - Scheduled Infos</source>
            <translation>ZOV Lumo - Scheduled Infos</translation>
        </message>
    </context>
</TS>

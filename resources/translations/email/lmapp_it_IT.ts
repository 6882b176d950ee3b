<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>EmailAlertSettingTab</name>
        <message>
            <source>Alert Emails</source>
            <translation>E-mail di avviso</translation>
        </message>
        <message>
            <source>Alert emails settings saved successfully</source>
            <translation>Impostazioni delle e-mail di avviso salvate</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Abilitato</translation>
        </message>
        <message>
            <source>Failed to save SMPT settings</source>
            <translation>Impossibile salvare le impostazioni SMTP</translation>
        </message>
        <message>
            <source>Failed to save alert emails settings</source>
            <translation>Impossibile salvare le impostazioni delle e-mail di avviso</translation>
        </message>
        <message>
            <source>Failed to save scheduled emails settings</source>
            <translation>Impossibile salvare le impostazioni delle e-mail programmate</translation>
        </message>
        <message>
            <source>Failed to sent test mail</source>
            <translation>Impossibile inviare l'e-mail di prova</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Carta in esaurimento - Errore</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Carta in esaurimento - Avviso</translation>
        </message>
        <message>
            <source>Recipients Emails (separated by ;)</source>
            <translation>E-mail dei destinatari (separate da ;)</translation>
        </message>
        <message>
            <source>Retry Time (min)</source>
            <translation>Intervallo di ripetizione (min)</translation>
        </message>
        <message>
            <source>SMTP host</source>
            <translation>Server SMTP</translation>
        </message>
        <message>
            <source>SMTP password</source>
            <translation>Password SMTP</translation>
        </message>
        <message>
            <source>SMTP port</source>
            <translation>Porta SMTP</translation>
        </message>
        <message>
            <source>SMTP settings</source>
            <translation>Impostazioni SMTP</translation>
        </message>
        <message>
            <source>SMTP settings saved successfully</source>
            <translation>Impostazioni SMTP salvate</translation>
        </message>
        <message>
            <source>SMTP username</source>
            <translation>Nome utente SMTP</translation>
        </message>
        <message>
            <source>Save settings</source>
            <translation>Salva impostazioni</translation>
        </message>
        <message>
            <source>Scheduled Emails</source>
            <translation>E-mail programmate</translation>
        </message>
        <message>
            <source>Scheduled Time</source>
            <translation>Orario programmato</translation>
        </message>
        <message>
            <source>Scheduled emails settings saved successfully</source>
            <translation>Impostazioni delle e-mail programmate salvate</translation>
        </message>
        <message>
            <source>Sender Email</source>
            <translation>E-mail del mittente</translation>
        </message>
        <message>
            <source>Sending...</source>
            <translation>Invio in corso...</translation>
        </message>
        <message>
            <source>Test email</source>
            <translation>E-mail di prova</translation>
        </message>
        <message>
            <source>Test email sent successfully</source>
            <translation>E-mail di prova inviata</translation>
        </message>
        <message>
            <source>The SMTP port must be a whole number from 0 to 65535</source>
            <translation>La porta SMTP deve essere un numero intero da 0 a 65535</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sì</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>Avvisi e-mail</translation>
        </message>
    </context>
    <context>
        <name>NotificationManager</name>
        <message>
            <source>Failed to send Email alert. Email alert service turned off</source>
            <translation>Impossibile inviare l'e-mail di avviso. Il servizio delle e-mail di avviso è stato disattivato</translation>
        </message>
        <message>
            <source>Failed to send Schedule email. Schedule email service turned off</source>
            <translation>Impossibile inviare l'e-mail programmata. Il servizio delle e-mail programmate è stato disattivato</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Warning</source>
            <translation>ZOV Lumo - Avviso stampante %1 - Avvertenza carta</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Error</source>
            <translation>ZOV Lumo - Avviso stampante %1 - Errore carta</translation>
        </message>
        <message>
            <source>ZOV Lumo - Test Mail</source>
            <translation>ZOV Lumo - E-mail di prova</translation>
        </message>
        <message>
            <source>ZOV Lumo - Scheduled Infos</source>
            <translation>ZOV Lumo - Informazioni programmate</translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>EmailAlertSettingTab</name>
        <message>
            <source>Alert Emails</source>
            <translation>Correos de alerta</translation>
        </message>
        <message>
            <source>Alert emails settings saved successfully</source>
            <translation>Ajustes de los correos de alerta guardados</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Activado</translation>
        </message>
        <message>
            <source>Failed to save SMPT settings</source>
            <translation>No se han podido guardar los ajustes SMTP</translation>
        </message>
        <message>
            <source>Failed to save alert emails settings</source>
            <translation>No se han podido guardar los ajustes de los correos de alerta</translation>
        </message>
        <message>
            <source>Failed to save scheduled emails settings</source>
            <translation>No se han podido guardar los ajustes de los correos programados</translation>
        </message>
        <message>
            <source>Failed to sent test mail</source>
            <translation>No se ha podido enviar el correo de prueba</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Papel a punto de agotarse - Error</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Papel a punto de agotarse - Aviso</translation>
        </message>
        <message>
            <source>Recipients Emails (separated by ;)</source>
            <translation>Correos de los destinatarios (separados por ;)</translation>
        </message>
        <message>
            <source>Retry Time (min)</source>
            <translation>Tiempo de reintento (min)</translation>
        </message>
        <message>
            <source>SMTP host</source>
            <translation>Servidor SMTP</translation>
        </message>
        <message>
            <source>SMTP password</source>
            <translation>Contraseña SMTP</translation>
        </message>
        <message>
            <source>SMTP port</source>
            <translation>Puerto SMTP</translation>
        </message>
        <message>
            <source>SMTP settings</source>
            <translation>Ajustes SMTP</translation>
        </message>
        <message>
            <source>SMTP settings saved successfully</source>
            <translation>Ajustes SMTP guardados</translation>
        </message>
        <message>
            <source>SMTP username</source>
            <translation>Usuario SMTP</translation>
        </message>
        <message>
            <source>Save settings</source>
            <translation>Guardar ajustes</translation>
        </message>
        <message>
            <source>Scheduled Emails</source>
            <translation>Correos programados</translation>
        </message>
        <message>
            <source>Scheduled Time</source>
            <translation>Hora programada</translation>
        </message>
        <message>
            <source>Scheduled emails settings saved successfully</source>
            <translation>Ajustes de los correos programados guardados</translation>
        </message>
        <message>
            <source>Sender Email</source>
            <translation>Correo del remitente</translation>
        </message>
        <message>
            <source>Sending...</source>
            <translation>Enviando...</translation>
        </message>
        <message>
            <source>Test email</source>
            <translation>Correo de prueba</translation>
        </message>
        <message>
            <source>Test email sent successfully</source>
            <translation>Correo de prueba enviado</translation>
        </message>
        <message>
            <source>The SMTP port must be a whole number from 0 to 65535</source>
            <translation>El puerto SMTP debe ser un número entero entre 0 y 65535</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>Alertas por correo</translation>
        </message>
    </context>
    <context>
        <name>NotificationManager</name>
        <message>
            <source>Failed to send Email alert. Email alert service turned off</source>
            <translation>No se ha podido enviar el correo de alerta. Se ha desactivado el servicio de correos de alerta</translation>
        </message>
        <message>
            <source>Failed to send Schedule email. Schedule email service turned off</source>
            <translation>No se ha podido enviar el correo programado. Se ha desactivado el servicio de correos programados</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Warning</source>
            <translation>ZOV Lumo - Alerta de impresora %1 - Aviso de papel</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Error</source>
            <translation>ZOV Lumo - Alerta de impresora %1 - Error de papel</translation>
        </message>
        <message>
            <source>ZOV Lumo - Test Mail</source>
            <translation>ZOV Lumo - Correo de prueba</translation>
        </message>
        <message>
            <source>ZOV Lumo - Scheduled Infos</source>
            <translation>ZOV Lumo - Información programada</translation>
        </message>
    </context>
</TS>

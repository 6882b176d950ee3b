<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>EmailAlertSettingTab</name>
        <message>
            <source>Alert Emails</source>
            <translation>E-mails de alerta</translation>
        </message>
        <message>
            <source>Alert emails settings saved successfully</source>
            <translation>Definições dos e-mails de alerta guardadas</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Ativado</translation>
        </message>
        <message>
            <source>Failed to save SMPT settings</source>
            <translation>Não foi possível guardar as definições SMTP</translation>
        </message>
        <message>
            <source>Failed to save alert emails settings</source>
            <translation>Não foi possível guardar as definições dos e-mails de alerta</translation>
        </message>
        <message>
            <source>Failed to save scheduled emails settings</source>
            <translation>Não foi possível guardar as definições dos e-mails agendados</translation>
        </message>
        <message>
            <source>Failed to sent test mail</source>
            <translation>Não foi possível enviar o e-mail de teste</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Não</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Papel a acabar - Erro</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Papel a acabar - Aviso</translation>
        </message>
        <message>
            <source>Recipients Emails (separated by ;)</source>
            <translation>E-mails dos destinatários (separados por ;)</translation>
        </message>
        <message>
            <source>Retry Time (min)</source>
            <translation>Intervalo entre tentativas (min)</translation>
        </message>
        <message>
            <source>SMTP host</source>
            <translation>Servidor SMTP</translation>
        </message>
        <message>
            <source>SMTP password</source>
            <translation>Palavra-passe SMTP</translation>
        </message>
        <message>
            <source>SMTP port</source>
            <translation>Porta SMTP</translation>
        </message>
        <message>
            <source>SMTP settings</source>
            <translation>Definições SMTP</translation>
        </message>
        <message>
            <source>SMTP settings saved successfully</source>
            <translation>Definições SMTP guardadas</translation>
        </message>
        <message>
            <source>SMTP username</source>
            <translation>Nome de utilizador SMTP</translation>
        </message>
        <message>
            <source>Save settings</source>
            <translation>Guardar definições</translation>
        </message>
        <message>
            <source>Scheduled Emails</source>
            <translation>E-mails agendados</translation>
        </message>
        <message>
            <source>Scheduled Time</source>
            <translation>Hora agendada</translation>
        </message>
        <message>
            <source>Scheduled emails settings saved successfully</source>
            <translation>Definições dos e-mails agendados guardadas</translation>
        </message>
        <message>
            <source>Sender Email</source>
            <translation>E-mail do remetente</translation>
        </message>
        <message>
            <source>Sending...</source>
            <translation>A enviar...</translation>
        </message>
        <message>
            <source>Test email</source>
            <translation>E-mail de teste</translation>
        </message>
        <message>
            <source>Test email sent successfully</source>
            <translation>E-mail de teste enviado</translation>
        </message>
        <message>
            <source>The SMTP port must be a whole number from 0 to 65535</source>
            <translation>A porta SMTP tem de ser um número inteiro entre 0 e 65535</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sim</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>Alertas por e-mail</translation>
        </message>
    </context>
    <context>
        <name>NotificationManager</name>
        <message>
            <source>Failed to send Email alert. Email alert service turned off</source>
            <translation>Não foi possível enviar o e-mail de alerta. O serviço de e-mails de alerta foi desativado</translation>
        </message>
        <message>
            <source>Failed to send Schedule email. Schedule email service turned off</source>
            <translation>Não foi possível enviar o e-mail agendado. O serviço de e-mails agendados foi desativado</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Warning</source>
            <translation>ZOV Lumo - Alerta da impressora %1 - Aviso de papel</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Error</source>
            <translation>ZOV Lumo - Alerta da impressora %1 - Erro de papel</translation>
        </message>
        <message>
            <source>ZOV Lumo - Test Mail</source>
            <translation>ZOV Lumo - E-mail de teste</translation>
        </message>
        <message>
            <source>ZOV Lumo - Scheduled Infos</source>
            <translation>ZOV Lumo - Informações agendadas</translation>
        </message>
    </context>
</TS>

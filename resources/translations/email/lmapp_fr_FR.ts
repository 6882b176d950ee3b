<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>EmailAlertSettingTab</name>
        <message>
            <source>Alert Emails</source>
            <translation>E-mails d’alerte</translation>
        </message>
        <message>
            <source>Alert emails settings saved successfully</source>
            <translation>Paramètres des e-mails d’alerte enregistrés</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Activé</translation>
        </message>
        <message>
            <source>Failed to save SMPT settings</source>
            <translation>Impossible d’enregistrer les paramètres SMTP</translation>
        </message>
        <message>
            <source>Failed to save alert emails settings</source>
            <translation>Impossible d’enregistrer les paramètres des e-mails d’alerte</translation>
        </message>
        <message>
            <source>Failed to save scheduled emails settings</source>
            <translation>Impossible d’enregistrer les paramètres des e-mails programmés</translation>
        </message>
        <message>
            <source>Failed to sent test mail</source>
            <translation>Impossible d’envoyer l’e-mail de test</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Papier bientôt épuisé - Erreur</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Papier bientôt épuisé - Avertissement</translation>
        </message>
        <message>
            <source>Recipients Emails (separated by ;)</source>
            <translation>E-mails des destinataires (séparés par ;)</translation>
        </message>
        <message>
            <source>Retry Time (min)</source>
            <translation>Délai avant nouvel essai (min)</translation>
        </message>
        <message>
            <source>SMTP host</source>
            <translation>Serveur SMTP</translation>
        </message>
        <message>
            <source>SMTP password</source>
            <translation>Mot de passe SMTP</translation>
        </message>
        <message>
            <source>SMTP port</source>
            <translation>Port SMTP</translation>
        </message>
        <message>
            <source>SMTP settings</source>
            <translation>Paramètres SMTP</translation>
        </message>
        <message>
            <source>SMTP settings saved successfully</source>
            <translation>Paramètres SMTP enregistrés</translation>
        </message>
        <message>
            <source>SMTP username</source>
            <translation>Nom d’utilisateur SMTP</translation>
        </message>
        <message>
            <source>Save settings</source>
            <translation>Enregistrer les paramètres</translation>
        </message>
        <message>
            <source>Scheduled Emails</source>
            <translation>E-mails programmés</translation>
        </message>
        <message>
            <source>Scheduled Time</source>
            <translation>Heure programmée</translation>
        </message>
        <message>
            <source>Scheduled emails settings saved successfully</source>
            <translation>Paramètres des e-mails programmés enregistrés</translation>
        </message>
        <message>
            <source>Sender Email</source>
            <translation>E-mail de l’expéditeur</translation>
        </message>
        <message>
            <source>Sending...</source>
            <translation>Envoi en cours...</translation>
        </message>
        <message>
            <source>Test email</source>
            <translation>E-mail de test</translation>
        </message>
        <message>
            <source>Test email sent successfully</source>
            <translation>E-mail de test envoyé</translation>
        </message>
        <message>
            <source>The SMTP port must be a whole number from 0 to 65535</source>
            <translation>Le port SMTP doit être un nombre entier compris entre 0 et 65535</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>Alertes e-mail</translation>
        </message>
    </context>
    <context>
        <name>NotificationManager</name>
        <message>
            <source>Failed to send Email alert. Email alert service turned off</source>
            <translation>Impossible d’envoyer l’e-mail d’alerte. Le service des e-mails d’alerte a été désactivé</translation>
        </message>
        <message>
            <source>Failed to send Schedule email. Schedule email service turned off</source>
            <translation>Impossible d’envoyer l’e-mail programmé. Le service des e-mails programmés a été désactivé</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Warning</source>
            <translation>ZOV Lumo - Alerte imprimante %1 - Avertissement papier</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Error</source>
            <translation>ZOV Lumo - Alerte imprimante %1 - Erreur papier</translation>
        </message>
        <message>
            <source>ZOV Lumo - Test Mail</source>
            <translation>ZOV Lumo - E-mail de test</translation>
        </message>
        <message>
            <source>ZOV Lumo - Scheduled Infos</source>
            <translation>ZOV Lumo - Informations programmées</translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>EmailAlertSettingTab</name>
        <message>
            <source>Alert Emails</source>
            <translation>Письма с оповещениями</translation>
        </message>
        <message>
            <source>Alert emails settings saved successfully</source>
            <translation>Настройки писем с оповещениями сохранены</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Включено</translation>
        </message>
        <message>
            <source>Failed to save SMPT settings</source>
            <translation>Не удалось сохранить настройки SMTP</translation>
        </message>
        <message>
            <source>Failed to save alert emails settings</source>
            <translation>Не удалось сохранить настройки писем с оповещениями</translation>
        </message>
        <message>
            <source>Failed to save scheduled emails settings</source>
            <translation>Не удалось сохранить настройки запланированных писем</translation>
        </message>
        <message>
            <source>Failed to sent test mail</source>
            <translation>Не удалось отправить тестовое письмо</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Заканчивается бумага - Ошибка</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Заканчивается бумага - Предупреждение</translation>
        </message>
        <message>
            <source>Recipients Emails (separated by ;)</source>
            <translation>Адреса получателей (через ;)</translation>
        </message>
        <message>
            <source>Retry Time (min)</source>
            <translation>Интервал повтора (мин)</translation>
        </message>
        <message>
            <source>SMTP host</source>
            <translation>Сервер SMTP</translation>
        </message>
        <message>
            <source>SMTP password</source>
            <translation>Пароль SMTP</translation>
        </message>
        <message>
            <source>SMTP port</source>
            <translation>Порт SMTP</translation>
        </message>
        <message>
            <source>SMTP settings</source>
            <translation>Настройки SMTP</translation>
        </message>
        <message>
            <source>SMTP settings saved successfully</source>
            <translation>Настройки SMTP сохранены</translation>
        </message>
        <message>
            <source>SMTP username</source>
            <translation>Имя пользователя SMTP</translation>
        </message>
        <message>
            <source>Save settings</source>
            <translation>Сохранить настройки</translation>
        </message>
        <message>
            <source>Scheduled Emails</source>
            <translation>Запланированные письма</translation>
        </message>
        <message>
            <source>Scheduled Time</source>
            <translation>Запланированное время</translation>
        </message>
        <message>
            <source>Scheduled emails settings saved successfully</source>
            <translation>Настройки запланированных писем сохранены</translation>
        </message>
        <message>
            <source>Sender Email</source>
            <translation>Адрес отправителя</translation>
        </message>
        <message>
            <source>Sending...</source>
            <translation>Отправка...</translation>
        </message>
        <message>
            <source>Test email</source>
            <translation>Тестовое письмо</translation>
        </message>
        <message>
            <source>Test email sent successfully</source>
            <translation>Тестовое письмо отправлено</translation>
        </message>
        <message>
            <source>The SMTP port must be a whole number from 0 to 65535</source>
            <translation>Порт SMTP должен быть целым числом от 0 до 65535</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>E-mail</translation>
        </message>
    </context>
    <context>
        <name>NotificationManager</name>
        <message>
            <source>Failed to send Email alert. Email alert service turned off</source>
            <translation>Не удалось отправить письмо с оповещением. Служба писем с оповещениями отключена</translation>
        </message>
        <message>
            <source>Failed to send Schedule email. Schedule email service turned off</source>
            <translation>Не удалось отправить запланированное письмо. Служба запланированных писем отключена</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Warning</source>
            <translation>ZOV Lumo - Оповещение принтера %1 - Предупреждение о бумаге</translation>
        </message>
        <message>
            <source>ZOV Lumo - Printer Alert %1 - Paper Error</source>
            <translation>ZOV Lumo - Оповещение принтера %1 - Ошибка бумаги</translation>
        </message>
        <message>
            <source>ZOV Lumo - Test Mail</source>
            <translation>ZOV Lumo - Тестовое письмо</translation>
        </message>
        <message>
            <source>ZOV Lumo - Scheduled Infos</source>
            <translation>ZOV Lumo - Запланированная информация</translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>%1 version %2
Copyright ZOV. All rights reserved.</source>
            <translation>%1 versão %2
Copyright ZOV. Todos os direitos reservados.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Procurar atualizações</translation>
        </message>
        <message>
            <source>Checking the update...</source>
            <translation>A verificar a atualização...</translation>
        </message>
        <message>
            <source>Downloading update %1%</source>
            <translation>A transferir a atualização %1%</translation>
        </message>
        <message>
            <source>Downloading update...</source>
            <translation>A transferir a atualização...</translation>
        </message>
        <message>
            <source>Install updates now</source>
            <translation>Instalar agora as atualizações</translation>
        </message>
        <message>
            <source>about_tab_name</source>
            <translation>Acerca de</translation>
        </message>
    </context>
</TS>

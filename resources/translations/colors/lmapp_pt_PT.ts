<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>ColorSettingTab</name>
        <message>
            <source>Blue</source>
            <translation>Azul</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Brilho</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Contraste</translation>
        </message>
        <message>
            <source>Gamma</source>
            <translation>Gama</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Verde</translation>
        </message>
        <message>
            <source>RGB</source>
            <translation>RGB</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Vermelho</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Saturação</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Definições guardadas</translation>
        </message>
        <message>
            <source>Sharpness</source>
            <translation>Nitidez</translation>
        </message>
        <message>
            <source>Some color settings have been changed</source>
            <translation>Algumas definições de cor foram alteradas</translation>
        </message>
        <message>
            <source>Sync Channels</source>
            <translation>Sincronizar canais</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Não foi possível guardar as definições</translation>
        </message>
        <message>
            <source>Updating the preview...</source>
            <translation>A atualizar a pré-visualização...</translation>
        </message>
        <message>
            <source>Use Auto Color Correction</source>
            <translation>Usar correção automática da cor</translation>
        </message>
        <message>
            <source>Use ICM</source>
            <translation>Usar ICM</translation>
        </message>
        <message>
            <source>Would you like to keep it?</source>
            <translation>Pretende mantê-las?</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Cores</translation>
        </message>
    </context>
</TS>

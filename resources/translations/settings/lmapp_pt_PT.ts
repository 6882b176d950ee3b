<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>SettingsSettingTab</name>
        <message>
            <source>2 inches cut offset (px)</source>
            <translation>Desvio do corte de 2 polegadas (px)</translation>
        </message>
        <message>
            <source>Additional Lumo path</source>
            <translation>Caminho adicional do Lumo</translation>
        </message>
        <message>
            <source>Archive images</source>
            <translation>Arquivar imagens</translation>
        </message>
        <message>
            <source>Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>Decurl</source>
            <translation>Alisamento do papel</translation>
        </message>
        <message>
            <source>Do you want to restart the software?</source>
            <translation>Pretende reiniciar o software?</translation>
        </message>
        <message>
            <source>Fine matte</source>
            <translation>Mate fino</translation>
        </message>
        <message>
            <source>Glossy</source>
            <translation>Brilhante</translation>
        </message>
        <message>
            <source>High density</source>
            <translation>Alta densidade</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Polegadas</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Luster</source>
            <translation>Acetinado</translation>
        </message>
        <message>
            <source>Matte</source>
            <translation>Mate</translation>
        </message>
        <message>
            <source>Metrics</source>
            <translation>Unidade de medida</translation>
        </message>
        <message>
            <source>Multicut timeout (sec.)</source>
            <translation>Tempo limite de multicorte (s)</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Não</translation>
        </message>
        <message>
            <source>Overcoat type</source>
            <translation>Tipo de laminado</translation>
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
            <source>Partial matte overcoat type</source>
            <translation>Tipo de laminado de mate parcial</translation>
        </message>
        <message>
            <source>Prints</source>
            <translation>Impressões</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolução</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Definições guardadas</translation>
        </message>
        <message>
            <source>Start minimized</source>
            <translation>Iniciar minimizado</translation>
        </message>
        <message>
            <source>The changes you have made require a software restart</source>
            <translation>As alterações efetuadas exigem o reinício do software</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Não foi possível guardar as definições</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sim</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Definições</translation>
        </message>
    </context>
</TS>

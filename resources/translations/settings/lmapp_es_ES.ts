<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>SettingsSettingTab</name>
        <message>
            <source>2 inches cut offset (px)</source>
            <translation>Desplazamiento del corte de 2 pulgadas (px)</translation>
        </message>
        <message>
            <source>Additional Lumo path</source>
            <translation>Ruta adicional de Lumo</translation>
        </message>
        <message>
            <source>Archive images</source>
            <translation>Archivar imágenes</translation>
        </message>
        <message>
            <source>Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>Decurl</source>
            <translation>Aplanado del papel</translation>
        </message>
        <message>
            <source>Do you want to restart the software?</source>
            <translation>¿Desea reiniciar el programa?</translation>
        </message>
        <message>
            <source>Fine matte</source>
            <translation>Mate fino</translation>
        </message>
        <message>
            <source>Glossy</source>
            <translation>Brillante</translation>
        </message>
        <message>
            <source>High density</source>
            <translation>Alta densidad</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Pulgadas</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Luster</source>
            <translation>Satinado</translation>
        </message>
        <message>
            <source>Matte</source>
            <translation>Mate</translation>
        </message>
        <message>
            <source>Metrics</source>
            <translation>Unidad de medida</translation>
        </message>
        <message>
            <source>Multicut timeout (sec.)</source>
            <translation>Tiempo de espera de multicorte (s)</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Overcoat type</source>
            <translation>Tipo de laminado</translation>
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
            <source>Partial matte overcoat type</source>
            <translation>Tipo de laminado de mate parcial</translation>
        </message>
        <message>
            <source>Prints</source>
            <translation>Impresiones</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolución</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Ajustes guardados</translation>
        </message>
        <message>
            <source>Start minimized</source>
            <translation>Iniciar minimizado</translation>
        </message>
        <message>
            <source>The changes you have made require a software restart</source>
            <translation>Los cambios realizados requieren reiniciar el programa</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>No se han podido guardar los ajustes</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Ajustes</translation>
        </message>
    </context>
</TS>

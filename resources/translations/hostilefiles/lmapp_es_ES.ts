<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>LMRepository</name>
        <message>
            <source>with it the borders files of the formats would hold more than %1 MiB together, the most the station reads</source>
            <translation>con él, los archivos de marcos de los formatos ocuparían más de %1 MiB en total, el máximo que lee la estación</translation>
        </message>
        <message>
            <source>with it the formats would have more than %1 borders and patterns together, the most the station reads</source>
            <translation>con él, los formatos tendrían más de %1 marcos y patrones en total, el máximo que lee la estación</translation>
        </message>
    </context>
    <context>
        <name>XmlConverter</name>
        <message>
            <source>The element "%1" has the attribute "%2", which the station never writes.</source>
            <translation>El elemento «%1» tiene el atributo «%2», que la estación nunca escribe.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2" more than once.</source>
            <translation>El elemento «%1» contiene «%2» más de una vez.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2", which the station never writes there.</source>
            <translation>El elemento «%1» contiene «%2», que la estación nunca escribe ahí.</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>The formats already have %1 borders and patterns together, the most the station holds. Remove one of any format to add another.</source>
            <translation>Los formatos ya tienen %1 marcos y patrones en total, el máximo que admite la estación. Elimine uno de cualquier formato para añadir otro.</translation>
        </message>
    </context>
    <context>
        <name>FolderSwap</name>
        <message>
            <source>A settings import cut short was undone at the start: the earlier folder "%1" is back in the repository, and the folder that stood in its place was kept as %2, since the station cannot tell whether the import made it. Look at it and remove it when it is not needed.</source>
            <translation>Al iniciar se deshizo una importación de ajustes interrumpida: la carpeta anterior «%1» vuelve a estar en el repositorio y la carpeta que ocupaba su lugar se guardó como %2, ya que la estación no puede saber si la creó la importación. Revísela y elimínela cuando no la necesite.</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters or are not valid UTF-8 were left out: no log is named so</source>
            <translation>Se omitieron %1 archivos con caracteres de control o UTF-8 no válido en el nombre: ningún registro se llama así</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2) and could not be moved aside (%3): the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>La lista de enlaces simbólicos ya notificados, %1, no se puede leer (%2) y no se ha podido apartar (%3): los enlaces simbólicos que hay ahora en las carpetas vigiladas no se imprimen ni se vuelven a nombrar uno por uno</translation>
        </message>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2); it was kept as %3: the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>La lista de enlaces simbólicos ya notificados, %1, no se puede leer (%2); se ha guardado como %3: los enlaces simbólicos que hay ahora en las carpetas vigiladas no se imprimen ni se vuelven a nombrar uno por uno</translation>
        </message>
        <message>
            <source>The watch folders hold more than %L1 symbolic links: none of them is printed, and the links beyond the first %L1 are not named one by one</source>
            <translation>Las carpetas vigiladas contienen más de %L1 enlaces simbólicos: ninguno se imprime, y los enlaces que pasan de los primeros %L1 no se nombran uno por uno</translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>LMRepository</name>
        <message>
            <source>with it the borders files of the formats would hold more than %1 MiB together, the most the station reads</source>
            <translation>com ele, os ficheiros de molduras dos formatos teriam mais de %1 MiB no total, o máximo que a estação lê</translation>
        </message>
        <message>
            <source>with it the formats would have more than %1 borders and patterns together, the most the station reads</source>
            <translation>com ele, os formatos teriam mais de %1 molduras e padrões no total, o máximo que a estação lê</translation>
        </message>
    </context>
    <context>
        <name>XmlConverter</name>
        <message>
            <source>The element "%1" has the attribute "%2", which the station never writes.</source>
            <translation>O elemento «%1» tem o atributo «%2», que a estação nunca escreve.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2" more than once.</source>
            <translation>O elemento «%1» contém «%2» mais de uma vez.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2", which the station never writes there.</source>
            <translation>O elemento «%1» contém «%2», que a estação nunca escreve aí.</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>The formats already have %1 borders and patterns together, the most the station holds. Remove one of any format to add another.</source>
            <translation>Os formatos já têm %1 molduras e padrões no total, o máximo que a estação comporta. Remova um de qualquer formato para adicionar outro.</translation>
        </message>
    </context>
    <context>
        <name>FolderSwap</name>
        <message>
            <source>A settings import cut short was undone at the start: the earlier folder "%1" is back in the repository, and the folder that stood in its place was kept as %2, since the station cannot tell whether the import made it. Look at it and remove it when it is not needed.</source>
            <translation>No arranque foi anulada uma importação de definições interrompida: a pasta anterior «%1» voltou ao repositório e a pasta que estava no seu lugar foi guardada como %2, porque a estação não consegue saber se foi a importação que a criou. Verifique-a e remova-a quando não for necessária.</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters or are not valid UTF-8 were left out: no log is named so</source>
            <translation>%1 ficheiros com caracteres de controlo ou UTF-8 inválido no nome foram deixados de fora: nenhum registo tem esse nome</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2) and could not be moved aside (%3): the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>A lista de ligações simbólicas já comunicadas, %1, não pode ser lida (%2) e não pôde ser posta de parte (%3): as ligações simbólicas que estão agora nas pastas vigiadas não são impressas nem voltam a ser nomeadas uma a uma</translation>
        </message>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2); it was kept as %3: the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>A lista de ligações simbólicas já comunicadas, %1, não pode ser lida (%2); foi guardada como %3: as ligações simbólicas que estão agora nas pastas vigiadas não são impressas nem voltam a ser nomeadas uma a uma</translation>
        </message>
        <message>
            <source>The watch folders hold more than %L1 symbolic links: none of them is printed, and the links beyond the first %L1 are not named one by one</source>
            <translation>As pastas vigiadas contêm mais de %L1 ligações simbólicas: nenhuma é impressa, e as ligações além das primeiras %L1 não são nomeadas uma a uma</translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>LMRepository</name>
        <message>
            <source>with it the borders files of the formats would hold more than %1 MiB together, the most the station reads</source>
            <translation>cu el, fișierele de rame ale formatelor ar avea în total peste %1 MiB, cel mai mult pe care îl citește stația</translation>
        </message>
        <message>
            <source>with it the formats would have more than %1 borders and patterns together, the most the station reads</source>
            <translation>cu el, formatele ar avea în total peste %1 rame și modele, cel mai mult pe care îl citește stația</translation>
        </message>
    </context>
    <context>
        <name>XmlConverter</name>
        <message>
            <source>The element "%1" has the attribute "%2", which the station never writes.</source>
            <translation>Elementul „%1” are atributul „%2”, pe care stația nu îl scrie niciodată.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2" more than once.</source>
            <translation>Elementul „%1” conține „%2” de mai multe ori.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2", which the station never writes there.</source>
            <translation>Elementul „%1” conține „%2”, pe care stația nu îl scrie niciodată acolo.</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>The formats already have %1 borders and patterns together, the most the station holds. Remove one of any format to add another.</source>
            <translation>Formatele au deja în total %1 rame și modele, cel mai mult pe care îl poate avea stația. Eliminați unul din orice format pentru a adăuga altul.</translation>
        </message>
    </context>
    <context>
        <name>FolderSwap</name>
        <message>
            <source>A settings import cut short was undone at the start: the earlier folder "%1" is back in the repository, and the folder that stood in its place was kept as %2, since the station cannot tell whether the import made it. Look at it and remove it when it is not needed.</source>
            <translation>La pornire a fost anulat un import de setări întrerupt: dosarul anterior „%1” este din nou în depozit, iar dosarul care îi luase locul a fost păstrat ca %2, deoarece stația nu poate ști dacă l-a creat importul. Verificați-l și eliminați-l când nu mai este necesar.</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters or are not valid UTF-8 were left out: no log is named so</source>
            <translation>Au fost omise %1 fișiere cu caractere de control sau UTF-8 nevalid în nume: niciun jurnal nu se numește așa</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2) and could not be moved aside (%3): the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>Lista legăturilor simbolice deja semnalate, %1, nu poate fi citită (%2) și nu a putut fi mutată deoparte (%3): legăturile simbolice aflate acum în dosarele monitorizate nu se imprimă și nu mai sunt numite una câte una</translation>
        </message>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2); it was kept as %3: the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>Lista legăturilor simbolice deja semnalate, %1, nu poate fi citită (%2); a fost păstrată ca %3: legăturile simbolice aflate acum în dosarele monitorizate nu se imprimă și nu mai sunt numite una câte una</translation>
        </message>
        <message>
            <source>The watch folders hold more than %L1 symbolic links: none of them is printed, and the links beyond the first %L1 are not named one by one</source>
            <translation>Dosarele monitorizate conțin mai mult de %L1 de legături simbolice: niciuna nu se imprimă, iar legăturile de după primele %L1 nu sunt numite una câte una</translation>
        </message>
    </context>
</TS>

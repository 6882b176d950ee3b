<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Another station (process %1) is already running on the folder %2; this one does not start, so that no photo is printed twice</source>
            <translation>Nad priečinkom %2 už beží iná stanica (proces %1); táto sa nespustí, aby sa žiadna fotografia nevytlačila dvakrát</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing and is not printed again while it is unchanged</source>
            <translation>Súbor %1 nie je možné odstrániť zo sledovaného priečinka %2 (iba na čítanie?); bol pripravený na tlač a kým sa nezmení, znova sa netlačí</translation>
        </message>
        <message>
            <source>The file %1 changed while it was prepared for printing; the version read is printed and the new one is prepared again</source>
            <translation>Súbor %1 sa počas prípravy na tlač zmenil; vytlačí sa načítaná verzia a nová sa pripraví znova</translation>
        </message>
        <message>
            <source>The file %1 could not be prepared for printing: %2; it will be tried again</source>
            <translation>Súbor %1 nie je možné pripraviť na tlač: %2; skúsi sa to znova</translation>
        </message>
        <message>
            <source>The file %1 could not be printed: %2; it stays in its folder</source>
            <translation>Súbor %1 nie je možné vytlačiť: %2; zostáva vo svojom priečinku</translation>
        </message>
        <message>
            <source>The folder %1 is missing and could not be created again; no photo is taken until it exists</source>
            <translation>Priečinok %1 chýba a nie je možné ho znova vytvoriť; kým nebude existovať, neprevezme sa žiadna fotografia</translation>
        </message>
        <message>
            <source>The folder %1 was missing and has been created again</source>
            <translation>Priečinok %1 chýbal a bol znova vytvorený</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete and was moved to %2; it is not printed</source>
            <translation>Tlačový súbor %1 vo fronte je poškodený alebo neúplný a bol presunutý do %2; nevytlačí sa</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete; it is not printed</source>
            <translation>Tlačový súbor %1 vo fronte je poškodený alebo neúplný; nevytlačí sa</translation>
        </message>
        <message>
            <source>The watch folder %1 is missing and could not be created again</source>
            <translation>Sledovaný priečinok %1 chýba a nie je možné ho znova vytvoriť</translation>
        </message>
        <message>
            <source>The watch folder %1 was missing and has been created again</source>
            <translation>Sledovaný priečinok %1 chýbal a bol znova vytvorený</translation>
        </message>
        <message>
            <source>it could not be prepared for printing</source>
            <translation>príprava na tlač zlyhala</translation>
        </message>
        <message>
            <source>it is not an image</source>
            <translation>nejde o obrázok</translation>
        </message>
        <message>
            <source>its image format is not supported</source>
            <translation>formát obrázka nie je podporovaný</translation>
        </message>
        <message>
            <source>its print file could not be written (is the disk full?)</source>
            <translation>tlačový súbor nie je možné zapísať (je disk plný?)</translation>
        </message>
        <message>
            <source>the file is empty</source>
            <translation>súbor je prázdny</translation>
        </message>
        <message>
            <source>the image is damaged</source>
            <translation>obrázok je poškodený</translation>
        </message>
        <message>
            <source>the image is still incomplete after %1 seconds</source>
            <translation>obrázok je aj po %1 s stále neúplný</translation>
        </message>
        <message>
            <source>the image is too large to be decoded in %1 MB</source>
            <translation>obrázok je príliš veľký na dekódovanie v %1 MB</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing. The list of photos not to print again, %3, could not be written (%4); it is tried again while the station runs. Should the station stop before it is written, remove the file from the watch folder first, or it prints again</source>
            <translation>Súbor %1 nemožno odstrániť zo sledovaného priečinka %2 (len na čítanie?); bol pripravený na tlač. Zoznam fotografií, ktoré sa nemajú znova tlačiť, %3, sa nepodarilo zapísať (%4); skúša sa znova, kým stanica beží. Ak sa stanica zastaví skôr, než sa zapíše, najprv súbor zo sledovaného priečinka odstráňte, inak sa vytlačí znova</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could be written now: they are not printed again while they are unchanged</source>
            <translation>Zoznam fotografií ponechaných v ich sledovaných priečinkoch, %1, sa teraz podarilo zapísať: kým sa nezmenia, znova sa netlačia</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3; it is marked as printed and is not printed again</source>
            <translation>Vytlačený súbor %1 zostáva v %2, pretože %3; je označený ako vytlačený a znova sa netlačí</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because %3; it is not printed again</source>
            <translation>Vytlačený súbor %1 bol presunutý do %2, pretože %3; znova sa netlačí</translation>
        </message>
        <message>
            <source>it could not be archived</source>
            <translation>ho nie je možné archivovať</translation>
        </message>
        <message>
            <source>it could not be deleted</source>
            <translation>ho nie je možné odstrániť</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could be marked now: it is archived at the next start</source>
            <translation>Vytlačený súbor %1 v %2 sa teraz podarilo označiť: archivuje sa pri ďalšom spustení</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because it could not be archived; it is not printed again. Its mark to be archived at the next start could not be written (%3) and is tried again while the station runs; should the station stop before, archive the file from there by hand</source>
            <translation>Vytlačený súbor %1 bol presunutý do %2, pretože ho nebolo možné archivovať; znova sa netlačí. Jeho značku na archiváciu pri ďalšom spustení sa nepodarilo zapísať (%3); skúša sa znova, kým stanica beží. Ak sa stanica zastaví skôr, archivujte súbor odtiaľ ručne</translation>
        </message>
    </context>
</TS>

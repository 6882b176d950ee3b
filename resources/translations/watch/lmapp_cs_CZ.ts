<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Another station (process %1) is already running on the folder %2; this one does not start, so that no photo is printed twice</source>
            <translation>Nad složkou %2 již běží jiná stanice (proces %1); tato se nespustí, aby se žádná fotografie nevytiskla dvakrát</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing and is not printed again while it is unchanged</source>
            <translation>Soubor %1 nelze odstranit ze sledované složky %2 (jen pro čtení?); byl připraven k tisku a dokud se nezmění, znovu se netiskne</translation>
        </message>
        <message>
            <source>The file %1 changed while it was prepared for printing; the version read is printed and the new one is prepared again</source>
            <translation>Soubor %1 se během přípravy k tisku změnil; vytiskne se načtená verze a nová se připraví znovu</translation>
        </message>
        <message>
            <source>The file %1 could not be prepared for printing: %2; it will be tried again</source>
            <translation>Soubor %1 nelze připravit k tisku: %2; bude to zkoušeno znovu</translation>
        </message>
        <message>
            <source>The file %1 could not be printed: %2; it stays in its folder</source>
            <translation>Soubor %1 nelze vytisknout: %2; zůstává ve své složce</translation>
        </message>
        <message>
            <source>The folder %1 is missing and could not be created again; no photo is taken until it exists</source>
            <translation>Složka %1 chybí a nelze ji znovu vytvořit; dokud nebude existovat, nepřevezme se žádná fotografie</translation>
        </message>
        <message>
            <source>The folder %1 was missing and has been created again</source>
            <translation>Složka %1 chyběla a byla znovu vytvořena</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete and was moved to %2; it is not printed</source>
            <translation>Tiskový soubor %1 ve frontě je poškozený nebo neúplný a byl přesunut do %2; nevytiskne se</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete; it is not printed</source>
            <translation>Tiskový soubor %1 ve frontě je poškozený nebo neúplný; nevytiskne se</translation>
        </message>
        <message>
            <source>The watch folder %1 is missing and could not be created again</source>
            <translation>Sledovaná složka %1 chybí a nelze ji znovu vytvořit</translation>
        </message>
        <message>
            <source>The watch folder %1 was missing and has been created again</source>
            <translation>Sledovaná složka %1 chyběla a byla znovu vytvořena</translation>
        </message>
        <message>
            <source>it could not be prepared for printing</source>
            <translation>příprava k tisku selhala</translation>
        </message>
        <message>
            <source>it is not an image</source>
            <translation>nejde o obrázek</translation>
        </message>
        <message>
            <source>its image format is not supported</source>
            <translation>formát obrázku není podporován</translation>
        </message>
        <message>
            <source>its print file could not be written (is the disk full?)</source>
            <translation>tiskový soubor nelze zapsat (je disk plný?)</translation>
        </message>
        <message>
            <source>the file is empty</source>
            <translation>soubor je prázdný</translation>
        </message>
        <message>
            <source>the image is damaged</source>
            <translation>obrázek je poškozený</translation>
        </message>
        <message>
            <source>the image is still incomplete after %1 seconds</source>
            <translation>obrázek je i po %1 s stále neúplný</translation>
        </message>
        <message>
            <source>the image is too large to be decoded in %1 MB</source>
            <translation>obrázek je příliš velký na dekódování v %1 MB</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing. The list of photos not to print again, %3, could not be written (%4); it is tried again while the station runs. Should the station stop before it is written, remove the file from the watch folder first, or it prints again</source>
            <translation>Soubor %1 nelze smazat ze sledované složky %2 (jen pro čtení?); byl připraven k tisku. Seznam fotografií, které se nemají znovu tisknout, %3, se nepodařilo zapsat (%4); zkouší se znovu, dokud stanice běží. Pokud se stanice zastaví dříve, než se zapíše, nejprve soubor ze sledované složky odstraňte, jinak se vytiskne znovu</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could be written now: they are not printed again while they are unchanged</source>
            <translation>Seznam fotografií ponechaných v jejich sledovaných složkách, %1, se nyní podařilo zapsat: dokud se nezmění, znovu se netisknou</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3; it is marked as printed and is not printed again</source>
            <translation>Vytištěný soubor %1 zůstává v %2, protože %3; je označen jako vytištěný a znovu se netiskne</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because %3; it is not printed again</source>
            <translation>Vytištěný soubor %1 byl přesunut do %2, protože %3; znovu se netiskne</translation>
        </message>
        <message>
            <source>it could not be archived</source>
            <translation>jej nelze archivovat</translation>
        </message>
        <message>
            <source>it could not be deleted</source>
            <translation>jej nelze odstranit</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could be marked now: it is archived at the next start</source>
            <translation>Vytištěný soubor %1 v %2 se nyní podařilo označit: archivuje se při příštím spuštění</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because it could not be archived; it is not printed again. Its mark to be archived at the next start could not be written (%3) and is tried again while the station runs; should the station stop before, archive the file from there by hand</source>
            <translation>Vytištěný soubor %1 byl přesunut do %2, protože jej nešlo archivovat; znovu se netiskne. Jeho značku pro archivaci při příštím spuštění se nepodařilo zapsat (%3); zkouší se znovu, dokud stanice běží. Pokud se stanice zastaví dříve, archivujte soubor odtud ručně</translation>
        </message>
    </context>
</TS>

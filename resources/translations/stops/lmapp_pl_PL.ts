<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Plik wydruku %1 pozostawiony w kolejce przez poprzednie uruchomienie został usunięty: jego zdjęcie %2 nadal znajduje się w obserwowanym folderze i zostanie stamtąd wydrukowane</translation>
        </message>
    </context>
</TS>

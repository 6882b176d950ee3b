<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The lock file %1 of the station cannot be opened or locked (%2); this station does not start, so that no photo is printed twice</source>
            <translation>Pliku blokady stacji %1 nie można otworzyć ani zablokować (%2); ta stacja nie uruchamia się, aby żadne zdjęcie nie zostało wydrukowane dwa razy</translation>
        </message>
    </context>
</TS>

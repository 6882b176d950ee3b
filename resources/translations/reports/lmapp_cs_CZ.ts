<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The lock file %1 of the station cannot be opened or locked (%2); this station does not start, so that no photo is printed twice</source>
            <translation>Zamykací soubor stanice %1 nelze otevřít ani zamknout (%2); tato stanice se nespustí, aby se žádná fotografie nevytiskla dvakrát</translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The lock file %1 of the station cannot be opened or locked (%2); this station does not start, so that no photo is printed twice</source>
            <translation>Zamykací súbor stanice %1 nemožno otvoriť ani zamknúť (%2); táto stanica sa nespustí, aby sa žiadna fotografia nevytlačila dvakrát</translation>
        </message>
    </context>
</TS>

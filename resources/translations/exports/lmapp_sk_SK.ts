<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>LogArchive</name>
        <message>
            <source>No private folder could be made for the export</source>
            <translation>Pre export sa nepodarilo vytvoriť súkromný priečinok</translation>
        </message>
    </context>
</TS>

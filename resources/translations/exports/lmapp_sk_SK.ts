<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters were left out: no log is named so</source>
            <translation>Vynechané súbory s riadiacimi znakmi v názve: %1 (žiadny protokol sa tak nevolá)</translation>
        </message>
        <message>
            <source>No private folder could be made for the export</source>
            <translation>Pre export sa nepodarilo vytvoriť súkromný priečinok</translation>
        </message>
    </context>
</TS>

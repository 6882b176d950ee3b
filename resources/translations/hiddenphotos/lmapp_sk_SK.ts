<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 has been prepared for printing but could neither be deleted from the watch folder %2 nor put back: it is there as the hidden file %3 until it can be deleted, at the latest at the next start. It is not printed again</source>
            <translation>Súbor %1 bol pripravený na tlač, ale nedal sa zmazať zo sledovaného priečinka %2 ani vrátiť späť: je tam ako skrytý súbor %3, kým ho nebude možné zmazať, najneskôr pri ďalšom spustení. Znova sa netlačí</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it could not be put back: rename it to print it</source>
            <translation>Skrytý súbor %1 vo sledovanom priečinku %2 je fotografia, ktorú uvoľňoval skorší beh, a nezostal z nej žiadny tlačový súbor; nedala sa vrátiť späť: premenujte ju, aby sa vytlačila</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it was put back as %3 and is printed</source>
            <translation>Skrytý súbor %1 vo sledovanom priečinku %2 je fotografia, ktorú uvoľňoval skorší beh, a nezostal z nej žiadny tlačový súbor; bola vrátená ako %3 a vytlačí sa</translation>
        </message>
    </context>
</TS>

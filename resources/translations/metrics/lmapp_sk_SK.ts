<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 in %2 was not moved to %3, the folder of its print size since the metrics changed, because a file of that name is there; move it there under another name to print it</source>
            <translation>Súbor %1 v %2 nebol presunutý do %3, priečinka jeho veľkosti tlače od zmeny jednotiek, pretože sa tam nachádza súbor s rovnakým názvom; presuňte ho tam pod iným názvom, aby sa vytlačil</translation>
        </message>
        <message>
            <source>The file %1 in %2 could not be moved to %3, the folder of its print size since the metrics changed; move it there to print it</source>
            <translation>Súbor %1 v %2 sa nepodarilo presunúť do %3, priečinka jeho veľkosti tlače od zmeny jednotiek; presuňte ho tam, aby sa vytlačil</translation>
        </message>
        <message numerus="yes">
            <source>The metrics changed: %n file(s) in %1 moved to %2, the folder of their print size now</source>
            <translation>
                <numerusform>Jednotky sa zmenili: %n súbor z %1 bol presunutý do %2, teraz priečinka jeho veľkosti tlače</numerusform>
                <numerusform>Jednotky sa zmenili: %n súbory z %1 boli presunuté do %2, teraz priečinka ich veľkosti tlače</numerusform>
                <numerusform>Jednotky sa zmenili: %n súborov z %1 bolo presunutých do %2, teraz priečinka ich veľkosti tlače</numerusform>
            </translation>
        </message>
    </context>
</TS>

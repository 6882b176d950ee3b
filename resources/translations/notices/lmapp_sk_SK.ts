<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>Print removed from the queue: the image file %1 no longer exists (printer %2, format %3)</source>
            <translation>Tlač odstránená z frontu: obrázkový súbor %1 už neexistuje (tlačiareň %2, formát %3)</translation>
        </message>
        <message>
            <source>Print waiting: the pattern file of %1 is missing (printer %2, format %3)</source>
            <translation>Tlač čaká: chýba súbor vzoru pre %1 (tlačiareň %2, formát %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 is not connected (format %2)</source>
            <translation>Tlač čaká: tlačiareň %1 nie je pripojená (formát %2)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the format %2 with its media</source>
            <translation>Tlač čaká: tlačiareň %1 neponúka formát %2 so svojím médiom</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the finish %2 (format %3)</source>
            <translation>Tlač čaká: tlačiareň %1 neponúka povrchovú úpravu %2 (formát %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 cannot print the format %2 on its media</source>
            <translation>Tlač čaká: tlačiareň %1 nemôže vytlačiť formát %2 na svoje médium</translation>
        </message>
        <message>
            <source>Print could not be sent to printer %1 (format %2); it will be tried again</source>
            <translation>Tlač sa nepodarilo odoslať do tlačiarne %1 (formát %2); skúsi sa znova</translation>
        </message>
        <message>
            <source>The print file %1 could not be composed for printer %2 and was taken out of the print queue; it stays in the folder queue</source>
            <translation>Tlačový súbor %1 sa nepodarilo zostaviť pre tlačiareň %2 a bol vyradený z tlačového frontu; zostáva vo fronte priečinka</translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>Print removed from the queue: the image file %1 no longer exists (printer %2, format %3)</source>
            <translation>Tuloste poistettu jonosta: kuvatiedostoa %1 ei ole enää olemassa (tulostin %2, muoto %3)</translation>
        </message>
        <message>
            <source>Print waiting: the pattern file of %1 is missing (printer %2, format %3)</source>
            <translation>Tuloste odottaa: kohteen %1 kuviotiedosto puuttuu (tulostin %2, muoto %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 is not connected (format %2)</source>
            <translation>Tuloste odottaa: tulostin %1 ei ole kytkettynä (muoto %2)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the format %2 with its media</source>
            <translation>Tuloste odottaa: tulostin %1 ei tarjoa muotoa %2 nykyisellä tulostusmateriaalillaan</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the finish %2 (format %3)</source>
            <translation>Tuloste odottaa: tulostin %1 ei tarjoa pintakäsittelyä %2 (muoto %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 cannot print the format %2 on its media</source>
            <translation>Tuloste odottaa: tulostin %1 ei voi tulostaa muotoa %2 nykyiselle tulostusmateriaalilleen</translation>
        </message>
        <message>
            <source>Print could not be sent to printer %1 (format %2); it will be tried again</source>
            <translation>Tulostetta ei voitu lähettää tulostimeen %1 (muoto %2); sitä yritetään uudelleen</translation>
        </message>
        <message>
            <source>The print file %1 could not be composed for printer %2 and was taken out of the print queue; it stays in the folder queue</source>
            <translation>Tulostustiedostoa %1 ei voitu koostaa tulostimelle %2, ja se poistettiin tulostusjonosta; se jää kansiojonoon</translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The lock file %1 of the station cannot be opened or locked (%2); this station does not start, so that no photo is printed twice</source>
            <translation>Aseman lukitustiedostoa %1 ei voi avata eikä lukita (%2); tämä asema ei käynnisty, jottei mitään valokuvaa tulosteta kahdesti</translation>
        </message>
    </context>
</TS>

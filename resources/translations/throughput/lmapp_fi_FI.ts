<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Print of %1 moved from printer %2 to printer %3: printer %2 has not been able to print for %4 seconds</source>
            <translation>Kuvan %1 tulostus siirrettiin tulostimelta %2 tulostimelle %3: tulostin %2 ei ole pystynyt tulostamaan %4 sekuntiin</translation>
        </message>
    </context>
</TS>

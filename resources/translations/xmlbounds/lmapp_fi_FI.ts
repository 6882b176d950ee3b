<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>XmlConverter</name>
        <message>
            <source>%1 (line %2, column %3)</source>
            <translation>%1 (rivi %2, sarake %3)</translation>
        </message>
        <message>
            <source>A document type declaration is not taken.</source>
            <translation>Dokumenttityypin määrittelyä ei hyväksytä.</translation>
        </message>
        <message>
            <source>An element was expected.</source>
            <translation>Odotettiin elementtiä.</translation>
        </message>
        <message>
            <source>The element "%1" has more than %2 attributes.</source>
            <translation>Elementillä ”%1” on yli %2 määritettä.</translation>
        </message>
        <message>
            <source>The element "%1" holds more than %2 elements.</source>
            <translation>Elementti ”%1” sisältää yli %2 elementtiä.</translation>
        </message>
        <message>
            <source>The element "%1" holds the element "%2"; a value holds text only.</source>
            <translation>Elementti ”%1” sisältää elementin ”%2”; arvo sisältää vain tekstiä.</translation>
        </message>
        <message>
            <source>The entity "%1" is not taken.</source>
            <translation>Entiteettiä ”%1” ei hyväksytä.</translation>
        </message>
        <message>
            <source>The text holds no XML element.</source>
            <translation>Teksti ei sisällä XML-elementtiä.</translation>
        </message>
    </context>
    <context>
        <name>LMRepository</name>
        <message>
            <source>"%1" stands where "Border" belongs</source>
            <translation>”Border”-elementin paikalla on ”%1”</translation>
        </message>
        <message>
            <source>"%1" stands where "Borders" belongs</source>
            <translation>”Borders”-elementin paikalla on ”%1”</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); it was kept as %3 and the format has no borders until they are added again</source>
            <translation>Kehystiedostoa %1 ei voi lukea (%2); se säilytettiin nimellä %3, eikä muodolla ole kehyksiä ennen kuin ne lisätään uudelleen</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); the format has no borders and the file could not be kept aside: the next save of this format's borders replaces it</source>
            <translation>Kehystiedostoa %1 ei voi lukea (%2); muodolla ei ole kehyksiä, eikä tiedostoa voitu siirtää sivuun: tämän muodon kehysten seuraava tallennus korvaa sen</translation>
        </message>
        <message>
            <source>it holds a document type declaration or an entity</source>
            <translation>se sisältää dokumenttityypin määrittelyn tai entiteetin</translation>
        </message>
        <message>
            <source>it holds more than %1 KiB</source>
            <translation>se on yli %1 KiB</translation>
        </message>
        <message>
            <source>it holds more than %1 borders</source>
            <translation>se sisältää yli %1 kehystä</translation>
        </message>
        <message>
            <source>it holds no "Borders" element</source>
            <translation>se ei sisällä ”Borders”-elementtiä</translation>
        </message>
        <message>
            <source>it is not a plain file that can be read: %1</source>
            <translation>se ei ole luettava tavallinen tiedosto: %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A borders file in the archive cannot be read: %1</source>
            <translation>Arkiston kehystiedostoa ei voi lukea: %1</translation>
        </message>
        <message>
            <source>The settings file in the archive is not a settings file of this station: %1</source>
            <translation>Arkiston asetustiedosto ei ole tämän aseman asetustiedosto: %1</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>This format already has %1 borders and patterns, the most it can hold. Remove one to add another.</source>
            <translation>Tällä muodolla on jo %1 kehystä ja kuviota, enempää siihen ei mahdu. Poista yksi lisätäksesi uuden.</translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Tiskový soubor %1, který ve frontě zanechal předchozí běh, byl odstraněn: jeho fotografie %2 je stále ve sledované složce a tiskne se odtud</translation>
        </message>
    </context>
</TS>

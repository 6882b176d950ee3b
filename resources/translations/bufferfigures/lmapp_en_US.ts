<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>BufferFigures</name>
        <message>
            <source>Free buffers read %1, its model has %2: switch it off and on; it prints once they read %1 again while it is idle</source>
            <translation>Free buffers read %1, its model has %2: switch it off and on; it prints once they read %1 again while it is idle</translation>
        </message>
        <message>
            <source>Prints with its own buffer figure, %1 (its model has %2)</source>
            <translation>Prints with its own buffer figure, %1 (its model has %2)</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 when it holds nothing (idle, nothing sent to it), where a %3 has %4. The station takes %2 as this printer's own figure from now on, also after a restart, and prints on it: nothing needs doing</source>
            <translation>The free print buffers of printer %1 read %2 when it holds nothing (idle, nothing sent to it), where a %3 has %4. The station takes %2 as this printer's own figure from now on, also after a restart, and prints on it: nothing needs doing</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 while nothing is on its way to it, where a %3 has %4 when it holds nothing. No page goes to it while the station cannot tell whether it holds a page that did not print. Switch printer %1 off and on: should they read %2 again while it is idle, the station takes %2 as this printer's own figure and prints on it</source>
            <translation>The free print buffers of printer %1 read %2 while nothing is on its way to it, where a %3 has %4 when it holds nothing. No page goes to it while the station cannot tell whether it holds a page that did not print. Switch printer %1 off and on: should they read %2 again while it is idle, the station takes %2 as this printer's own figure and prints on it</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and could not be moved aside: the file stays as it is and nothing is written in it until the next start. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>The printers' own buffer figures %1 could not be read (%2) and could not be moved aside: the file stays as it is and nothing is written in it until the next start. A printer whose buffers differ from its model's proves its figure again</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and were moved to %3. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>The printers' own buffer figures %1 could not be read (%2) and were moved to %3. A printer whose buffers differ from its model's proves its figure again</translation>
        </message>
        <message>
            <source>The printers' own buffer figures could not be written to %1 (%2). They hold while the station runs, and the list is written again until it holds</source>
            <translation>The printers' own buffer figures could not be written to %1 (%2). They hold while the station runs, and the list is written again until it holds</translation>
        </message>
    </context>
</TS>

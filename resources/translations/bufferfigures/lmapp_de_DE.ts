<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>BufferFigures</name>
        <message>
            <source>Free buffers read %1, its model has %2: switch it off and on; it prints once they read %1 again while it is idle</source>
            <translation>Freie Puffer zeigen %1, sein Modell hat %2: aus- und wieder einschalten; er druckt, sobald sie im Leerlauf wieder %1 zeigen</translation>
        </message>
        <message>
            <source>Prints with its own buffer figure, %1 (its model has %2)</source>
            <translation>Druckt mit seiner eigenen Pufferzahl, %1 (sein Modell hat %2)</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 when it holds nothing (idle, nothing sent to it), where a %3 has %4. The station takes %2 as this printer's own figure from now on, also after a restart, and prints on it: nothing needs doing</source>
            <translation>Die freien Druckpuffer des Druckers %1 zeigen %2, wenn er nichts hält (im Leerlauf, nichts an ihn gesendet), während ein %3 %4 hat. Die Station nimmt %2 ab jetzt als eigene Zahl dieses Druckers, auch nach einem Neustart, und druckt auf ihm: Es ist nichts zu tun</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 while nothing is on its way to it, where a %3 has %4 when it holds nothing. No page goes to it while the station cannot tell whether it holds a page that did not print. Switch printer %1 off and on: should they read %2 again while it is idle, the station takes %2 as this printer's own figure and prints on it</source>
            <translation>Die freien Druckpuffer des Druckers %1 zeigen %2, während nichts zu ihm unterwegs ist, wo ein %3 %4 hat, wenn er nichts hält. Er bekommt keine neue Seite, solange die Station nicht erkennen kann, ob er eine nicht gedruckte Seite hält. Schalten Sie den Drucker %1 aus und wieder ein: Zeigen sie im Leerlauf wieder %2, nimmt die Station %2 als eigene Zahl dieses Druckers und druckt auf ihm</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and could not be moved aside: the file stays as it is and nothing is written in it until the next start. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Die eigenen Pufferzahlen der Drucker %1 konnten nicht gelesen (%2) und nicht beiseitegelegt werden: Die Datei bleibt, wie sie ist, und bis zum nächsten Start wird nichts hineingeschrieben. Ein Drucker, dessen Puffer von denen seines Modells abweichen, weist seine Zahl erneut nach</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and were moved to %3. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Die eigenen Pufferzahlen der Drucker %1 konnten nicht gelesen werden (%2) und wurden nach %3 verschoben. Ein Drucker, dessen Puffer von denen seines Modells abweichen, weist seine Zahl erneut nach</translation>
        </message>
        <message>
            <source>The printers' own buffer figures could not be written to %1 (%2). They hold while the station runs, and the list is written again until it holds</source>
            <translation>Die eigenen Pufferzahlen der Drucker konnten nicht in %1 geschrieben werden (%2). Sie gelten, solange die Station läuft, und die Liste wird erneut geschrieben, bis es gelingt</translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 has been prepared for printing but could neither be deleted from the watch folder %2 nor put back: it is there as the hidden file %3 until it can be deleted, at the latest at the next start. It is not printed again</source>
            <translation>Soubor %1 byl připraven k tisku, ale nešlo ho smazat ze sledované složky %2 ani vrátit zpět: je tam jako skrytý soubor %3, dokud ho nebude možné smazat, nejpozději při příštím spuštění. Znovu se netiskne</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it could not be put back: rename it to print it</source>
            <translation>Skrytý soubor %1 ve sledované složce %2 je fotografie, kterou uvolňoval dřívější běh, a nezbyl z ní žádný tiskový soubor; nešlo ji vrátit zpět: přejmenujte ji, aby se vytiskla</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it was put back as %3 and is printed</source>
            <translation>Skrytý soubor %1 ve sledované složce %2 je fotografie, kterou uvolňoval dřívější běh, a nezbyl z ní žádný tiskový soubor; byla vrácena jako %3 a vytiskne se</translation>
        </message>
    </context>
</TS>

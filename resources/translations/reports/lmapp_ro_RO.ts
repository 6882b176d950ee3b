<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The lock file %1 of the station cannot be opened or locked (%2); this station does not start, so that no photo is printed twice</source>
            <translation>Fișierul de blocare %1 al stației nu poate fi deschis sau blocat (%2); această stație nu pornește, ca nicio fotografie să nu fie imprimată de două ori</translation>
        </message>
    </context>
</TS>

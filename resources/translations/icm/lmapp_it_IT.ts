<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>IcmSettingTab</name>
        <message>
            <source>Add Profile...</source>
            <translation>Aggiungi profilo...</translation>
        </message>
        <message>
            <source>Current Profile</source>
            <translation>Profilo attuale</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Stampante</translation>
        </message>
        <message>
            <source>The file %1 is not a color profile whose information can be read. It was not added.</source>
            <translation>Il file %1 non è un profilo colore di cui si possano leggere le informazioni. Non è stato aggiunto.</translation>
        </message>
        <message>
            <source>The profile %1 already exists for this model. Please rename the profile you are adding and try again.</source>
            <translation>Il profilo %1 esiste già per questo modello. Rinomina il profilo che stai aggiungendo e riprova.</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Impossibile salvare le impostazioni</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>Profili ICC</translation>
        </message>
        <message>
            <source>Color profile files</source>
            <translation>Profili colore</translation>
        </message>
    </context>
</TS>

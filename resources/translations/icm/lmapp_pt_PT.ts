<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>IcmSettingTab</name>
        <message>
            <source>Add Profile...</source>
            <translation>Adicionar perfil...</translation>
        </message>
        <message>
            <source>Current Profile</source>
            <translation>Perfil atual</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Impressora</translation>
        </message>
        <message>
            <source>The file %1 is not a color profile whose information can be read. It was not added.</source>
            <translation>O ficheiro %1 não é um perfil de cor cujas informações possam ser lidas. Não foi adicionado.</translation>
        </message>
        <message>
            <source>The profile %1 already exists for this model. Please rename the profile you are adding and try again.</source>
            <translation>O perfil %1 já existe para este modelo. Mude o nome do perfil que está a adicionar e tente novamente.</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Não foi possível guardar as definições</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>Perfis ICC</translation>
        </message>
        <message>
            <source>Color profile files</source>
            <translation>Perfis de cor</translation>
        </message>
    </context>
</TS>

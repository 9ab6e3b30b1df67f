<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>BackupListModel</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Channels In Use</source>
        <translation>Canaux utilisés</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lecture</translation>
    </message>
    <message>
        <source>write</source>
        <translation>écriture</translation>
    </message>
    <message>
        <source>before-write</source>
        <translation>avant écriture</translation>
    </message>
</context>
<context>
    <name>BulkEditDialog</name>
    <message>
        <source>Edit Selected Channels</source>
        <translation>Modifier les canaux sélectionnés</translation>
    </message>
    <message>
        <source>%1 selected channels in use will change; %2 empty or unused skipped.</source>
        <translation>%1 canaux sélectionnés utilisés seront modifiés ; %2 vides ou inutilisés ignorés.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>On OK</source>
        <translation>Après OK</translation>
    </message>
    <message>
        <source>Values the new step moves</source>
        <translation>Valeurs que le nouveau pas déplace</translation>
    </message>
    <message>
        <source>Leave these channels unchanged</source>
        <translation>Laisser ces canaux inchangés</translation>
    </message>
    <message numerus="yes">
        <source>The new step moves the values of %n channel(s):</source>
        <translation>
            <numerusform>Le nouveau pas déplace les valeurs de %n canal :</numerusform>
            <numerusform>Le nouveau pas déplace les valeurs de %n canaux :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About TQ-7440</source>
        <translation>À propos de TQ-7440</translation>
    </message>
    <message>
        <source>TQ-7440</source>
        <translation>TQ-7440</translation>
    </message>
    <message>
        <source>Version 1.03</source>
        <translation>Version 1.03</translation>
    </message>
    <message>
        <source>The software apply for TQ-7440 model</source>
        <translation>Ce logiciel est destiné au modèle TQ-7440</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CBackupsDlg</name>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>&amp;Backups of the radio&apos;s memory, newest first:</source>
        <translation>&amp;Sauvegardes de la mémoire de la radio, les plus récentes d&apos;abord :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Afficher le dossier</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation>Erreur de lecture du fichier</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
</context>
<context>
    <name>CComSet</name>
    <message>
        <source>Communication Setting</source>
        <translation>Paramètres de communication</translation>
    </message>
    <message>
        <source>Com Port :</source>
        <translation>Port COM :</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CCommunication</name>
    <message>
        <source>WRITE</source>
        <translation>ÉCRITURE</translation>
    </message>
    <message>
        <source>READ</source>
        <translation>LECTURE</translation>
    </message>
    <message>
        <source>Write data from PC -&gt; Radio</source>
        <translation>Écriture des données PC -&gt; radio</translation>
    </message>
    <message>
        <source>Read data from Radio -&gt; PC</source>
        <translation>Lecture des données radio -&gt; PC</translation>
    </message>
    <message>
        <source>The radio now holds a partly written memory. Writing again restores it.</source>
        <translation>La radio contient maintenant une mémoire écrite en partie. Une nouvelle écriture la rétablit.</translation>
    </message>
    <message>
        <source>The radio now holds a partly written memory. Writing again, or writing the backup %1, restores it.</source>
        <translation>La radio contient maintenant une mémoire écrite en partie. Une nouvelle écriture, ou l&apos;écriture de la sauvegarde %1, la rétablit.</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>%1 ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1%, %2 s left</source>
        <translation>%1 %, encore %2 s</translation>
    </message>
</context>
<context>
    <name>CCompareDlg</name>
    <message>
        <source>1 difference</source>
        <translation>1 différence</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 différences</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
</context>
<context>
    <name>CDtmf</name>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>DTMF Tx Speed</source>
        <translation>Vitesse d&apos;émission DTMF</translation>
    </message>
    <message>
        <source>DTMF Pause Time</source>
        <translation>Durée de pause DTMF</translation>
    </message>
    <message>
        <source>DTMF Monitor</source>
        <translation>Écoute DTMF</translation>
    </message>
    <message>
        <source>Auto Dialer</source>
        <translation>Numérotation automatique</translation>
    </message>
    <message>
        <source>Select Memory</source>
        <translation>Sélectionner la mémoire</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CFunction</name>
    <message>
        <source>Function Setup</source>
        <translation>Réglages des fonctions</translation>
    </message>
    <message>
        <source>Memory Disp</source>
        <translation>Affichage mémoire</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Bip</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Auto Backlight</source>
        <translation>Rétroéclairage auto</translation>
    </message>
    <message>
        <source>TOT Timer</source>
        <translation>Limitation d&apos;émission (TOT)</translation>
    </message>
    <message>
        <source>TOT Penalty</source>
        <translation>Pénalité TOT</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Arrêt automatique</translation>
    </message>
    <message>
        <source>Power On Msg</source>
        <translation>Message d&apos;allumage</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>S Meter Squelch</source>
        <translation>Squelch S-mètre</translation>
    </message>
    <message>
        <source>Beat Shift</source>
        <translation>Glissement d&apos;horloge</translation>
    </message>
    <message>
        <source>Squlch Hang Time</source>
        <translation>Temps de maintien du squelch</translation>
    </message>
    <message>
        <source>Tuning Control</source>
        <translation>Bouton d&apos;accord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>ON(RSSI)</source>
        <translation>ON(RSSI)</translation>
    </message>
</context>
<context>
    <name>CMemoryCh</name>
    <message>
        <source>Memory CH</source>
        <translation>Canal mémoire</translation>
    </message>
    <message>
        <source>Invalid CH</source>
        <translation>Canal invalide</translation>
    </message>
    <message>
        <source>CH Data</source>
        <translation>Données CH</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>CH Name</source>
        <translation>Nom CH</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Offset Shift</source>
        <translation>Sens du décalage</translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Squelch Type</source>
        <translation>Type de squelch</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>TSQ</source>
        <translation>TSQ</translation>
    </message>
    <message>
        <source>DCS</source>
        <translation>DCS</translation>
    </message>
    <message>
        <source>BCLO</source>
        <translation>Blocage canal occupé</translation>
    </message>
    <message>
        <source>Tone Call</source>
        <translation>Tonalité d&apos;appel</translation>
    </message>
    <message>
        <source>WIDE/NARROW</source>
        <translation>Large/Étroit</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Deux tons</translation>
    </message>
    <message>
        <source>Bank Select</source>
        <translation>Sélection de banque</translation>
    </message>
    <message>
        <source>Rx System</source>
        <translation>Système de réception</translation>
    </message>
    <message>
        <source>Tx Type</source>
        <translation>Type d&apos;émission</translation>
    </message>
    <message>
        <source>Skip CH</source>
        <translation>Ignorer au balayage</translation>
    </message>
    <message>
        <source>Reverse ON/OFF</source>
        <translation>Inversion ON/OFF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 Data</source>
        <translation>Données %1</translation>
    </message>
    <message>
        <source>CH%1 Data</source>
        <translation>Données CH%1</translation>
    </message>
</context>
<context>
    <name>CMyListCtrl</name>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
</context>
<context>
    <name>CScan</name>
    <message>
        <source>Scan Setup</source>
        <translation>Réglages du balayage</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>Type de balayage</translation>
    </message>
    <message>
        <source>Scan Stop Time (Timer)</source>
        <translation>Temps d&apos;arrêt du balayage (minuterie)</translation>
    </message>
    <message>
        <source>Scan Stop Time (Busy)</source>
        <translation>Temps d&apos;arrêt du balayage (occupé)</translation>
    </message>
    <message>
        <source>CTC Scan Speed</source>
        <translation>Vitesse de balayage CTC</translation>
    </message>
    <message>
        <source>DCS Scan Speed</source>
        <translation>Vitesse de balayage DCS</translation>
    </message>
    <message>
        <source>Priority Scan</source>
        <translation>Balayage prioritaire</translation>
    </message>
    <message>
        <source>Save Scan Type</source>
        <translation>Type de balayage enregistré</translation>
    </message>
    <message>
        <source>Group Scan Step</source>
        <translation>Pas du balayage de groupe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>CStartup</name>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Startup Mode</source>
        <translation>Mode de démarrage</translation>
    </message>
    <message>
        <source>Mode Lock (VFO/Memory or CH Disp)</source>
        <translation>Verrouillage du mode (VFO/mémoire ou affichage CH)</translation>
    </message>
    <message>
        <source>Call CH</source>
        <translation>Canal CALL</translation>
    </message>
    <message>
        <source>CH of the Memory/CH Disp Mode</source>
        <translation>Canal du mode mémoire/affichage CH</translation>
    </message>
    <message>
        <source>Key Lock</source>
        <translation>Verrouillage des touches</translation>
    </message>
    <message>
        <source>Squlch</source>
        <translation>Squelch</translation>
    </message>
    <message>
        <source>S Meter Squlch</source>
        <translation>Squelch S-mètre</translation>
    </message>
    <message>
        <source>All Reset</source>
        <translation>Réinitialisation totale</translation>
    </message>
    <message>
        <source>System Reset</source>
        <translation>Réinitialisation système</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>CH Disply</source>
        <translation>Affichage CH</translation>
    </message>
</context>
<context>
    <name>CTwoTone</name>
    <message>
        <source>Tone A</source>
        <translation>Ton A</translation>
    </message>
    <message>
        <source>Tone B</source>
        <translation>Ton B</translation>
    </message>
    <message>
        <source>Tone C</source>
        <translation>Ton C</translation>
    </message>
    <message>
        <source>Tone D</source>
        <translation>Ton D</translation>
    </message>
    <message>
        <source>2Tone Bank</source>
        <translation>Banque deux tons</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Bank %1 : </source>
        <translation>Banque %1 : </translation>
    </message>
    <message>
        <source>Bank%1 : </source>
        <translation>Banque%1 : </translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Banque %1</translation>
    </message>
    <message>
        <source>%1 Type</source>
        <translation>%1 : type</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CUpdate</name>
    <message>
        <source>FILE : Non</source>
        <translation>FICHIER : aucun</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Lire le fichier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Progression de la mise à jour</translation>
    </message>
    <message>
        <source>FILE : %1</source>
        <translation>FICHIER : %1</translation>
    </message>
    <message>
        <source>hex Files(*.hex)</source>
        <translation>Fichiers hex(*.hex)</translation>
    </message>
    <message>
        <source>File read error.</source>
        <translation>Erreur de lecture du fichier.</translation>
    </message>
    <message>
        <source>Please select file.</source>
        <translation>Veuillez sélectionner un fichier.</translation>
    </message>
    <message>
        <source>The radio now holds a partly written firmware. Loading the firmware again restores it.</source>
        <translation>La radio contient maintenant un micrologiciel partiellement écrit. Charger à nouveau le micrologiciel le rétablit.</translation>
    </message>
</context>
<context>
    <name>CVfo</name>
    <message>
        <source>VFO Setup</source>
        <translation>Réglages VFO</translation>
    </message>
    <message>
        <source>VFO Freq. Upper</source>
        <translation>Limite haute VFO</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>VFO Freq. Lower</source>
        <translation>Limite basse VFO</translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Tone Default</source>
        <translation>Tonalité par défaut</translation>
    </message>
    <message>
        <source>CTCSS Default</source>
        <translation>CTCSS par défaut</translation>
    </message>
    <message>
        <source>DCS Default</source>
        <translation>DCS par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>VFO Setup stored VFO Freq. Upper %1 MHz and VFO Freq. Lower %2 MHz, not %3 and %4</source>
        <translation>Réglages VFO : limite haute VFO %1 MHz et limite basse VFO %2 MHz enregistrées, au lieu de %3 et %4</translation>
    </message>
</context>
<context>
    <name>CZenorDlg</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>Co&amp;mpare With…</source>
        <translation>&amp;Comparer avec…</translation>
    </message>
    <message>
        <source>&amp;Import CSV…</source>
        <translation>&amp;Importer un CSV…</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>E&amp;xporter un CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Im&amp;primer…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Exporter en P&amp;DF…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>Set &amp;COM</source>
        <translation>Régler le port &amp;COM</translation>
    </message>
    <message>
        <source>&amp;Startup…</source>
        <translation>Dé&amp;marrage…</translation>
    </message>
    <message>
        <source>&amp;Function Setup…</source>
        <translation>Réglages des &amp;fonctions…</translation>
    </message>
    <message>
        <source>&amp;VFO Setup…</source>
        <translation>Réglages &amp;VFO…</translation>
    </message>
    <message>
        <source>Sca&amp;n Setup…</source>
        <translation>Réglages du &amp;balayage…</translation>
    </message>
    <message>
        <source>&amp;DTMF…</source>
        <translation>&amp;DTMF…</translation>
    </message>
    <message>
        <source>&amp;2Tone…</source>
        <translation>Deu&amp;x tons…</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programmation</translation>
    </message>
    <message>
        <source>&amp;Read From Radio</source>
        <translation>&amp;Lire depuis la radio</translation>
    </message>
    <message>
        <source>&amp;Write To Radio</source>
        <translation>É&amp;crire dans la radio</translation>
    </message>
    <message>
        <source>Read &amp;Before Write</source>
        <translation>Lire &amp;avant d&apos;écrire</translation>
    </message>
    <message>
        <source>Bac&amp;kups…</source>
        <translation>&amp;Sauvegardes…</translation>
    </message>
    <message>
        <source>&amp;FW Update</source>
        <translation>Mise à jour du &amp;micrologiciel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;About TQ-7440</source>
        <translation>À &amp;propos du TQ-7440</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>%1: no device</source>
        <translation>%1 : aucun périphérique</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>1 channel in use</source>
        <translation>1 canal utilisé</translation>
    </message>
    <message>
        <source>%1 channels in use</source>
        <translation>%1 canaux utilisés</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Refill From Radio</source>
        <translation>Recharger depuis la radio</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Modifier </translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
</context>
<context>
    <name>ChannelCard</name>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation>Réc. MHz</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Ém. MHz</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Squelch</source>
        <translation>Squelch</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bande passante</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>TQ-7440 channels</source>
        <translation>Canaux TQ-7440</translation>
    </message>
    <message>
        <source>No channel is in use.</source>
        <translation>Aucun canal n&apos;est utilisé.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>TQ-7440 settings</source>
        <translation>Réglages du TQ-7440</translation>
    </message>
</context>
<context>
    <name>ChannelColumns</name>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>SQ Type</source>
        <translation>Type de squelch</translation>
    </message>
    <message>
        <source>TONE</source>
        <translation>TONE</translation>
    </message>
    <message>
        <source>TSQ</source>
        <translation>TSQ</translation>
    </message>
    <message>
        <source>DCS</source>
        <translation>DCS</translation>
    </message>
    <message>
        <source>BCLO</source>
        <translation>BCLO</translation>
    </message>
    <message>
        <source>Tone Call</source>
        <translation>Tonalité d&apos;appel</translation>
    </message>
    <message>
        <source>WIDE/NARROW</source>
        <translation>Large/Étroit</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Deux tons</translation>
    </message>
</context>
<context>
    <name>DifferenceTableModel</name>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Edit Selected Channels…</source>
        <translation>&amp;Modifier les canaux sélectionnés…</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>&amp;Déplacer vers le haut</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>Déplacer vers le &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Insert Empty Channel</source>
        <translation>&amp;Insérer un canal vide</translation>
    </message>
    <message>
        <source>Delete And S&amp;hift Up</source>
        <translation>Supprim&amp;er et remonter</translation>
    </message>
    <message>
        <source>Sort Selected By Fre&amp;quency</source>
        <translation>Trier la sélection par &amp;fréquence</translation>
    </message>
    <message>
        <source>Sort Selected By &amp;Name</source>
        <translation>Trier la sélection par &amp;nom</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Rec&amp;hercher</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt</source>
        <translation>Rechercher le sui&amp;vant</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Rechercher le &amp;précédent</translation>
    </message>
    <message>
        <source>Paste </source>
        <translation>Coller </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Supprimer </translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Modifier </translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>CH499 is in use and will be lost.
Insert an empty channel?</source>
        <translation>CH499 est utilisé et sera perdu.
Insérer un canal vide ?</translation>
    </message>
    <message>
        <source>Insert Empty Channel</source>
        <translation>Insérer un canal vide</translation>
    </message>
    <message>
        <source>Delete And Shift Up</source>
        <translation>Supprimer et remonter</translation>
    </message>
    <message>
        <source>Sort By Frequency</source>
        <translation>Trier par fréquence</translation>
    </message>
    <message>
        <source>Sort By Name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>%1 aligned to %2 (step %3 kHz)</source>
        <translation>%1 aligné sur %2 (pas de %3 kHz)</translation>
    </message>
    <message>
        <source>Edit %1 %2</source>
        <translation>Modifier %1 %2</translation>
    </message>
    <message>
        <source>Step %1 kHz, the finest whose grid holds %2</source>
        <translation>Pas de %1 kHz, le plus fin dont la grille contient %2</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>%1 is the data file being edited</source>
        <translation>%1 est le fichier de données en cours de modification</translation>
    </message>
    <message>
        <source>Exported 1 channel to %1</source>
        <translation>1 canal exporté vers %1</translation>
    </message>
    <message>
        <source>Exported %1 channels to %2</source>
        <translation>%1 canaux exportés vers %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter un CSV</translation>
    </message>
    <message>
        <source>CSV Files(*.csv)</source>
        <translation>Fichiers CSV(*.csv)</translation>
    </message>
    <message>
        <source>CSV Export Error</source>
        <translation>Erreur d&apos;exportation CSV</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>CSV Import Error</source>
        <translation>Erreur d&apos;importation CSV</translation>
    </message>
    <message>
        <source>Empty the channels that the file does not name?

Yes: the file&apos;s rows become the whole channel plan.
No: the other channels keep their contents.</source>
        <translation>Vider les canaux que le fichier ne nomme pas ?

Oui : les lignes du fichier deviennent tout le plan de canaux.
Non : les autres canaux gardent leur contenu.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Erreur d&apos;impression</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf)</source>
        <translation>Fichiers PDF(*.pdf)</translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation>Erreur d&apos;exportation PDF</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Do you want to save?</source>
        <translation>Voulez-vous enregistrer ?</translation>
    </message>
    <message>
        <source>Save changes to %1</source>
        <translation>Enregistrer les modifications de %1</translation>
    </message>
    <message>
        <source>Dat Files(*.dat)</source>
        <translation>Fichiers dat(*.dat)</translation>
    </message>
    <message>
        <source>File Save As Error</source>
        <translation>Erreur d&apos;enregistrement sous</translation>
    </message>
    <message>
        <source>DAT Files(*.dat)</source>
        <translation>Fichiers DAT(*.dat)</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Erreur d&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>%1 is no longer there; it has been taken off the recent files.</source>
        <translation>%1 n'existe plus ; il a été retiré des fichiers récents.</translation>
    </message>
</context>
<context>
    <name>FileStatus</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>ne peut pas être ouvert : %1</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>est un dossier</translation>
    </message>
    <message>
        <source>has fewer than 2,048 lines</source>
        <translation>a moins de 2 048 lignes</translation>
    </message>
    <message>
        <source>line %1 has fewer than 16 fields</source>
        <translation>la ligne %1 a moins de 16 champs</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <source>is larger than 4 MiB</source>
        <translation>dépasse 4 Mio</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Name or frequency</source>
        <translation>Nom ou fréquence</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Aucune occurrence</translation>
    </message>
</context>
<context>
    <name>FrequencyNotes</name>
    <message>
        <source>%1 MHz is outside the band of %2 to %3 MHz; the channel keeps its frequency.</source>
        <translation>%1 MHz est hors de la bande de %2 à %3 MHz ; le canal garde sa fréquence.</translation>
    </message>
    <message>
        <source>Transmits on %1 MHz, outside the band of %2 to %3 MHz: the radio will not transmit on this channel.</source>
        <translation>Émission sur %1 MHz, hors de la bande de %2 à %3 MHz : la radio n'émettra pas sur ce canal.</translation>
    </message>
</context>
<context>
    <name>ImportReportDlg</name>
    <message>
        <source>%1 %2 imported from %3; %4 %5 skipped, %6 %7.</source>
        <translation>Importé(s) : %1 %2 depuis %3 ; ignoré(s) : %4 %5, %6 %7.</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>canal</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>canaux</translation>
    </message>
    <message>
        <source>row</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>lignes</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>avertissements</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
</context>
<context>
    <name>ImportReportModel</name>
    <message>
        <source>skipped: %1</source>
        <translation>ignorée : %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Open a menu</source>
        <translation>Ouvrir un menu</translation>
    </message>
    <message>
        <source>Channel list: open the Memory CH editor</source>
        <translation>Liste des canaux : ouvrir l&apos;éditeur de canal mémoire</translation>
    </message>
    <message>
        <source>Channel list: edit the cell in place</source>
        <translation>Liste des canaux : modifier la cellule sur place</translation>
    </message>
    <message>
        <source>typing</source>
        <translation>saisie</translation>
    </message>
    <message>
        <source>Channel list: select several rows</source>
        <translation>Liste des canaux : sélectionner plusieurs lignes</translation>
    </message>
    <message>
        <source>Channel list: the context menu</source>
        <translation>Liste des canaux : le menu contextuel</translation>
    </message>
    <message>
        <source>Cell editor: store, store and go to the next cell</source>
        <translation>Éditeur de cellule : valider, valider et passer à la cellule suivante</translation>
    </message>
    <message>
        <source>Cell editor, find bar: cancel, close</source>
        <translation>Éditeur de cellule, barre de recherche : annuler, fermer</translation>
    </message>
    <message>
        <source>Find bar: previous match</source>
        <translation>Barre de recherche : occurrence précédente</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language could not be stored.</source>
        <translation>La langue n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The new language applies the next time TQ-7440 starts.</source>
        <translation>La nouvelle langue s&apos;appliquera au prochain démarrage de TQ-7440.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
</context>
<context>
    <name>LinkText</name>
    <message>
        <source>Comm Error</source>
        <translation>Erreur de communication</translation>
    </message>
    <message>
        <source>Comm Timeout Error</source>
        <translation>Délai de communication dépassé</translation>
    </message>
    <message>
        <source>Comm Open Error</source>
        <translation>Erreur d&apos;ouverture du port</translation>
    </message>
    <message>
        <source>Comm Data Error</source>
        <translation>Erreur de données de communication</translation>
    </message>
    <message>
        <source>Start Command Error</source>
        <translation>Erreur de commande de début</translation>
    </message>
    <message>
        <source>End Command Error</source>
        <translation>Erreur de commande de fin</translation>
    </message>
    <message>
        <source>Abnormality of the expansion port</source>
        <translation>Anomalie du port d&apos;extension</translation>
    </message>
    <message>
        <source>Model types are different to Radio</source>
        <translation>Le type de modèle diffère de celui de la radio</translation>
    </message>
    <message>
        <source>Model Type Error</source>
        <translation>Erreur de type de modèle</translation>
    </message>
    <message>
        <source>It is not 6 characters</source>
        <translation>Il ne s&apos;agit pas de 6 caractères</translation>
    </message>
    <message>
        <source>EEPROM Data Writing Error</source>
        <translation>Erreur d&apos;écriture des données EEPROM</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation>Erreur de lecture du fichier</translation>
    </message>
    <message>
        <source>Frequency is not appropriate
TQ-7440XE : 144MHz - 146MHz</source>
        <translation>Fréquence non appropriée
TQ-7440XE : 144MHz - 146MHz</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Erreur de données</translation>
    </message>
    <message>
        <source>Update Software OK</source>
        <translation>Mise à jour du logiciel réussie</translation>
    </message>
    <message>
        <source>The radio already holds this memory.</source>
        <translation>La radio contient déjà cette mémoire.</translation>
    </message>
</context>
<context>
    <name>MemoryCompare</name>
    <message>
        <source>File Read Error</source>
        <translation>Erreur de lecture du fichier</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>Dat Files(*.dat)</source>
        <translation>Fichiers dat(*.dat)</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Comparer avec %1</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>RadioCommands</name>
    <message>
        <source>Read %1 rows from %2 in %3 s</source>
        <translation>%1 lignes lues depuis %2 en %3 s</translation>
    </message>
    <message>
        <source>Written to %1 and verified</source>
        <translation>Écrit dans %1 et vérifié</translation>
    </message>
    <message>
        <source>The list now shows what the radio holds. Edit → Undo Refill From Radio brings back the memory that was written.</source>
        <translation>La liste affiche maintenant le contenu de la radio. Édition → Annuler « Recharger depuis la radio » rétablit la mémoire qui a été écrite.</translation>
    </message>
    <message>
        <source>The backup of the radio&apos;s memory could not be saved.</source>
        <translation>La sauvegarde de la mémoire de la radio n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Read Before Write</source>
        <translation>Lire avant d&apos;écrire</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>To Be Written</source>
        <translation>À écrire</translation>
    </message>
    <message>
        <source>Read data from radio.
Do you wish continue?</source>
        <translation>Lire les données depuis la radio.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Write data from radio.
Do you wish continue?</source>
        <translation>Écrire les données dans la radio.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Write Verification</source>
        <translation>Vérification de l&apos;écriture</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>&amp;Show Differences…</source>
        <translation>&amp;Afficher les différences…</translation>
    </message>
    <message numerus="yes">
        <source>The radio stored %n row(s) differently from what was sent.</source>
        <translation>
            <numerusform>La radio a enregistré %n ligne autrement qu'elle a été envoyée.</numerusform>
            <numerusform>La radio a enregistré %n lignes autrement qu'elles ont été envoyées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadioPort</name>
    <message>
        <source>%1 has no device. Choose the radio&apos;s port in Set COM, or link %2 to the device.</source>
        <translation>%1 n&apos;a aucun périphérique. Choisissez le port de la radio dans « Régler le port COM », ou liez %2 au périphérique.</translation>
    </message>
    <message>
        <source>%1: not present</source>
        <translation>%1 : absent</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Changes that were not saved were found from %1 (%2). Restore them?</source>
        <translation>Des modifications non enregistrées datant de %1 (%2) ont été trouvées. Les restaurer ?</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery copy cannot be written in %1 (%2).</source>
        <translation>Les modifications non enregistrées ne sont pas protégées contre un plantage : la copie de récupération ne peut pas être écrite dans %1 (%2).</translation>
    </message>
    <message>
        <source>A recovery copy that cannot be read was found: %1. Remove it?</source>
        <translation>Une copie de récupération illisible a été trouvée : %1. La supprimer ?</translation>
    </message>
</context>
<context>
    <name>SettingsPages</name>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Function Setup</source>
        <translation>Réglages des fonctions</translation>
    </message>
    <message>
        <source>VFO Setup</source>
        <translation>Réglages VFO</translation>
    </message>
    <message>
        <source>Scan Setup</source>
        <translation>Réglages du balayage</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Deux tons</translation>
    </message>
</context>
<context>
    <name>ShownDifferences</name>
    <message>
        <source>no field</source>
        <translation>aucun champ</translation>
    </message>
    <message>
        <source>In-use map</source>
        <translation>Table d'utilisation</translation>
    </message>
    <message>
        <source>Skip map</source>
        <translation>Table d'ignorés au balayage</translation>
    </message>
    <message>
        <source>Auto-dial memory %1</source>
        <translation>Mémoire de numérotation %1</translation>
    </message>
    <message>
        <source>Power-on message</source>
        <translation>Message d'allumage</translation>
    </message>
    <message>
        <source>2Tone bank %1</source>
        <translation>Banque deux tons %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Memory no field uses</source>
        <translation>Mémoire qu'aucun champ n'utilise</translation>
    </message>
</context>
<context>
    <name>UserGuideWindow</name>
    <message>
        <source>TQ-7440 User Guide</source>
        <translation>Guide d&apos;utilisation du TQ-7440</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>MESSAGE</source>
        <translation>MESSAGE</translation>
    </message>
    <message>
        <source>ERR MESSAGE</source>
        <translation>MESSAGE D&apos;ERREUR</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>LO</source>
        <translation>LO</translation>
    </message>
    <message>
        <source>HI</source>
        <translation>HI</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>TONE</source>
        <translation>TONE</translation>
    </message>
    <message>
        <source>TSQ</source>
        <translation>TSQ</translation>
    </message>
    <message>
        <source>DCS</source>
        <translation>DCS</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>WIDE</source>
        <translation>LARGE</translation>
    </message>
    <message>
        <source>NARROW</source>
        <translation>ÉTROIT</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individuel</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Super Group</source>
        <translation>Super groupe</translation>
    </message>
    <message>
        <source>VFO</source>
        <translation>VFO</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>CALL</translation>
    </message>
    <message>
        <source>1750Hz</source>
        <translation>1750Hz</translation>
    </message>
    <message>
        <source>2100Hz</source>
        <translation>2100Hz</translation>
    </message>
    <message>
        <source>1000Hz</source>
        <translation>1000Hz</translation>
    </message>
    <message>
        <source>1450Hz</source>
        <translation>1450Hz</translation>
    </message>
</context>
</TS>

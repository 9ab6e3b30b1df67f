<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>BackupListModel</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Channels In Use</source>
        <translation>Belegte Kanäle</translation>
    </message>
    <message>
        <source>read</source>
        <translation>gelesen</translation>
    </message>
    <message>
        <source>write</source>
        <translation>geschrieben</translation>
    </message>
    <message>
        <source>before-write</source>
        <translation>vor dem Schreiben</translation>
    </message>
</context>
<context>
    <name>BulkEditDialog</name>
    <message>
        <source>Edit Selected Channels</source>
        <translation>Ausgewählte Kanäle bearbeiten</translation>
    </message>
    <message>
        <source>%1 selected channels in use will change; %2 empty or unused skipped.</source>
        <translation>%1 ausgewählte belegte Kanäle werden geändert; %2 leere oder unbenutzte übersprungen.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>On OK</source>
        <translation>Nach OK</translation>
    </message>
    <message>
        <source>Values the new step moves</source>
        <translation>Werte, die das neue Kanalraster verschiebt</translation>
    </message>
    <message>
        <source>Leave these channels unchanged</source>
        <translation>Diese Kanäle unverändert lassen</translation>
    </message>
    <message numerus="yes">
        <source>The new step moves the values of %n channel(s):</source>
        <translation>
            <numerusform>Das neue Kanalraster verschiebt die Werte von %n Kanal:</numerusform>
            <numerusform>Das neue Kanalraster verschiebt die Werte von %n Kanälen:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About TQ-7440</source>
        <translation>Über TQ-7440</translation>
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
        <translation>Diese Software ist für das Modell TQ-7440 bestimmt</translation>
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
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>&amp;Backups of the radio&apos;s memory, newest first:</source>
        <translation>&amp;Sicherungen des Funkgerätspeichers, neueste zuerst:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Ordner anzeigen</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation>Dateilesefehler</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
</context>
<context>
    <name>CComSet</name>
    <message>
        <source>Communication Setting</source>
        <translation>Schnittstelleneinstellung</translation>
    </message>
    <message>
        <source>Com Port :</source>
        <translation>COM-Port :</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>COM-Port</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CCommunication</name>
    <message>
        <source>WRITE</source>
        <translation>SCHREIBEN</translation>
    </message>
    <message>
        <source>READ</source>
        <translation>LESEN</translation>
    </message>
    <message>
        <source>Write data from PC -&gt; Radio</source>
        <translation>Daten vom PC -&gt; Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Read data from Radio -&gt; PC</source>
        <translation>Daten vom Funkgerät -&gt; PC lesen</translation>
    </message>
    <message>
        <source>The radio now holds a partly written memory. Writing again restores it.</source>
        <translation>Das Funkgerät enthält jetzt einen teilweise geschriebenen Speicher. Erneutes Schreiben stellt ihn wieder her.</translation>
    </message>
    <message>
        <source>The radio now holds a partly written memory. Writing again, or writing the backup %1, restores it.</source>
        <translation>Das Funkgerät enthält jetzt einen teilweise geschriebenen Speicher. Erneutes Schreiben oder das Schreiben der Sicherung %1 stellt ihn wieder her.</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1%, %2 s left</source>
        <translation>%1 %, noch %2 s</translation>
    </message>
</context>
<context>
    <name>CCompareDlg</name>
    <message>
        <source>1 difference</source>
        <translation>1 Unterschied</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 Unterschiede</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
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
        <translation>DTMF-Sendegeschwindigkeit</translation>
    </message>
    <message>
        <source>DTMF Pause Time</source>
        <translation>DTMF-Pausenzeit</translation>
    </message>
    <message>
        <source>DTMF Monitor</source>
        <translation>DTMF-Mithören</translation>
    </message>
    <message>
        <source>Auto Dialer</source>
        <translation>Automatische Wahl</translation>
    </message>
    <message>
        <source>Select Memory</source>
        <translation>Speicher wählen</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CFunction</name>
    <message>
        <source>Function Setup</source>
        <translation>Funktionseinstellungen</translation>
    </message>
    <message>
        <source>Memory Disp</source>
        <translation>Speicheranzeige</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Tastenton</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Auto Backlight</source>
        <translation>Auto-Beleuchtung</translation>
    </message>
    <message>
        <source>TOT Timer</source>
        <translation>Sendezeitbegrenzung (TOT)</translation>
    </message>
    <message>
        <source>TOT Penalty</source>
        <translation>TOT-Sperrzeit</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Automatische Abschaltung</translation>
    </message>
    <message>
        <source>Power On Msg</source>
        <translation>Einschaltmeldung</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>S Meter Squelch</source>
        <translation>S-Meter-Rauschsperre</translation>
    </message>
    <message>
        <source>Beat Shift</source>
        <translation>Taktverschiebung</translation>
    </message>
    <message>
        <source>Squlch Hang Time</source>
        <translation>Rauschsperren-Haltezeit</translation>
    </message>
    <message>
        <source>Tuning Control</source>
        <translation>Abstimmknopf</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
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
        <translation>Modellname</translation>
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
        <translation>Speicherkanal</translation>
    </message>
    <message>
        <source>Invalid CH</source>
        <translation>Ungültiger Kanal</translation>
    </message>
    <message>
        <source>CH Data</source>
        <translation>CH-Daten</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>CH Name</source>
        <translation>CH-Name</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Sendeleistung</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>Offset Shift</source>
        <translation>Ablagerichtung</translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation>Kanalraster</translation>
    </message>
    <message>
        <source>Squelch Type</source>
        <translation>Rauschsperrentyp</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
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
        <translation>Sendesperre bei belegtem Kanal</translation>
    </message>
    <message>
        <source>Tone Call</source>
        <translation>Tonruf</translation>
    </message>
    <message>
        <source>WIDE/NARROW</source>
        <translation>Breit/Schmal</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Zweiton</translation>
    </message>
    <message>
        <source>Bank Select</source>
        <translation>Bankauswahl</translation>
    </message>
    <message>
        <source>Rx System</source>
        <translation>Empfangssystem</translation>
    </message>
    <message>
        <source>Tx Type</source>
        <translation>Sendeart</translation>
    </message>
    <message>
        <source>Skip CH</source>
        <translation>Suchlauf überspringen</translation>
    </message>
    <message>
        <source>Reverse ON/OFF</source>
        <translation>Umkehrbetrieb ON/OFF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 Data</source>
        <translation>%1-Daten</translation>
    </message>
    <message>
        <source>CH%1 Data</source>
        <translation>CH%1-Daten</translation>
    </message>
</context>
<context>
    <name>CMyListCtrl</name>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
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
        <translation>Suchlauf-Einstellungen</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>Suchlaufart</translation>
    </message>
    <message>
        <source>Scan Stop Time (Timer)</source>
        <translation>Suchlauf-Haltezeit (Zeitgeber)</translation>
    </message>
    <message>
        <source>Scan Stop Time (Busy)</source>
        <translation>Suchlauf-Haltezeit (Belegt)</translation>
    </message>
    <message>
        <source>CTC Scan Speed</source>
        <translation>CTC-Suchlaufgeschwindigkeit</translation>
    </message>
    <message>
        <source>DCS Scan Speed</source>
        <translation>DCS-Suchlaufgeschwindigkeit</translation>
    </message>
    <message>
        <source>Priority Scan</source>
        <translation>Prioritätssuchlauf</translation>
    </message>
    <message>
        <source>Save Scan Type</source>
        <translation>Suchlaufart speichern</translation>
    </message>
    <message>
        <source>Group Scan Step</source>
        <translation>Gruppensuchlauf-Raster</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Zeitgeber</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>CStartup</name>
    <message>
        <source>Startup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Startup Mode</source>
        <translation>Startmodus</translation>
    </message>
    <message>
        <source>Mode Lock (VFO/Memory or CH Disp)</source>
        <translation>Modussperre (VFO/Speicher oder CH-Anzeige)</translation>
    </message>
    <message>
        <source>Call CH</source>
        <translation>CALL-Kanal</translation>
    </message>
    <message>
        <source>CH of the Memory/CH Disp Mode</source>
        <translation>Kanal im Speicher-/CH-Anzeigemodus</translation>
    </message>
    <message>
        <source>Key Lock</source>
        <translation>Tastensperre</translation>
    </message>
    <message>
        <source>Squlch</source>
        <translation>Rauschsperre</translation>
    </message>
    <message>
        <source>S Meter Squlch</source>
        <translation>S-Meter-Rauschsperre</translation>
    </message>
    <message>
        <source>All Reset</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>System Reset</source>
        <translation>System zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>CH Disply</source>
        <translation>CH-Anzeige</translation>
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
        <translation>Zweiton-Bank</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Bank %1 : </source>
        <translation>Bank %1 : </translation>
    </message>
    <message>
        <source>Bank%1 : </source>
        <translation>Bank%1 : </translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Bank %1</translation>
    </message>
    <message>
        <source>%1 Type</source>
        <translation>%1 Typ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CUpdate</name>
    <message>
        <source>FILE : Non</source>
        <translation>DATEI : keine</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Software aktualisieren</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Datei lesen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Aktualisierungsfortschritt</translation>
    </message>
    <message>
        <source>FILE : %1</source>
        <translation>DATEI : %1</translation>
    </message>
    <message>
        <source>hex Files(*.hex)</source>
        <translation>Hex-Dateien(*.hex)</translation>
    </message>
    <message>
        <source>File read error.</source>
        <translation>Fehler beim Lesen der Datei.</translation>
    </message>
    <message>
        <source>Please select file.</source>
        <translation>Bitte eine Datei auswählen.</translation>
    </message>
    <message>
        <source>The radio now holds a partly written firmware. Loading the firmware again restores it.</source>
        <translation>Das Funkgerät enthält jetzt eine teilweise geschriebene Firmware. Erneutes Laden der Firmware stellt sie wieder her.</translation>
    </message>
</context>
<context>
    <name>CVfo</name>
    <message>
        <source>VFO Setup</source>
        <translation>VFO-Einstellungen</translation>
    </message>
    <message>
        <source>VFO Freq. Upper</source>
        <translation>VFO-Freq. Obergrenze</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>VFO Freq. Lower</source>
        <translation>VFO-Freq. Untergrenze</translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation>Kanalraster</translation>
    </message>
    <message>
        <source>Tone Default</source>
        <translation>Standardton</translation>
    </message>
    <message>
        <source>CTCSS Default</source>
        <translation>Standard-CTCSS</translation>
    </message>
    <message>
        <source>DCS Default</source>
        <translation>Standard-DCS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>VFO Setup stored VFO Freq. Upper %1 MHz and VFO Freq. Lower %2 MHz, not %3 and %4</source>
        <translation>VFO-Einstellungen: VFO-Freq. Obergrenze %1 MHz und VFO-Freq. Untergrenze %2 MHz gespeichert, nicht %3 und %4</translation>
    </message>
</context>
<context>
    <name>CZenorDlg</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>Co&amp;mpare With…</source>
        <translation>&amp;Vergleichen mit…</translation>
    </message>
    <message>
        <source>&amp;Import CSV…</source>
        <translation>CSV &amp;importieren…</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSV e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>&amp;PDF exportieren…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Set &amp;COM</source>
        <translation>&amp;COM-Port einstellen</translation>
    </message>
    <message>
        <source>&amp;Startup…</source>
        <translation>&amp;Start…</translation>
    </message>
    <message>
        <source>&amp;Function Setup…</source>
        <translation>&amp;Funktionseinstellungen…</translation>
    </message>
    <message>
        <source>&amp;VFO Setup…</source>
        <translation>&amp;VFO-Einstellungen…</translation>
    </message>
    <message>
        <source>Sca&amp;n Setup…</source>
        <translation>Such&amp;lauf-Einstellungen…</translation>
    </message>
    <message>
        <source>&amp;DTMF…</source>
        <translation>&amp;DTMF…</translation>
    </message>
    <message>
        <source>&amp;2Tone…</source>
        <translation>&amp;Zweiton…</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programmieren</translation>
    </message>
    <message>
        <source>&amp;Read From Radio</source>
        <translation>Vom Funkgerät &amp;lesen</translation>
    </message>
    <message>
        <source>&amp;Write To Radio</source>
        <translation>Ins Funkgerät &amp;schreiben</translation>
    </message>
    <message>
        <source>Read &amp;Before Write</source>
        <translation>&amp;Vor dem Schreiben lesen</translation>
    </message>
    <message>
        <source>Bac&amp;kups…</source>
        <translation>Si&amp;cherungen…</translation>
    </message>
    <message>
        <source>&amp;FW Update</source>
        <translation>&amp;Firmware-Update</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About TQ-7440</source>
        <translation>&amp;Über TQ-7440</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1: no device</source>
        <translation>%1: kein Gerät</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>1 channel in use</source>
        <translation>1 Kanal belegt</translation>
    </message>
    <message>
        <source>%1 channels in use</source>
        <translation>%1 Kanäle belegt</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Refill From Radio</source>
        <translation>Aus Funkgerät neu laden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Bearbeiten </translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation>Empf. MHz</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Send. MHz</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>Squelch</source>
        <translation>Rauschsperre</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Sendeleistung</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Kanalraster</translation>
    </message>
    <message>
        <source>TQ-7440 channels</source>
        <translation>TQ-7440-Kanäle</translation>
    </message>
    <message>
        <source>No channel is in use.</source>
        <translation>Kein Kanal ist belegt.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>TQ-7440 settings</source>
        <translation>TQ-7440-Einstellungen</translation>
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
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Sendeleistung</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>SQ Type</source>
        <translation>Rauschsperrentyp</translation>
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
        <translation>Tonruf</translation>
    </message>
    <message>
        <source>WIDE/NARROW</source>
        <translation>Breit/Schmal</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Zweiton</translation>
    </message>
</context>
<context>
    <name>DifferenceTableModel</name>
    <message>
        <source>Element</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>&amp;Edit Selected Channels…</source>
        <translation>Ausgewählte Kanäle &amp;bearbeiten…</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>Nach &amp;oben verschieben</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>Nach un&amp;ten verschieben</translation>
    </message>
    <message>
        <source>&amp;Insert Empty Channel</source>
        <translation>Leeren Kanal e&amp;infügen</translation>
    </message>
    <message>
        <source>Delete And S&amp;hift Up</source>
        <translation>Löschen und na&amp;chrücken</translation>
    </message>
    <message>
        <source>Sort Selected By Fre&amp;quency</source>
        <translation>Auswahl nach &amp;Frequenz sortieren</translation>
    </message>
    <message>
        <source>Sort Selected By &amp;Name</source>
        <translation>Auswahl nach Na&amp;men sortieren</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt</source>
        <translation>&amp;Nächstes suchen</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>&amp;Vorheriges suchen</translation>
    </message>
    <message>
        <source>Paste </source>
        <translation>Einfügen </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Löschen </translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Bearbeiten </translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>CH499 is in use and will be lost.
Insert an empty channel?</source>
        <translation>CH499 ist belegt und geht verloren.
Leeren Kanal einfügen?</translation>
    </message>
    <message>
        <source>Insert Empty Channel</source>
        <translation>Leeren Kanal einfügen</translation>
    </message>
    <message>
        <source>Delete And Shift Up</source>
        <translation>Löschen und nachrücken</translation>
    </message>
    <message>
        <source>Sort By Frequency</source>
        <translation>Nach Frequenz sortieren</translation>
    </message>
    <message>
        <source>Sort By Name</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <source>%1 aligned to %2 (step %3 kHz)</source>
        <translation>%1 auf %2 ausgerichtet (Kanalraster %3 kHz)</translation>
    </message>
    <message>
        <source>Edit %1 %2</source>
        <translation>%1 %2 bearbeiten</translation>
    </message>
    <message>
        <source>Step %1 kHz, the finest whose grid holds %2</source>
        <translation>Kanalraster %1 kHz, das feinste, dessen Raster %2 enthält</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>%1 is the data file being edited</source>
        <translation>%1 ist die gerade bearbeitete Datendatei</translation>
    </message>
    <message>
        <source>Exported 1 channel to %1</source>
        <translation>1 Kanal nach %1 exportiert</translation>
    </message>
    <message>
        <source>Exported %1 channels to %2</source>
        <translation>%1 Kanäle nach %2 exportiert</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV Files(*.csv)</source>
        <translation>CSV-Dateien(*.csv)</translation>
    </message>
    <message>
        <source>CSV Export Error</source>
        <translation>CSV-Exportfehler</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>CSV Import Error</source>
        <translation>CSV-Importfehler</translation>
    </message>
    <message>
        <source>Empty the channels that the file does not name?

Yes: the file&apos;s rows become the whole channel plan.
No: the other channels keep their contents.</source>
        <translation>Kanäle leeren, die die Datei nicht nennt?

Ja: Die Zeilen der Datei werden zum ganzen Kanalplan.
Nein: Die übrigen Kanäle behalten ihren Inhalt.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Druckfehler</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf)</source>
        <translation>PDF-Dateien(*.pdf)</translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation>PDF-Exportfehler</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Do you want to save?</source>
        <translation>Möchten Sie speichern?</translation>
    </message>
    <message>
        <source>Save changes to %1</source>
        <translation>Änderungen an %1 speichern</translation>
    </message>
    <message>
        <source>Dat Files(*.dat)</source>
        <translation>Dat-Dateien(*.dat)</translation>
    </message>
    <message>
        <source>File Save As Error</source>
        <translation>Fehler bei „Speichern unter“</translation>
    </message>
    <message>
        <source>DAT Files(*.dat)</source>
        <translation>DAT-Dateien(*.dat)</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>%1 is no longer there; it has been taken off the recent files.</source>
        <translation>%1 ist nicht mehr vorhanden und wurde aus den zuletzt geöffneten Dateien entfernt.</translation>
    </message>
</context>
<context>
    <name>FileStatus</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>has fewer than 2,048 lines</source>
        <translation>hat weniger als 2.048 Zeilen</translation>
    </message>
    <message>
        <source>line %1 has fewer than 16 fields</source>
        <translation>Zeile %1 hat weniger als 16 Felder</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>is larger than 4 MiB</source>
        <translation>ist größer als 4 MiB</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Name or frequency</source>
        <translation>Name oder Frequenz</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Kein Treffer</translation>
    </message>
</context>
<context>
    <name>FrequencyNotes</name>
    <message>
        <source>%1 MHz is outside the band of %2 to %3 MHz; the channel keeps its frequency.</source>
        <translation>%1 MHz liegt außerhalb des Bandes von %2 bis %3 MHz; der Kanal behält seine Frequenz.</translation>
    </message>
    <message>
        <source>Transmits on %1 MHz, outside the band of %2 to %3 MHz: the radio will not transmit on this channel.</source>
        <translation>Sendet auf %1 MHz, außerhalb des Bandes von %2 bis %3 MHz: Das Funkgerät sendet auf diesem Kanal nicht.</translation>
    </message>
</context>
<context>
    <name>ImportReportDlg</name>
    <message>
        <source>%1 %2 imported from %3; %4 %5 skipped, %6 %7.</source>
        <translation>%1 %2 aus %3 importiert; %4 %5 übersprungen, %6 %7.</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>ImportReportModel</name>
    <message>
        <source>skipped: %1</source>
        <translation>übersprungen: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherplatz</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Open a menu</source>
        <translation>Menü öffnen</translation>
    </message>
    <message>
        <source>Channel list: open the Memory CH editor</source>
        <translation>Kanalliste: Speicherkanal-Editor öffnen</translation>
    </message>
    <message>
        <source>Channel list: edit the cell in place</source>
        <translation>Kanalliste: Zelle direkt bearbeiten</translation>
    </message>
    <message>
        <source>typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Channel list: select several rows</source>
        <translation>Kanalliste: mehrere Zeilen auswählen</translation>
    </message>
    <message>
        <source>Channel list: the context menu</source>
        <translation>Kanalliste: Kontextmenü</translation>
    </message>
    <message>
        <source>Cell editor: store, store and go to the next cell</source>
        <translation>Zelleneditor: übernehmen, übernehmen und zur nächsten Zelle</translation>
    </message>
    <message>
        <source>Cell editor, find bar: cancel, close</source>
        <translation>Zelleneditor, Suchleiste: abbrechen, schließen</translation>
    </message>
    <message>
        <source>Find bar: previous match</source>
        <translation>Suchleiste: vorheriger Treffer</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language could not be stored.</source>
        <translation>Die Sprache konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The new language applies the next time TQ-7440 starts.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start von TQ-7440.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
</context>
<context>
    <name>LinkText</name>
    <message>
        <source>Comm Error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Comm Timeout Error</source>
        <translation>Zeitüberschreitung der Kommunikation</translation>
    </message>
    <message>
        <source>Comm Open Error</source>
        <translation>Fehler beim Öffnen der Schnittstelle</translation>
    </message>
    <message>
        <source>Comm Data Error</source>
        <translation>Kommunikations-Datenfehler</translation>
    </message>
    <message>
        <source>Start Command Error</source>
        <translation>Fehler beim Startbefehl</translation>
    </message>
    <message>
        <source>End Command Error</source>
        <translation>Fehler beim Endbefehl</translation>
    </message>
    <message>
        <source>Abnormality of the expansion port</source>
        <translation>Störung am Erweiterungsanschluss</translation>
    </message>
    <message>
        <source>Model types are different to Radio</source>
        <translation>Der Modelltyp weicht vom Funkgerät ab</translation>
    </message>
    <message>
        <source>Model Type Error</source>
        <translation>Modelltyp-Fehler</translation>
    </message>
    <message>
        <source>It is not 6 characters</source>
        <translation>Es sind nicht 6 Zeichen</translation>
    </message>
    <message>
        <source>EEPROM Data Writing Error</source>
        <translation>Fehler beim Schreiben der EEPROM-Daten</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation>Dateilesefehler</translation>
    </message>
    <message>
        <source>Frequency is not appropriate
TQ-7440XE : 144MHz - 146MHz</source>
        <translation>Frequenz ist nicht zulässig
TQ-7440XE : 144MHz - 146MHz</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Datenfehler</translation>
    </message>
    <message>
        <source>Update Software OK</source>
        <translation>Software erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>The radio already holds this memory.</source>
        <translation>Das Funkgerät enthält diesen Speicher bereits.</translation>
    </message>
</context>
<context>
    <name>MemoryCompare</name>
    <message>
        <source>File Read Error</source>
        <translation>Dateilesefehler</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Dat Files(*.dat)</source>
        <translation>Dat-Dateien(*.dat)</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Vergleichen mit %1</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>RadioCommands</name>
    <message>
        <source>Read %1 rows from %2 in %3 s</source>
        <translation>%1 Zeilen in %3 s von %2 gelesen</translation>
    </message>
    <message>
        <source>Written to %1 and verified</source>
        <translation>In %1 geschrieben und überprüft</translation>
    </message>
    <message>
        <source>The list now shows what the radio holds. Edit → Undo Refill From Radio brings back the memory that was written.</source>
        <translation>Die Liste zeigt jetzt den Inhalt des Funkgeräts. Bearbeiten → Rückgängig: Aus Funkgerät neu laden stellt den geschriebenen Speicher wieder her.</translation>
    </message>
    <message>
        <source>The backup of the radio&apos;s memory could not be saved.</source>
        <translation>Die Sicherung des Funkgerätspeichers konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Read Before Write</source>
        <translation>Vor dem Schreiben lesen</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Funkgerät</translation>
    </message>
    <message>
        <source>To Be Written</source>
        <translation>Zu schreiben</translation>
    </message>
    <message>
        <source>Read data from radio.
Do you wish continue?</source>
        <translation>Daten vom Funkgerät lesen.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Write data from radio.
Do you wish continue?</source>
        <translation>Daten ins Funkgerät schreiben.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Write Verification</source>
        <translation>Überprüfung des Schreibens</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>&amp;Show Differences…</source>
        <translation>&amp;Unterschiede anzeigen…</translation>
    </message>
    <message numerus="yes">
        <source>The radio stored %n row(s) differently from what was sent.</source>
        <translation>
            <numerusform>Das Funkgerät hat %n Zeile anders gespeichert als gesendet.</numerusform>
            <numerusform>Das Funkgerät hat %n Zeilen anders gespeichert als gesendet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadioPort</name>
    <message>
        <source>%1 has no device. Choose the radio&apos;s port in Set COM, or link %2 to the device.</source>
        <translation>%1 hat kein Gerät. Wählen Sie den Port des Funkgeräts unter „COM-Port einstellen“ oder verknüpfen Sie %2 mit dem Gerät.</translation>
    </message>
    <message>
        <source>%1: not present</source>
        <translation>%1: nicht vorhanden</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Changes that were not saved were found from %1 (%2). Restore them?</source>
        <translation>Es wurden nicht gespeicherte Änderungen von %1 (%2) gefunden. Wiederherstellen?</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery copy cannot be written in %1 (%2).</source>
        <translation>Nicht gespeicherte Änderungen sind nicht gegen einen Absturz geschützt: Die Wiederherstellungskopie kann in %1 nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>A recovery copy that cannot be read was found: %1. Remove it?</source>
        <translation>Eine unlesbare Wiederherstellungskopie wurde gefunden: %1. Entfernen?</translation>
    </message>
</context>
<context>
    <name>SettingsPages</name>
    <message>
        <source>Startup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Function Setup</source>
        <translation>Funktionseinstellungen</translation>
    </message>
    <message>
        <source>VFO Setup</source>
        <translation>VFO-Einstellungen</translation>
    </message>
    <message>
        <source>Scan Setup</source>
        <translation>Suchlauf-Einstellungen</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Zweiton</translation>
    </message>
</context>
<context>
    <name>ShownDifferences</name>
    <message>
        <source>no field</source>
        <translation>kein Feld</translation>
    </message>
    <message>
        <source>In-use map</source>
        <translation>Belegungstabelle</translation>
    </message>
    <message>
        <source>Skip map</source>
        <translation>Überspringtabelle</translation>
    </message>
    <message>
        <source>Auto-dial memory %1</source>
        <translation>Wahlspeicher %1</translation>
    </message>
    <message>
        <source>Power-on message</source>
        <translation>Einschaltmeldung</translation>
    </message>
    <message>
        <source>2Tone bank %1</source>
        <translation>Zweiton-Bank %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Memory no field uses</source>
        <translation>Von keinem Feld genutzter Speicher</translation>
    </message>
</context>
<context>
    <name>UserGuideWindow</name>
    <message>
        <source>TQ-7440 User Guide</source>
        <translation>TQ-7440-Benutzerhandbuch</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>MESSAGE</source>
        <translation>MELDUNG</translation>
    </message>
    <message>
        <source>ERR MESSAGE</source>
        <translation>FEHLERMELDUNG</translation>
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
        <translation>BREIT</translation>
    </message>
    <message>
        <source>NARROW</source>
        <translation>SCHMAL</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Super Group</source>
        <translation>Supergruppe</translation>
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

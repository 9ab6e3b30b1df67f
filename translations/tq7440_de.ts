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
        <source>%1 is not used for backups: it belongs to another user</source>
        <translation>%1 wird nicht für Sicherungen verwendet: Der Ordner gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>%1 is not used for backups: others may write to it</source>
        <translation>%1 wird nicht für Sicherungen verwendet: Andere dürfen in den Ordner schreiben</translation>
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
    <message>
        <source>How long each DTMF digit is sent, in milliseconds: 50, 100 or 200.</source>
        <translation>Wie lange jede DTMF-Ziffer gesendet wird, in Millisekunden: 50, 100 oder 200.</translation>
    </message>
    <message>
        <source>The length of a pause in a DTMF sequence, in milliseconds: 100 to 2000 in steps of 100.</source>
        <translation>Die Länge einer Pause in einer DTMF-Folge, in Millisekunden: 100 bis 2000 in Schritten von 100.</translation>
    </message>
    <message>
        <source>ON: the DTMF tones the radio sends are heard in its loudspeaker.</source>
        <translation>ON: Die DTMF-Töne, die das Funkgerät sendet, sind in seinem Lautsprecher zu hören.</translation>
    </message>
    <message>
        <source>The auto-dial memory, 1 to 10, that the radio sends when auto-dial is used.</source>
        <translation>Der Wahlspeicher, 1 bis 10, den das Funkgerät bei der automatischen Wahl sendet.</translation>
    </message>
    <message>
        <source>An auto-dial memory: up to 16 DTMF characters, 0–9, A–D, * and #; - is a pause. Lower-case a–d become capitals; other characters are dropped. Empty: not in use.</source>
        <translation>Ein Wahlspeicher: bis zu 16 DTMF-Zeichen, 0–9, A–D, * und #; - ist eine Pause. Kleine a–d werden groß; andere Zeichen fallen weg. Leer: nicht belegt.</translation>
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
    <message>
        <source>What the display shows for a memory channel: its Name or its Frequency.</source>
        <translation>Was die Anzeige für einen Speicherkanal zeigt: seinen Namen oder seine Frequenz.</translation>
    </message>
    <message>
        <source>ON: a short beep on every key press.</source>
        <translation>ON: ein kurzer Piepton bei jedem Tastendruck.</translation>
    </message>
    <message>
        <source>Brightness of the display and key lamp: MIN, 1 to 14, MAX (16 levels).</source>
        <translation>Helligkeit der Anzeige- und Tastenbeleuchtung: MIN, 1 bis 14, MAX (16 Stufen).</translation>
    </message>
    <message>
        <source>How long the backlight stays on after the last key press, in seconds: 3, 5 or 7; OFF keeps it off.</source>
        <translation>Wie lange die Hintergrundbeleuchtung nach dem letzten Tastendruck an bleibt, in Sekunden: 3, 5 oder 7; OFF lässt sie aus.</translation>
    </message>
    <message>
        <source>Time-out timer: the longest transmission, 30 to 450 seconds in steps of 30; the radio stops transmitting then. OFF: no limit.</source>
        <translation>Sendezeitbegrenzung: die längste Sendung, 30 bis 450 Sekunden in Schritten von 30; danach hört das Funkgerät auf zu senden. OFF: keine Grenze.</translation>
    </message>
    <message>
        <source>After a time-out, how long the radio refuses to transmit again: 1 to 15 seconds. OFF: at once.</source>
        <translation>Wie lange das Funkgerät nach einer Zeitüberschreitung nicht wieder sendet: 1 bis 15 Sekunden. OFF: sofort wieder.</translation>
    </message>
    <message>
        <source>Switches the radio off after this long without use: 10 to 60 minutes. OFF: never.</source>
        <translation>Schaltet das Funkgerät nach so langer Zeit ohne Bedienung aus: 10 bis 60 Minuten. OFF: nie.</translation>
    </message>
    <message>
        <source>What the display shows when the radio is switched on: nothing (OFF), the model name, or the text of Message.</source>
        <translation>Was die Anzeige beim Einschalten zeigt: nichts (OFF), den Modellnamen oder den Text unter Meldung.</translation>
    </message>
    <message>
        <source>The power-on text, up to 7 characters: A–Z, 0–9, space and * # + - / = &lt; &gt; \. Lower-case letters become capitals; other characters are dropped. Used when Power On Msg is Message.</source>
        <translation>Der Einschalttext, bis zu 7 Zeichen: A–Z, 0–9, Leerzeichen und * # + - / = &lt; &gt; \. Kleinbuchstaben werden groß; andere Zeichen fallen weg. Gilt, wenn Einschaltmeldung auf Meldung steht.</translation>
    </message>
    <message>
        <source>ON(RSSI): the squelch opens by signal strength (the S Meter Squlch level in Startup) instead of by noise.</source>
        <translation>ON(RSSI): Die Rauschsperre öffnet nach Signalstärke (der Stufe S-Meter-Rauschsperre unter Start) statt nach Rauschen.</translation>
    </message>
    <message>
        <source>ON shifts the radio&apos;s internal clock a little, to move a whistle (a beat) that it causes off the channel.</source>
        <translation>ON verschiebt den internen Takt des Funkgeräts ein wenig, damit ein Pfeifton (eine Schwebung), den es selbst erzeugt, den Kanal nicht stört.</translation>
    </message>
    <message>
        <source>How long the squelch stays open after a signal ends, in milliseconds: 100 to 900. OFF: it closes at once.</source>
        <translation>Wie lange die Rauschsperre nach dem Ende eines Signals offen bleibt, in Millisekunden: 100 bis 900. OFF: Sie schließt sofort.</translation>
    </message>
    <message>
        <source>ON lets the radio&apos;s tuning knob change the frequency or channel; OFF locks it.</source>
        <translation>ON: Der Abstimmknopf des Funkgeräts ändert Frequenz oder Kanal; OFF sperrt ihn.</translation>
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
    <message>
        <source>Ticked, the channel is not in use: the radio does not offer it, and its other fields are not edited.</source>
        <translation>Angehakt ist der Kanal nicht belegt: Das Funkgerät bietet ihn nicht an, und seine übrigen Felder werden nicht bearbeitet.</translation>
    </message>
    <message>
        <source>The receive frequency in MHz, 136.000 to 173.995, on the grid of CH Step.</source>
        <translation>Die Empfangsfrequenz in MHz, 136,000 bis 173,995, im Kanalraster.</translation>
    </message>
    <message>
        <source>The name the radio shows, up to 7 characters: A–Z, 0–9, space and * # + - / = &lt; &gt; \. Lower-case letters become capitals; other characters are dropped.</source>
        <translation>Der Name, den das Funkgerät zeigt, bis zu 7 Zeichen: A–Z, 0–9, Leerzeichen und * # + - / = &lt; &gt; \. Kleinbuchstaben werden groß; andere Zeichen fallen weg.</translation>
    </message>
    <message>
        <source>Transmit power: HI or LO.</source>
        <translation>Sendeleistung: HI oder LO.</translation>
    </message>
    <message>
        <source>The repeater offset in MHz, 0 to 99.995: the transmit frequency lies this far from the receive frequency, in the direction of Offset Shift.</source>
        <translation>Die Relaisablage in MHz, 0 bis 99,995: Die Sendefrequenz liegt so weit von der Empfangsfrequenz entfernt, in der Ablagerichtung.</translation>
    </message>
    <message>
        <source>The direction of the offset: Non transmits on the receive frequency, - below it, + above it.</source>
        <translation>Die Ablagerichtung: Non sendet auf der Empfangsfrequenz, - darunter, + darüber.</translation>
    </message>
    <message>
        <source>The channel&apos;s tuning step, 5 to 50 kHz: frequency and offset are moved onto its grid.</source>
        <translation>Das Kanalraster des Kanals, 5 bis 50 kHz: Frequenz und Ablage werden auf sein Raster gesetzt.</translation>
    </message>
    <message>
        <source>What opens the squelch and what is sent: Off (any signal), TONE (sends the Tone), TSQ (sends and waits for the TSQ tone), DCS (sends and waits for the DCS code).</source>
        <translation>Was die Rauschsperre öffnet und was gesendet wird: Off (jedes Signal), TONE (sendet den Ton), TSQ (sendet den TSQ-Ton und wartet auf ihn), DCS (sendet den DCS-Code und wartet auf ihn).</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) sent on transmit with Squelch Type TONE, as many repeaters require.</source>
        <translation>Der CTCSS-Ton in Hz (67,0 bis 250,3), der beim Rauschsperrentyp TONE mitgesendet wird, wie viele Relais ihn verlangen.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) sent and listened for with Squelch Type TSQ: only signals that carry it are heard.</source>
        <translation>Der CTCSS-Ton in Hz (67,0 bis 250,3), der beim Rauschsperrentyp TSQ gesendet und erwartet wird: Nur Signale mit diesem Ton sind zu hören.</translation>
    </message>
    <message>
        <source>The DCS code (023 to 754) sent and listened for with Squelch Type DCS: only signals that carry it are heard.</source>
        <translation>Der DCS-Code (023 bis 754), der beim Rauschsperrentyp DCS gesendet und erwartet wird: Nur Signale mit diesem Code sind zu hören.</translation>
    </message>
    <message>
        <source>Busy channel lock-out: ON keeps the radio from transmitting while the channel is busy.</source>
        <translation>Sendesperre bei belegtem Kanal: ON hindert das Funkgerät am Senden, solange der Kanal belegt ist.</translation>
    </message>
    <message>
        <source>The tone burst in Hz that the radio&apos;s tone-call key sends, to open a repeater: 1750, 2100, 1000 or 1450 Hz.</source>
        <translation>Der Tonruf in Hz, den die Tonruftaste des Funkgeräts sendet, um ein Relais zu öffnen: 1750, 2100, 1000 oder 1450 Hz.</translation>
    </message>
    <message>
        <source>Channel bandwidth: WIDE for 25 kHz channels, NARROW for 12.5 kHz channels.</source>
        <translation>Kanalbandbreite: WIDE für 25-kHz-Kanäle, NARROW für 12,5-kHz-Kanäle.</translation>
    </message>
    <message>
        <source>Ticked, the channel uses two-tone signalling with the bank of Bank Select. The banks are set on the 2Tone page.</source>
        <translation>Angehakt nutzt der Kanal die Zweiton-Signalisierung mit der Bank aus Bankauswahl. Die Banken werden auf der Seite Zweiton eingestellt.</translation>
    </message>
    <message>
        <source>The two-tone bank the channel uses, 1 to 16; only banks of type GET99 or MQC are listed.</source>
        <translation>Die Zweiton-Bank des Kanals, 1 bis 16; nur Banken vom Typ GET99 oder MQC stehen zur Wahl.</translation>
    </message>
    <message>
        <source>How the radio recognises a two-tone call meant for it: OR (either of its codes) or AND (both).</source>
        <translation>Wie das Funkgerät einen Zweiton-Ruf erkennt, der ihm gilt: ODER (einer seiner Codes) oder UND (beide).</translation>
    </message>
    <message>
        <source>Which two-tone call the channel sends: Individual, Group or Super Group.</source>
        <translation>Welchen Zweiton-Ruf der Kanal sendet: Einzeln, Gruppe oder Supergruppe.</translation>
    </message>
    <message>
        <source>Ticked, scanning passes over this channel.</source>
        <translation>Angehakt übergeht der Suchlauf diesen Kanal.</translation>
    </message>
    <message>
        <source>Ticked, receive and transmit frequencies are swapped: the radio listens on the repeater&apos;s input.</source>
        <translation>Angehakt sind Empfangs- und Sendefrequenz vertauscht: Das Funkgerät hört auf der Eingabe des Relais.</translation>
    </message>
    <message>
        <source>Go to the previous channel without storing this one?</source>
        <translation>Zum vorigen Kanal wechseln, ohne diesen zu speichern?</translation>
    </message>
    <message>
        <source>Go to the next channel without storing this one?</source>
        <translation>Zum nächsten Kanal wechseln, ohne diesen zu speichern?</translation>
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
    <message>
        <source>Co&amp;lumns</source>
        <translation>Spa&amp;lten</translation>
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
    <message>
        <source>How a scan that stopped on a busy channel goes on: Timer (after Scan Stop Time (Timer)) or Busy (when the signal ends, after Scan Stop Time (Busy)).</source>
        <translation>Wie ein Suchlauf, der auf einem belegten Kanal hält, weiterläuft: Zeitgeber (nach der Suchlauf-Haltezeit (Zeitgeber)) oder Belegt (wenn das Signal endet, nach der Suchlauf-Haltezeit (Belegt)).</translation>
    </message>
    <message>
        <source>With Scan Type Timer: how long the scan stays on a busy channel, 3 to 10 seconds.</source>
        <translation>Bei Suchlaufart Zeitgeber: wie lange der Suchlauf auf einem belegten Kanal bleibt, 3 bis 10 Sekunden.</translation>
    </message>
    <message>
        <source>With Scan Type Busy: how long the scan waits after the signal ends, 1 to 10 seconds. OFF: it goes on at once.</source>
        <translation>Bei Suchlaufart Belegt: wie lange der Suchlauf nach dem Ende des Signals wartet, 1 bis 10 Sekunden. OFF: Er läuft sofort weiter.</translation>
    </message>
    <message>
        <source>How fast the radio searches for the CTCSS tone of a received signal: Fast or Slow.</source>
        <translation>Wie schnell das Funkgerät den CTCSS-Ton eines empfangenen Signals sucht: Schnell oder Langsam.</translation>
    </message>
    <message>
        <source>How fast the radio searches for the DCS code of a received signal: Fast or Slow.</source>
        <translation>Wie schnell das Funkgerät den DCS-Code eines empfangenen Signals sucht: Schnell oder Langsam.</translation>
    </message>
    <message>
        <source>ON: while scanning, the radio looks at the priority channel PR at regular intervals.</source>
        <translation>ON: Während des Suchlaufs prüft das Funkgerät in regelmäßigen Abständen den Vorrangkanal PR.</translation>
    </message>
    <message>
        <source>Which memory channels the scan visits: SKIP passes over the channels marked Skip CH, ALL visits every channel in use.</source>
        <translation>Welche Speicherkanäle der Suchlauf besucht: SKIP übergeht die Kanäle mit „Suchlauf überspringen“, ALL besucht jeden belegten Kanal.</translation>
    </message>
    <message>
        <source>How many memory channels make up one scan group: 10, 20, 30, 40 or 50 channels.</source>
        <translation>Wie viele Speicherkanäle eine Suchlaufgruppe bilden: 10, 20, 30, 40 oder 50 Kanäle.</translation>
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
    <message>
        <source>What the radio shows when it is switched on: VFO (free tuning), Memory (the memory channels) or CH Disply (channel numbers only).</source>
        <translation>Was das Funkgerät beim Einschalten zeigt: VFO (freie Abstimmung), Speicher (die Speicherkanäle) oder CH-Anzeige (nur Kanalnummern).</translation>
    </message>
    <message>
        <source>Ticked, the start-up mode is locked: on the radio, the user cannot change between VFO and Memory or CH Disply.</source>
        <translation>Angehakt ist der Startmodus gesperrt: Am Funkgerät lässt sich nicht zwischen VFO und Speicher oder CH-Anzeige wechseln.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s CALL key calls up the CALL channel.</source>
        <translation>Angehakt ruft die CALL-Taste des Funkgeräts den CALL-Kanal auf.</translation>
    </message>
    <message>
        <source>The channel the radio starts on in Memory or CH Disply mode: CALL, P1, P2, PR or a memory channel in use (0–499).</source>
        <translation>Der Kanal, auf dem das Funkgerät im Modus Speicher oder CH-Anzeige startet: CALL, P1, P2, PR oder ein belegter Speicherkanal (0–499).</translation>
    </message>
    <message>
        <source>ON locks the radio&apos;s keys, so that a key pressed by accident changes nothing.</source>
        <translation>ON sperrt die Tasten des Funkgeräts, damit ein versehentlicher Tastendruck nichts ändert.</translation>
    </message>
    <message>
        <source>Squelch level, 0 (always open) to 15 (tightest): the loudspeaker stays silent until a signal is stronger than this.</source>
        <translation>Rauschsperrenstufe, 0 (immer offen) bis 15 (am strengsten): Der Lautsprecher bleibt stumm, bis ein Signal stärker ist.</translation>
    </message>
    <message>
        <source>The signal strength on the S meter, 1 to 5, that opens the squelch when S Meter Squelch is ON(RSSI) in Function Setup.</source>
        <translation>Die Signalstärke am S-Meter, 1 bis 5, die die Rauschsperre öffnet, wenn S-Meter-Rauschsperre in den Funktionseinstellungen auf ON(RSSI) steht.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s All Reset is allowed: it erases every memory channel (CH0–CH499, CALL, P1, P2, PR) and returns every setting to its factory value.</source>
        <translation>Angehakt ist das Zurücksetzen „Alles“ am Funkgerät erlaubt: Es löscht alle Speicherkanäle (CH0–CH499, CALL, P1, P2, PR) und setzt jede Einstellung auf den Werkswert zurück.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s System Reset is allowed: it returns the settings to their factory values and keeps the memory channels.</source>
        <translation>Angehakt ist das Zurücksetzen „System“ am Funkgerät erlaubt: Es setzt die Einstellungen auf die Werkswerte zurück und behält die Speicherkanäle.</translation>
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
    <message>
        <source>%1: the bank&apos;s two-tone signalling. GET99 sends four tones (A to D) out of 32 between 517.5 and 967.5 Hz; MQC sends three (A to C) out of 80 between 288.5 and 2468.2 Hz; NON: the bank is not used.</source>
        <translation>%1: die Zweiton-Signalisierung der Bank. GET99 sendet vier Töne (A bis D) aus 32 zwischen 517,5 und 967,5 Hz; MQC sendet drei (A bis C) aus 80 zwischen 288,5 und 2468,2 Hz; NON: Die Bank wird nicht genutzt.</translation>
    </message>
    <message>
        <source>%1, %2: one tone of the bank&apos;s call, in Hz. The tones of a bank differ from each other.</source>
        <translation>%1, %2: ein Ton des Rufs der Bank, in Hz. Die Töne einer Bank unterscheiden sich voneinander.</translation>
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
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Data bytes</source>
        <translation>Datenbytes</translation>
    </message>
    <message>
        <source>Address range</source>
        <translation>Adressbereich</translation>
    </message>
    <message>
        <source>Blocks sent</source>
        <translation>Gesendete Blöcke</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n blocks)</source>
        <translation>
            <numerusform>%1 (%n Block)</numerusform>
            <numerusform>%1 (%n Blöcke)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Flash %1 into the radio?

CRC-32 %2, %n data bytes.</source>
        <translation>
            <numerusform>%1 ins Funkgerät laden?

CRC-32 %2, %n Datenbyte.</numerusform>
            <numerusform>%1 ins Funkgerät laden?

CRC-32 %2, %n Datenbytes.</numerusform>
        </translation>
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
        <source>The highest frequency the VFO tunes to, in whole MHz: 137 to 174, and above the lower limit.</source>
        <translation>Die höchste Frequenz, die der VFO einstellt, in ganzen MHz: 137 bis 174 und über der unteren Grenze.</translation>
    </message>
    <message>
        <source>The lowest frequency the VFO tunes to, in whole MHz: 136 to 173, and below the upper limit.</source>
        <translation>Die niedrigste Frequenz, die der VFO einstellt, in ganzen MHz: 136 bis 173 und unter der oberen Grenze.</translation>
    </message>
    <message>
        <source>The VFO&apos;s tuning step: 5 to 50 kHz.</source>
        <translation>Das Kanalraster des VFO: 5 bis 50 kHz.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) that the VFO sends on transmit (TONE). OFF: none. While set, the VFO row shows Def.</source>
        <translation>Der CTCSS-Ton in Hz (67,0 bis 250,3), den der VFO beim Senden mitsendet (TONE). OFF: keiner. Solange er gesetzt ist, zeigt die VFO-Zeile Def.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) that the VFO&apos;s tone squelch (TSQ) sends and listens for. OFF: none.</source>
        <translation>Der CTCSS-Ton in Hz (67,0 bis 250,3), den der CTCSS-Tonsquelch (TSQ) des VFO sendet und erwartet. OFF: keiner.</translation>
    </message>
    <message>
        <source>The DCS code (023 to 754) that the VFO sends and listens for. OFF: none.</source>
        <translation>Der DCS-Code (023 bis 754), den der VFO sendet und erwartet. OFF: keiner.</translation>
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
    <message>
        <source>Save Transfer &amp;Log…</source>
        <translation>Übertragungs&amp;protokoll speichern…</translation>
    </message>
    <message>
        <source>&amp;Report a Problem…</source>
        <translation>&amp;Problem melden…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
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
    <message>
        <source>Shift</source>
        <translation>Ablagerichtung</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Send. MHz</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Kanalraster</translation>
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
        <source>%1 has changed on disk since it was opened or last saved (by another program, or another TQ-7440). Overwrite it?</source>
        <translation>%1 wurde auf dem Datenträger geändert, seit die Datei geöffnet oder zuletzt gespeichert wurde (von einem anderen Programm oder einem anderen TQ-7440). Überschreiben?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>File Open Error</source>
        <translation>Fehler beim Öffnen</translation>
    </message>
    <message>
        <source>%1 is not in the form TQ-7440 writes (line %2): its values may differ from what was meant.</source>
        <translation>%1 hat nicht die Form, in der TQ-7440 schreibt (Zeile %2): Die Werte können von den gemeinten abweichen.</translation>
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
        <source>cannot be written: %1</source>
        <translation>kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>is larger than 4 MiB</source>
        <translation>ist größer als 4 MiB</translation>
    </message>
    <message>
        <source>not a data file: 1 line</source>
        <translation>ist keine Datendatei: 1 Zeile</translation>
    </message>
    <message>
        <source>not a data file: %1 lines</source>
        <translation>ist keine Datendatei: %1 Zeilen</translation>
    </message>
    <message>
        <source>line %1 has 1 value</source>
        <translation>Zeile %1 hat 1 Wert</translation>
    </message>
    <message>
        <source>line %1 has %2 values</source>
        <translation>Zeile %1 hat %2 Werte</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>ist keine Datei</translation>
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
    <name>FirmwareFault</name>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the line does not start with &apos;:&apos;</source>
        <translation>die Zeile beginnt nicht mit &apos;:&apos;</translation>
    </message>
    <message>
        <source>a character that is not a hexadecimal digit</source>
        <translation>ein Zeichen, das keine Hexadezimalziffer ist</translation>
    </message>
    <message>
        <source>the line is longer than 255 characters</source>
        <translation>die Zeile ist länger als 255 Zeichen</translation>
    </message>
    <message>
        <source>the line&apos;s length does not match its byte count</source>
        <translation>die Länge der Zeile passt nicht zu ihrer Byteanzahl</translation>
    </message>
    <message>
        <source>the checksum does not match</source>
        <translation>die Prüfsumme stimmt nicht</translation>
    </message>
    <message>
        <source>a record type other than 00 to 05</source>
        <translation>ein Satztyp außer 00 bis 05</translation>
    </message>
    <message>
        <source>an address record that does not hold two bytes</source>
        <translation>ein Adresssatz, der nicht zwei Bytes enthält</translation>
    </message>
    <message>
        <source>the first data record is not at the file&apos;s base address</source>
        <translation>der erste Datensatz liegt nicht an der Basisadresse der Datei</translation>
    </message>
    <message>
        <source>a gap after the previous data record</source>
        <translation>eine Lücke nach dem vorigen Datensatz</translation>
    </message>
    <message>
        <source>the data record overlaps or comes before the previous one</source>
        <translation>der Datensatz überlappt den vorigen oder liegt vor ihm</translation>
    </message>
    <message>
        <source>the data reach past block 3039 (194,560 bytes)</source>
        <translation>die Daten reichen über Block 3039 hinaus (194.560 Bytes)</translation>
    </message>
    <message>
        <source>a record after the end-of-file record</source>
        <translation>ein Satz nach dem Dateiende-Satz</translation>
    </message>
    <message>
        <source>no data byte differs from 0xFF</source>
        <translation>kein Datenbyte weicht von 0xFF ab</translation>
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
    <message>
        <source>Settings tree: open the page of the current node</source>
        <translation>Einstellungsbaum: Seite des aktuellen Eintrags öffnen</translation>
    </message>
    <message>
        <source>Memory CH editor: store, then the previous or next channel</source>
        <translation>Speicherkanal-Editor: speichern, dann voriger oder nächster Kanal</translation>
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
    <name>ProblemReport</name>
    <message>
        <source>Report a Problem</source>
        <translation>Problem melden</translation>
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
        <source>The radio answered nothing within three tries.</source>
        <translation>Das Funkgerät hat in drei Versuchen nicht geantwortet.</translation>
    </message>
    <message>
        <source>The radio sent only broken frames within three tries.</source>
        <translation>Das Funkgerät hat in drei Versuchen nur fehlerhafte Rahmen gesendet.</translation>
    </message>
    <message>
        <source>The radio answered with other rows than the one asked for within three tries.</source>
        <translation>Das Funkgerät hat in drei Versuchen mit anderen Zeilen als der angefragten geantwortet.</translation>
    </message>
    <message>
        <source>Check that the radio is switched on and its programming cable seated, that %1 is the port the cable uses, and that no other program holds it.</source>
        <translation>Prüfen Sie, ob das Funkgerät eingeschaltet und sein Programmierkabel fest eingesteckt ist, ob %1 der Anschluss des Kabels ist und ob kein anderes Programm ihn belegt.</translation>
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
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery folder %1 is not used, it belongs to another user.</source>
        <translation>Nicht gespeicherte Änderungen sind nicht gegen einen Absturz geschützt: Der Wiederherstellungsordner %1 wird nicht verwendet, er gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery folder %1 is not used, others may write to it.</source>
        <translation>Nicht gespeicherte Änderungen sind nicht gegen einen Absturz geschützt: Der Wiederherstellungsordner %1 wird nicht verwendet, andere dürfen in ihn schreiben.</translation>
    </message>
    <message>
        <source>Changes that were not saved were found from %1 (%2). The file has changed on disk since then, and the changes do not hold what it holds now. Restore them?</source>
        <translation>Es wurden nicht gespeicherte Änderungen von %1 (%2) gefunden. Die Datei wurde seitdem auf dem Datenträger geändert, und die Änderungen enthalten nicht, was sie jetzt enthält. Wiederherstellen?</translation>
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
    <name>TransferLog</name>
    <message>
        <source>The file holds the radio memory&apos;s bytes as they crossed the wire. Nothing is sent anywhere: attach the file to your report yourself.</source>
        <translation>Die Datei enthält die Bytes des Funkgerätespeichers, wie sie über die Leitung gingen. Nichts wird irgendwohin gesendet: Hängen Sie die Datei selbst an Ihre Meldung an.</translation>
    </message>
    <message>
        <source>Text Files(*.txt *.log)</source>
        <translation>Textdateien(*.txt *.log)</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>No read, write or update has run since the program started.</source>
        <translation>Seit dem Programmstart wurde nichts gelesen, geschrieben oder aktualisiert.</translation>
    </message>
    <message>
        <source>Save Transfer Log</source>
        <translation>Übertragungsprotokoll speichern</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>BackupListModel</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Channels In Use</source>
        <translation>Canali in uso</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lettura</translation>
    </message>
    <message>
        <source>write</source>
        <translation>scrittura</translation>
    </message>
    <message>
        <source>before-write</source>
        <translation>prima della scrittura</translation>
    </message>
</context>
<context>
    <name>BulkEditDialog</name>
    <message>
        <source>Edit Selected Channels</source>
        <translation>Modifica canali selezionati</translation>
    </message>
    <message>
        <source>%1 selected channels in use will change; %2 empty or unused skipped.</source>
        <translation>%1 canali selezionati in uso verranno modificati; %2 vuoti o inutilizzati ignorati.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>On OK</source>
        <translation>Dopo OK</translation>
    </message>
    <message>
        <source>Values the new step moves</source>
        <translation>Valori che il nuovo passo sposta</translation>
    </message>
    <message>
        <source>Leave these channels unchanged</source>
        <translation>Lascia invariati questi canali</translation>
    </message>
    <message numerus="yes">
        <source>The new step moves the values of %n channel(s):</source>
        <translation>
            <numerusform>Il nuovo passo sposta i valori di %n canale:</numerusform>
            <numerusform>Il nuovo passo sposta i valori di %n canali:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About TQ-7440</source>
        <translation>Informazioni su TQ-7440</translation>
    </message>
    <message>
        <source>TQ-7440</source>
        <translation>TQ-7440</translation>
    </message>
    <message>
        <source>Version 1.03</source>
        <translation>Versione 1.03</translation>
    </message>
    <message>
        <source>The software apply for TQ-7440 model</source>
        <translation>Questo software è destinato al modello TQ-7440</translation>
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
        <translation>Backup</translation>
    </message>
    <message>
        <source>&amp;Backups of the radio&apos;s memory, newest first:</source>
        <translation>&amp;Backup della memoria della radio, dal più recente:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Mostra cartella</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation>Errore di lettura del file</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
</context>
<context>
    <name>CComSet</name>
    <message>
        <source>Communication Setting</source>
        <translation>Impostazioni di comunicazione</translation>
    </message>
    <message>
        <source>Com Port :</source>
        <translation>Porta COM :</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>Porta COM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CCommunication</name>
    <message>
        <source>WRITE</source>
        <translation>SCRITTURA</translation>
    </message>
    <message>
        <source>READ</source>
        <translation>LETTURA</translation>
    </message>
    <message>
        <source>Write data from PC -&gt; Radio</source>
        <translation>Scrittura dati PC -&gt; radio</translation>
    </message>
    <message>
        <source>Read data from Radio -&gt; PC</source>
        <translation>Lettura dati radio -&gt; PC</translation>
    </message>
    <message>
        <source>The radio now holds a partly written memory. Writing again restores it.</source>
        <translation>La radio contiene ora una memoria scritta in parte. Scrivere di nuovo la ripristina.</translation>
    </message>
    <message>
        <source>The radio now holds a partly written memory. Writing again, or writing the backup %1, restores it.</source>
        <translation>La radio contiene ora una memoria scritta in parte. Scrivere di nuovo, o scrivere il backup %1, la ripristina.</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>%1 non può essere creata: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 non può essere scritto: %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1%, %2 s left</source>
        <translation>%1%, mancano %2 s</translation>
    </message>
</context>
<context>
    <name>CCompareDlg</name>
    <message>
        <source>1 difference</source>
        <translation>1 differenza</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 differenze</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Differenze</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrivi</translation>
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
        <translation>Velocità di trasmissione DTMF</translation>
    </message>
    <message>
        <source>DTMF Pause Time</source>
        <translation>Tempo di pausa DTMF</translation>
    </message>
    <message>
        <source>DTMF Monitor</source>
        <translation>Ascolto DTMF</translation>
    </message>
    <message>
        <source>Auto Dialer</source>
        <translation>Composizione automatica</translation>
    </message>
    <message>
        <source>Select Memory</source>
        <translation>Seleziona memoria</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CFunction</name>
    <message>
        <source>Function Setup</source>
        <translation>Impostazioni funzioni</translation>
    </message>
    <message>
        <source>Memory Disp</source>
        <translation>Visualizzazione memoria</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Bip</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <source>Auto Backlight</source>
        <translation>Retroilluminazione automatica</translation>
    </message>
    <message>
        <source>TOT Timer</source>
        <translation>Timer di trasmissione (TOT)</translation>
    </message>
    <message>
        <source>TOT Penalty</source>
        <translation>Penalità TOT</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Spegnimento automatico</translation>
    </message>
    <message>
        <source>Power On Msg</source>
        <translation>Messaggio di accensione</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>S Meter Squelch</source>
        <translation>Squelch S-meter</translation>
    </message>
    <message>
        <source>Beat Shift</source>
        <translation>Spostamento del clock</translation>
    </message>
    <message>
        <source>Squlch Hang Time</source>
        <translation>Tempo di mantenimento squelch</translation>
    </message>
    <message>
        <source>Tuning Control</source>
        <translation>Controllo di sintonia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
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
        <translation>Nome modello</translation>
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
        <translation>Canale di memoria</translation>
    </message>
    <message>
        <source>Invalid CH</source>
        <translation>Canale non valido</translation>
    </message>
    <message>
        <source>CH Data</source>
        <translation>Dati CH</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>CH Name</source>
        <translation>Nome CH</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Offset Shift</source>
        <translation>Direzione dello shift</translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Squelch Type</source>
        <translation>Tipo di squelch</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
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
        <translation>Blocco canale occupato</translation>
    </message>
    <message>
        <source>Tone Call</source>
        <translation>Tono di chiamata</translation>
    </message>
    <message>
        <source>WIDE/NARROW</source>
        <translation>Larga/Stretta</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Due toni</translation>
    </message>
    <message>
        <source>Bank Select</source>
        <translation>Selezione banco</translation>
    </message>
    <message>
        <source>Rx System</source>
        <translation>Sistema di ricezione</translation>
    </message>
    <message>
        <source>Tx Type</source>
        <translation>Tipo di trasmissione</translation>
    </message>
    <message>
        <source>Skip CH</source>
        <translation>Salta in scansione</translation>
    </message>
    <message>
        <source>Reverse ON/OFF</source>
        <translation>Inversione ON/OFF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 Data</source>
        <translation>Dati %1</translation>
    </message>
    <message>
        <source>CH%1 Data</source>
        <translation>Dati CH%1</translation>
    </message>
</context>
<context>
    <name>CMyListCtrl</name>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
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
        <translation>Impostazioni scansione</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>Tipo di scansione</translation>
    </message>
    <message>
        <source>Scan Stop Time (Timer)</source>
        <translation>Tempo di sosta scansione (a tempo)</translation>
    </message>
    <message>
        <source>Scan Stop Time (Busy)</source>
        <translation>Tempo di sosta scansione (occupato)</translation>
    </message>
    <message>
        <source>CTC Scan Speed</source>
        <translation>Velocità scansione CTC</translation>
    </message>
    <message>
        <source>DCS Scan Speed</source>
        <translation>Velocità scansione DCS</translation>
    </message>
    <message>
        <source>Priority Scan</source>
        <translation>Scansione prioritaria</translation>
    </message>
    <message>
        <source>Save Scan Type</source>
        <translation>Tipo di scansione salvato</translation>
    </message>
    <message>
        <source>Group Scan Step</source>
        <translation>Passo scansione di gruppo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>A tempo</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupato</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>CStartup</name>
    <message>
        <source>Startup</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Startup Mode</source>
        <translation>Modalità di avvio</translation>
    </message>
    <message>
        <source>Mode Lock (VFO/Memory or CH Disp)</source>
        <translation>Blocco modalità (VFO/memoria o visualizzazione CH)</translation>
    </message>
    <message>
        <source>Call CH</source>
        <translation>Canale CALL</translation>
    </message>
    <message>
        <source>CH of the Memory/CH Disp Mode</source>
        <translation>Canale della modalità memoria/visualizzazione CH</translation>
    </message>
    <message>
        <source>Key Lock</source>
        <translation>Blocco tasti</translation>
    </message>
    <message>
        <source>Squlch</source>
        <translation>Squelch</translation>
    </message>
    <message>
        <source>S Meter Squlch</source>
        <translation>Squelch S-meter</translation>
    </message>
    <message>
        <source>All Reset</source>
        <translation>Ripristino totale</translation>
    </message>
    <message>
        <source>System Reset</source>
        <translation>Ripristino di sistema</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>CH Disply</source>
        <translation>Visualizzazione CH</translation>
    </message>
</context>
<context>
    <name>CTwoTone</name>
    <message>
        <source>Tone A</source>
        <translation>Tono A</translation>
    </message>
    <message>
        <source>Tone B</source>
        <translation>Tono B</translation>
    </message>
    <message>
        <source>Tone C</source>
        <translation>Tono C</translation>
    </message>
    <message>
        <source>Tone D</source>
        <translation>Tono D</translation>
    </message>
    <message>
        <source>2Tone Bank</source>
        <translation>Banco due toni</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Bank %1 : </source>
        <translation>Banco %1 : </translation>
    </message>
    <message>
        <source>Bank%1 : </source>
        <translation>Banco%1 : </translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Banco %1</translation>
    </message>
    <message>
        <source>%1 Type</source>
        <translation>Tipo %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CUpdate</name>
    <message>
        <source>FILE : Non</source>
        <translation>FILE : nessuno</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Aggiorna software</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Leggi file</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Avanzamento aggiornamento</translation>
    </message>
    <message>
        <source>FILE : %1</source>
        <translation>FILE : %1</translation>
    </message>
    <message>
        <source>hex Files(*.hex)</source>
        <translation>File hex(*.hex)</translation>
    </message>
    <message>
        <source>File read error.</source>
        <translation>Errore di lettura del file.</translation>
    </message>
    <message>
        <source>Please select file.</source>
        <translation>Selezionare un file.</translation>
    </message>
    <message>
        <source>The radio now holds a partly written firmware. Loading the firmware again restores it.</source>
        <translation>La radio ora contiene un firmware scritto parzialmente. Caricare di nuovo il firmware lo ripristina.</translation>
    </message>
</context>
<context>
    <name>CVfo</name>
    <message>
        <source>VFO Setup</source>
        <translation>Impostazioni VFO</translation>
    </message>
    <message>
        <source>VFO Freq. Upper</source>
        <translation>Limite superiore VFO</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>VFO Freq. Lower</source>
        <translation>Limite inferiore VFO</translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Tone Default</source>
        <translation>Tono predefinito</translation>
    </message>
    <message>
        <source>CTCSS Default</source>
        <translation>CTCSS predefinito</translation>
    </message>
    <message>
        <source>DCS Default</source>
        <translation>DCS predefinito</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>VFO Setup stored VFO Freq. Upper %1 MHz and VFO Freq. Lower %2 MHz, not %3 and %4</source>
        <translation>Impostazioni VFO: salvati limite superiore VFO %1 MHz e limite inferiore VFO %2 MHz, non %3 e %4</translation>
    </message>
</context>
<context>
    <name>CZenorDlg</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Salva con &amp;nome</translation>
    </message>
    <message>
        <source>Co&amp;mpare With…</source>
        <translation>Con&amp;fronta con…</translation>
    </message>
    <message>
        <source>&amp;Import CSV…</source>
        <translation>&amp;Importa CSV…</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Esporta CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>S&amp;tampa…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Esporta P&amp;DF…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Es&amp;ci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>Set &amp;COM</source>
        <translation>Imposta &amp;COM</translation>
    </message>
    <message>
        <source>&amp;Startup…</source>
        <translation>&amp;Avvio…</translation>
    </message>
    <message>
        <source>&amp;Function Setup…</source>
        <translation>Impostazioni &amp;funzioni…</translation>
    </message>
    <message>
        <source>&amp;VFO Setup…</source>
        <translation>Impostazioni &amp;VFO…</translation>
    </message>
    <message>
        <source>Sca&amp;n Setup…</source>
        <translation>Impostazioni &amp;scansione…</translation>
    </message>
    <message>
        <source>&amp;DTMF…</source>
        <translation>&amp;DTMF…</translation>
    </message>
    <message>
        <source>&amp;2Tone…</source>
        <translation>Due &amp;toni…</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programmazione</translation>
    </message>
    <message>
        <source>&amp;Read From Radio</source>
        <translation>&amp;Leggi dalla radio</translation>
    </message>
    <message>
        <source>&amp;Write To Radio</source>
        <translation>&amp;Scrivi nella radio</translation>
    </message>
    <message>
        <source>Read &amp;Before Write</source>
        <translation>Leggi &amp;prima di scrivere</translation>
    </message>
    <message>
        <source>Bac&amp;kups…</source>
        <translation>&amp;Backup…</translation>
    </message>
    <message>
        <source>&amp;FW Update</source>
        <translation>Aggiorna &amp;firmware</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guida utente</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>&amp;About TQ-7440</source>
        <translation>&amp;Informazioni su TQ-7440</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>%1: no device</source>
        <translation>%1: nessun dispositivo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>1 channel in use</source>
        <translation>1 canale in uso</translation>
    </message>
    <message>
        <source>%1 channels in use</source>
        <translation>%1 canali in uso</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvato</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Refill From Radio</source>
        <translation>Ricarica dalla radio</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Modifica </translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importa CSV</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation>Ric. MHz</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Trasm. MHz</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Squelch</source>
        <translation>Squelch</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Larghezza di banda</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>TQ-7440 channels</source>
        <translation>Canali TQ-7440</translation>
    </message>
    <message>
        <source>No channel is in use.</source>
        <translation>Nessun canale in uso.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>TQ-7440 settings</source>
        <translation>Impostazioni TQ-7440</translation>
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
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>SQ Type</source>
        <translation>Tipo di squelch</translation>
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
        <translation>Tono di chiamata</translation>
    </message>
    <message>
        <source>WIDE/NARROW</source>
        <translation>Larga/Stretta</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Due toni</translation>
    </message>
</context>
<context>
    <name>DifferenceTableModel</name>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
    <message>
        <source>&amp;Edit Selected Channels…</source>
        <translation>&amp;Modifica canali selezionati…</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>S&amp;posta in alto</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>Sposta in &amp;basso</translation>
    </message>
    <message>
        <source>&amp;Insert Empty Channel</source>
        <translation>Inserisci canale &amp;vuoto</translation>
    </message>
    <message>
        <source>Delete And S&amp;hift Up</source>
        <translation>E&amp;limina e scorri su</translation>
    </message>
    <message>
        <source>Sort Selected By Fre&amp;quency</source>
        <translation>Ordina selezione per &amp;frequenza</translation>
    </message>
    <message>
        <source>Sort Selected By &amp;Name</source>
        <translation>Ordina selezione per &amp;nome</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Tr&amp;ova</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt</source>
        <translation>Trova s&amp;uccessivo</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Trova prece&amp;dente</translation>
    </message>
    <message>
        <source>Paste </source>
        <translation>Incolla </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Elimina </translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Modifica </translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta in alto</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta in basso</translation>
    </message>
    <message>
        <source>CH499 is in use and will be lost.
Insert an empty channel?</source>
        <translation>CH499 è in uso e andrà perso.
Inserire un canale vuoto?</translation>
    </message>
    <message>
        <source>Insert Empty Channel</source>
        <translation>Inserisci canale vuoto</translation>
    </message>
    <message>
        <source>Delete And Shift Up</source>
        <translation>Elimina e scorri su</translation>
    </message>
    <message>
        <source>Sort By Frequency</source>
        <translation>Ordina per frequenza</translation>
    </message>
    <message>
        <source>Sort By Name</source>
        <translation>Ordina per nome</translation>
    </message>
    <message>
        <source>%1 aligned to %2 (step %3 kHz)</source>
        <translation>%1 allineato a %2 (passo %3 kHz)</translation>
    </message>
    <message>
        <source>Edit %1 %2</source>
        <translation>Modifica %1 %2</translation>
    </message>
    <message>
        <source>Step %1 kHz, the finest whose grid holds %2</source>
        <translation>Passo %1 kHz, il più fine la cui griglia contiene %2</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>%1 is the data file being edited</source>
        <translation>%1 è il file dati in modifica</translation>
    </message>
    <message>
        <source>Exported 1 channel to %1</source>
        <translation>1 canale esportato in %1</translation>
    </message>
    <message>
        <source>Exported %1 channels to %2</source>
        <translation>%1 canali esportati in %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>CSV Files(*.csv)</source>
        <translation>File CSV(*.csv)</translation>
    </message>
    <message>
        <source>CSV Export Error</source>
        <translation>Errore di esportazione CSV</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importa CSV</translation>
    </message>
    <message>
        <source>CSV Import Error</source>
        <translation>Errore di importazione CSV</translation>
    </message>
    <message>
        <source>Empty the channels that the file does not name?

Yes: the file&apos;s rows become the whole channel plan.
No: the other channels keep their contents.</source>
        <translation>Svuotare i canali che il file non nomina?

Sì: le righe del file diventano l&apos;intero piano dei canali.
No: gli altri canali mantengono il loro contenuto.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Errore di stampa</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf)</source>
        <translation>File PDF(*.pdf)</translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation>Errore di esportazione PDF</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Do you want to save?</source>
        <translation>Salvare?</translation>
    </message>
    <message>
        <source>Save changes to %1</source>
        <translation>Salvare le modifiche a %1</translation>
    </message>
    <message>
        <source>Dat Files(*.dat)</source>
        <translation>File dat(*.dat)</translation>
    </message>
    <message>
        <source>File Save As Error</source>
        <translation>Errore di salvataggio con nome</translation>
    </message>
    <message>
        <source>DAT Files(*.dat)</source>
        <translation>File DAT(*.dat)</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Errore di salvataggio del file</translation>
    </message>
    <message>
        <source>%1 is no longer there; it has been taken off the recent files.</source>
        <translation>%1 non esiste più; è stato tolto dai file recenti.</translation>
    </message>
</context>
<context>
    <name>FileStatus</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>non può essere aperto: %1</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>has fewer than 2,048 lines</source>
        <translation>ha meno di 2.048 righe</translation>
    </message>
    <message>
        <source>line %1 has fewer than 16 fields</source>
        <translation>la riga %1 ha meno di 16 campi</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>non può essere scritto: %1</translation>
    </message>
    <message>
        <source>is larger than 4 MiB</source>
        <translation>supera 4 MiB</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Trova:</translation>
    </message>
    <message>
        <source>Name or frequency</source>
        <translation>Nome o frequenza</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Chiudi (Esc)</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Nessuna corrispondenza</translation>
    </message>
</context>
<context>
    <name>FrequencyNotes</name>
    <message>
        <source>%1 MHz is outside the band of %2 to %3 MHz; the channel keeps its frequency.</source>
        <translation>%1 MHz è fuori dalla banda da %2 a %3 MHz; il canale mantiene la sua frequenza.</translation>
    </message>
    <message>
        <source>Transmits on %1 MHz, outside the band of %2 to %3 MHz: the radio will not transmit on this channel.</source>
        <translation>Trasmette su %1 MHz, fuori dalla banda da %2 a %3 MHz: la radio non trasmetterà su questo canale.</translation>
    </message>
</context>
<context>
    <name>ImportReportDlg</name>
    <message>
        <source>%1 %2 imported from %3; %4 %5 skipped, %6 %7.</source>
        <translation>Importati da %3: %1 %2; ignorati: %4 %5, %6 %7.</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>canale</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>canali</translation>
    </message>
    <message>
        <source>row</source>
        <translation>riga</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>righe</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avviso</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>avvisi</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importa CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
</context>
<context>
    <name>ImportReportModel</name>
    <message>
        <source>skipped: %1</source>
        <translation>ignorata: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Open a menu</source>
        <translation>Apri un menu</translation>
    </message>
    <message>
        <source>Channel list: open the Memory CH editor</source>
        <translation>Elenco canali: apri l&apos;editor del canale di memoria</translation>
    </message>
    <message>
        <source>Channel list: edit the cell in place</source>
        <translation>Elenco canali: modifica la cella sul posto</translation>
    </message>
    <message>
        <source>typing</source>
        <translation>digitazione</translation>
    </message>
    <message>
        <source>Channel list: select several rows</source>
        <translation>Elenco canali: seleziona più righe</translation>
    </message>
    <message>
        <source>Channel list: the context menu</source>
        <translation>Elenco canali: il menu contestuale</translation>
    </message>
    <message>
        <source>Cell editor: store, store and go to the next cell</source>
        <translation>Editor di cella: conferma, conferma e passa alla cella successiva</translation>
    </message>
    <message>
        <source>Cell editor, find bar: cancel, close</source>
        <translation>Editor di cella, barra di ricerca: annulla, chiudi</translation>
    </message>
    <message>
        <source>Find bar: previous match</source>
        <translation>Barra di ricerca: occorrenza precedente</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language could not be stored.</source>
        <translation>Impossibile salvare la lingua.</translation>
    </message>
    <message>
        <source>The new language applies the next time TQ-7440 starts.</source>
        <translation>La nuova lingua sarà applicata al prossimo avvio di TQ-7440.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
</context>
<context>
    <name>LinkText</name>
    <message>
        <source>Comm Error</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <source>Comm Timeout Error</source>
        <translation>Tempo di comunicazione scaduto</translation>
    </message>
    <message>
        <source>Comm Open Error</source>
        <translation>Errore di apertura della porta</translation>
    </message>
    <message>
        <source>Comm Data Error</source>
        <translation>Errore dati di comunicazione</translation>
    </message>
    <message>
        <source>Start Command Error</source>
        <translation>Errore del comando di inizio</translation>
    </message>
    <message>
        <source>End Command Error</source>
        <translation>Errore del comando di fine</translation>
    </message>
    <message>
        <source>Abnormality of the expansion port</source>
        <translation>Anomalia della porta di espansione</translation>
    </message>
    <message>
        <source>Model types are different to Radio</source>
        <translation>Il tipo di modello non corrisponde alla radio</translation>
    </message>
    <message>
        <source>Model Type Error</source>
        <translation>Errore tipo di modello</translation>
    </message>
    <message>
        <source>It is not 6 characters</source>
        <translation>Non sono 6 caratteri</translation>
    </message>
    <message>
        <source>EEPROM Data Writing Error</source>
        <translation>Errore di scrittura dati EEPROM</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation>Errore di lettura del file</translation>
    </message>
    <message>
        <source>Frequency is not appropriate
TQ-7440XE : 144MHz - 146MHz</source>
        <translation>Frequenza non adeguata
TQ-7440XE : 144MHz - 146MHz</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Errore dati</translation>
    </message>
    <message>
        <source>Update Software OK</source>
        <translation>Software aggiornato correttamente</translation>
    </message>
    <message>
        <source>The radio already holds this memory.</source>
        <translation>La radio contiene già questa memoria.</translation>
    </message>
</context>
<context>
    <name>MemoryCompare</name>
    <message>
        <source>File Read Error</source>
        <translation>Errore di lettura del file</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Confronta con</translation>
    </message>
    <message>
        <source>Dat Files(*.dat)</source>
        <translation>File dat(*.dat)</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Confronta con %1</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>RadioCommands</name>
    <message>
        <source>Read %1 rows from %2 in %3 s</source>
        <translation>%1 righe lette da %2 in %3 s</translation>
    </message>
    <message>
        <source>Written to %1 and verified</source>
        <translation>Scritto in %1 e verificato</translation>
    </message>
    <message>
        <source>The list now shows what the radio holds. Edit → Undo Refill From Radio brings back the memory that was written.</source>
        <translation>L&apos;elenco ora mostra il contenuto della radio. Modifica → Annulla «Ricarica dalla radio» ripristina la memoria che è stata scritta.</translation>
    </message>
    <message>
        <source>The backup of the radio&apos;s memory could not be saved.</source>
        <translation>Non è stato possibile salvare il backup della memoria della radio.</translation>
    </message>
    <message>
        <source>Read Before Write</source>
        <translation>Leggi prima di scrivere</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>To Be Written</source>
        <translation>Da scrivere</translation>
    </message>
    <message>
        <source>Read data from radio.
Do you wish continue?</source>
        <translation>Leggere i dati dalla radio.
Continuare?</translation>
    </message>
    <message>
        <source>Write data from radio.
Do you wish continue?</source>
        <translation>Scrivere i dati nella radio.
Continuare?</translation>
    </message>
    <message>
        <source>Write Verification</source>
        <translation>Verifica della scrittura</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Inviato</translation>
    </message>
    <message>
        <source>&amp;Show Differences…</source>
        <translation>&amp;Mostra differenze…</translation>
    </message>
    <message numerus="yes">
        <source>The radio stored %n row(s) differently from what was sent.</source>
        <translation>
            <numerusform>La radio ha memorizzato %n riga in modo diverso da come è stata inviata.</numerusform>
            <numerusform>La radio ha memorizzato %n righe in modo diverso da come sono state inviate.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadioPort</name>
    <message>
        <source>%1 has no device. Choose the radio&apos;s port in Set COM, or link %2 to the device.</source>
        <translation>%1 non ha alcun dispositivo. Scegli la porta della radio in «Imposta COM» oppure collega %2 al dispositivo.</translation>
    </message>
    <message>
        <source>%1: not present</source>
        <translation>%1: non presente</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Recent &amp;Files</source>
        <translation>File &amp;recenti</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Changes that were not saved were found from %1 (%2). Restore them?</source>
        <translation>Sono state trovate modifiche non salvate risalenti a %1 (%2). Ripristinarle?</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery copy cannot be written in %1 (%2).</source>
        <translation>Le modifiche non salvate non sono protette da un arresto anomalo: la copia di ripristino non può essere scritta in %1 (%2).</translation>
    </message>
    <message>
        <source>A recovery copy that cannot be read was found: %1. Remove it?</source>
        <translation>È stata trovata una copia di ripristino illeggibile: %1. Rimuoverla?</translation>
    </message>
</context>
<context>
    <name>SettingsPages</name>
    <message>
        <source>Startup</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Function Setup</source>
        <translation>Impostazioni funzioni</translation>
    </message>
    <message>
        <source>VFO Setup</source>
        <translation>Impostazioni VFO</translation>
    </message>
    <message>
        <source>Scan Setup</source>
        <translation>Impostazioni scansione</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Due toni</translation>
    </message>
</context>
<context>
    <name>ShownDifferences</name>
    <message>
        <source>no field</source>
        <translation>nessun campo</translation>
    </message>
    <message>
        <source>In-use map</source>
        <translation>Mappa d'uso</translation>
    </message>
    <message>
        <source>Skip map</source>
        <translation>Mappa salta in scansione</translation>
    </message>
    <message>
        <source>Auto-dial memory %1</source>
        <translation>Memoria di composizione %1</translation>
    </message>
    <message>
        <source>Power-on message</source>
        <translation>Messaggio di accensione</translation>
    </message>
    <message>
        <source>2Tone bank %1</source>
        <translation>Banco due toni %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Memory no field uses</source>
        <translation>Memoria non usata da alcun campo</translation>
    </message>
</context>
<context>
    <name>UserGuideWindow</name>
    <message>
        <source>TQ-7440 User Guide</source>
        <translation>Guida utente TQ-7440</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>MESSAGE</source>
        <translation>MESSAGGIO</translation>
    </message>
    <message>
        <source>ERR MESSAGE</source>
        <translation>MESSAGGIO DI ERRORE</translation>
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
        <translation>LARGA</translation>
    </message>
    <message>
        <source>NARROW</source>
        <translation>STRETTA</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individuale</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Super Group</source>
        <translation>Supergruppo</translation>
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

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
        <source>%1 is not used for backups: it belongs to another user</source>
        <translation>%1 non viene usata per i backup: appartiene a un altro utente</translation>
    </message>
    <message>
        <source>%1 is not used for backups: others may write to it</source>
        <translation>%1 non viene usata per i backup: altri possono scriverci</translation>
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
    <message>
        <source>How long each DTMF digit is sent, in milliseconds: 50, 100 or 200.</source>
        <translation>Quanto dura ogni cifra DTMF trasmessa, in millisecondi: 50, 100 o 200.</translation>
    </message>
    <message>
        <source>The length of a pause in a DTMF sequence, in milliseconds: 100 to 2000 in steps of 100.</source>
        <translation>La durata di una pausa in una sequenza DTMF, in millisecondi: da 100 a 2000 a passi di 100.</translation>
    </message>
    <message>
        <source>ON: the DTMF tones the radio sends are heard in its loudspeaker.</source>
        <translation>ON: i toni DTMF che la radio trasmette si sentono nel suo altoparlante.</translation>
    </message>
    <message>
        <source>The auto-dial memory, 1 to 10, that the radio sends when auto-dial is used.</source>
        <translation>La memoria di composizione, da 1 a 10, che la radio trasmette nella composizione automatica.</translation>
    </message>
    <message>
        <source>An auto-dial memory: up to 16 DTMF characters, 0–9, A–D, * and #; - is a pause. Lower-case a–d become capitals; other characters are dropped. Empty: not in use.</source>
        <translation>Una memoria di composizione: fino a 16 caratteri DTMF, 0–9, A–D, * e #; - è una pausa. Le minuscole a–d diventano maiuscole; gli altri caratteri vengono scartati. Vuota: non in uso.</translation>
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
    <message>
        <source>What the display shows for a memory channel: its Name or its Frequency.</source>
        <translation>Che cosa mostra il display per un canale di memoria: il nome o la frequenza.</translation>
    </message>
    <message>
        <source>ON: a short beep on every key press.</source>
        <translation>ON: un breve bip a ogni pressione di tasto.</translation>
    </message>
    <message>
        <source>Brightness of the display and key lamp: MIN, 1 to 14, MAX (16 levels).</source>
        <translation>Luminosità del display e dell&apos;illuminazione dei tasti: MIN, da 1 a 14, MAX (16 livelli).</translation>
    </message>
    <message>
        <source>How long the backlight stays on after the last key press, in seconds: 3, 5 or 7; OFF keeps it off.</source>
        <translation>Per quanto resta accesa la retroilluminazione dopo l&apos;ultimo tasto, in secondi: 3, 5 o 7; OFF la lascia spenta.</translation>
    </message>
    <message>
        <source>Time-out timer: the longest transmission, 30 to 450 seconds in steps of 30; the radio stops transmitting then. OFF: no limit.</source>
        <translation>Timer di trasmissione: la trasmissione più lunga, da 30 a 450 secondi a passi di 30; poi la radio smette di trasmettere. OFF: nessun limite.</translation>
    </message>
    <message>
        <source>After a time-out, how long the radio refuses to transmit again: 1 to 15 seconds. OFF: at once.</source>
        <translation>Dopo un time-out, per quanto la radio rifiuta di trasmettere di nuovo: da 1 a 15 secondi. OFF: subito.</translation>
    </message>
    <message>
        <source>Switches the radio off after this long without use: 10 to 60 minutes. OFF: never.</source>
        <translation>Spegne la radio dopo questo tempo senza uso: da 10 a 60 minuti. OFF: mai.</translation>
    </message>
    <message>
        <source>What the display shows when the radio is switched on: nothing (OFF), the model name, or the text of Message.</source>
        <translation>Che cosa mostra il display all&apos;accensione: niente (OFF), il nome del modello o il testo di Messaggio.</translation>
    </message>
    <message>
        <source>The power-on text, up to 7 characters: A–Z, 0–9, space and * # + - / = &lt; &gt; \. Lower-case letters become capitals; other characters are dropped. Used when Power On Msg is Message.</source>
        <translation>Il testo di accensione, fino a 7 caratteri: A–Z, 0–9, spazio e * # + - / = &lt; &gt; \. Le minuscole diventano maiuscole; gli altri caratteri vengono scartati. Usato quando Messaggio di accensione è Messaggio.</translation>
    </message>
    <message>
        <source>ON(RSSI): the squelch opens by signal strength (the S Meter Squlch level in Startup) instead of by noise.</source>
        <translation>ON(RSSI): lo squelch si apre in base all&apos;intensità del segnale (il livello Squelch S-meter di Avvio) anziché al rumore.</translation>
    </message>
    <message>
        <source>ON shifts the radio&apos;s internal clock a little, to move a whistle (a beat) that it causes off the channel.</source>
        <translation>ON sposta di poco il clock interno della radio, per allontanare dal canale un fischio (un battimento) che essa stessa produce.</translation>
    </message>
    <message>
        <source>How long the squelch stays open after a signal ends, in milliseconds: 100 to 900. OFF: it closes at once.</source>
        <translation>Per quanto lo squelch resta aperto dopo la fine di un segnale, in millisecondi: da 100 a 900. OFF: si chiude subito.</translation>
    </message>
    <message>
        <source>ON lets the radio&apos;s tuning knob change the frequency or channel; OFF locks it.</source>
        <translation>ON: la manopola di sintonia della radio cambia frequenza o canale; OFF la blocca.</translation>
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
    <message>
        <source>Ticked, the channel is not in use: the radio does not offer it, and its other fields are not edited.</source>
        <translation>Se spuntato, il canale non è in uso: la radio non lo offre e gli altri campi non si modificano.</translation>
    </message>
    <message>
        <source>The receive frequency in MHz, 136.000 to 173.995, on the grid of CH Step.</source>
        <translation>La frequenza di ricezione in MHz, da 136,000 a 173,995, sulla griglia del passo.</translation>
    </message>
    <message>
        <source>The name the radio shows, up to 7 characters: A–Z, 0–9, space and * # + - / = &lt; &gt; \. Lower-case letters become capitals; other characters are dropped.</source>
        <translation>Il nome che la radio mostra, fino a 7 caratteri: A–Z, 0–9, spazio e * # + - / = &lt; &gt; \. Le minuscole diventano maiuscole; gli altri caratteri vengono scartati.</translation>
    </message>
    <message>
        <source>Transmit power: HI or LO.</source>
        <translation>Potenza di trasmissione: HI o LO.</translation>
    </message>
    <message>
        <source>The repeater offset in MHz, 0 to 99.995: the transmit frequency lies this far from the receive frequency, in the direction of Offset Shift.</source>
        <translation>Lo shift del ripetitore in MHz, da 0 a 99,995: la frequenza di trasmissione dista tanto dalla frequenza di ricezione, nella direzione dello shift.</translation>
    </message>
    <message>
        <source>The direction of the offset: Non transmits on the receive frequency, - below it, + above it.</source>
        <translation>La direzione dello shift: Non trasmette sulla frequenza di ricezione, - sotto, + sopra.</translation>
    </message>
    <message>
        <source>The channel&apos;s tuning step, 5 to 50 kHz: frequency and offset are moved onto its grid.</source>
        <translation>Il passo del canale, da 5 a 50 kHz: frequenza e shift vengono portati sulla sua griglia.</translation>
    </message>
    <message>
        <source>What opens the squelch and what is sent: Off (any signal), TONE (sends the Tone), TSQ (sends and waits for the TSQ tone), DCS (sends and waits for the DCS code).</source>
        <translation>Che cosa apre lo squelch e che cosa viene trasmesso: Off (qualsiasi segnale), TONE (trasmette il tono), TSQ (trasmette il tono TSQ e lo attende), DCS (trasmette il codice DCS e lo attende).</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) sent on transmit with Squelch Type TONE, as many repeaters require.</source>
        <translation>Il tono CTCSS in Hz (da 67,0 a 250,3) trasmesso con il tipo di squelch TONE, come richiedono molti ripetitori.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) sent and listened for with Squelch Type TSQ: only signals that carry it are heard.</source>
        <translation>Il tono CTCSS in Hz (da 67,0 a 250,3) trasmesso e atteso con il tipo di squelch TSQ: si sentono solo i segnali che lo portano.</translation>
    </message>
    <message>
        <source>The DCS code (023 to 754) sent and listened for with Squelch Type DCS: only signals that carry it are heard.</source>
        <translation>Il codice DCS (da 023 a 754) trasmesso e atteso con il tipo di squelch DCS: si sentono solo i segnali che lo portano.</translation>
    </message>
    <message>
        <source>Busy channel lock-out: ON keeps the radio from transmitting while the channel is busy.</source>
        <translation>Blocco canale occupato: ON impedisce alla radio di trasmettere finché il canale è occupato.</translation>
    </message>
    <message>
        <source>The tone burst in Hz that the radio&apos;s tone-call key sends, to open a repeater: 1750, 2100, 1000 or 1450 Hz.</source>
        <translation>Il tono di chiamata in Hz che il tasto di chiamata della radio trasmette per aprire un ripetitore: 1750, 2100, 1000 o 1450 Hz.</translation>
    </message>
    <message>
        <source>Channel bandwidth: WIDE for 25 kHz channels, NARROW for 12.5 kHz channels.</source>
        <translation>Larghezza del canale: WIDE per i canali da 25 kHz, NARROW per quelli da 12,5 kHz.</translation>
    </message>
    <message>
        <source>Ticked, the channel uses two-tone signalling with the bank of Bank Select. The banks are set on the 2Tone page.</source>
        <translation>Se spuntato, il canale usa la segnalazione a due toni con il banco di Selezione banco. I banchi si impostano nella pagina Due toni.</translation>
    </message>
    <message>
        <source>The two-tone bank the channel uses, 1 to 16; only banks of type GET99 or MQC are listed.</source>
        <translation>Il banco a due toni del canale, da 1 a 16; sono elencati solo i banchi di tipo GET99 o MQC.</translation>
    </message>
    <message>
        <source>How the radio recognises a two-tone call meant for it: OR (either of its codes) or AND (both).</source>
        <translation>Come la radio riconosce una chiamata a due toni rivolta a lei: O (uno dei suoi codici) oppure E (entrambi).</translation>
    </message>
    <message>
        <source>Which two-tone call the channel sends: Individual, Group or Super Group.</source>
        <translation>Quale chiamata a due toni trasmette il canale: Individuale, Gruppo o Supergruppo.</translation>
    </message>
    <message>
        <source>Ticked, scanning passes over this channel.</source>
        <translation>Se spuntato, la scansione salta questo canale.</translation>
    </message>
    <message>
        <source>Ticked, receive and transmit frequencies are swapped: the radio listens on the repeater&apos;s input.</source>
        <translation>Se spuntato, le frequenze di ricezione e trasmissione sono scambiate: la radio ascolta l&apos;ingresso del ripetitore.</translation>
    </message>
    <message>
        <source>Go to the previous channel without storing this one?</source>
        <translation>Passare al canale precedente senza salvare questo?</translation>
    </message>
    <message>
        <source>Go to the next channel without storing this one?</source>
        <translation>Passare al canale successivo senza salvare questo?</translation>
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
    <message>
        <source>Co&amp;lumns</source>
        <translation>Co&amp;lonne</translation>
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
    <message>
        <source>How a scan that stopped on a busy channel goes on: Timer (after Scan Stop Time (Timer)) or Busy (when the signal ends, after Scan Stop Time (Busy)).</source>
        <translation>Come riprende una scansione fermata su un canale occupato: A tempo (dopo il Tempo di sosta scansione (a tempo)) oppure Occupato (alla fine del segnale, dopo il Tempo di sosta scansione (occupato)).</translation>
    </message>
    <message>
        <source>With Scan Type Timer: how long the scan stays on a busy channel, 3 to 10 seconds.</source>
        <translation>Con il tipo A tempo: per quanto la scansione resta su un canale occupato, da 3 a 10 secondi.</translation>
    </message>
    <message>
        <source>With Scan Type Busy: how long the scan waits after the signal ends, 1 to 10 seconds. OFF: it goes on at once.</source>
        <translation>Con il tipo Occupato: quanto attende la scansione dopo la fine del segnale, da 1 a 10 secondi. OFF: riprende subito.</translation>
    </message>
    <message>
        <source>How fast the radio searches for the CTCSS tone of a received signal: Fast or Slow.</source>
        <translation>Con quale velocità la radio cerca il tono CTCSS di un segnale ricevuto: Veloce o Lenta.</translation>
    </message>
    <message>
        <source>How fast the radio searches for the DCS code of a received signal: Fast or Slow.</source>
        <translation>Con quale velocità la radio cerca il codice DCS di un segnale ricevuto: Veloce o Lenta.</translation>
    </message>
    <message>
        <source>ON: while scanning, the radio looks at the priority channel PR at regular intervals.</source>
        <translation>ON: durante la scansione la radio controlla a intervalli regolari il canale prioritario PR.</translation>
    </message>
    <message>
        <source>Which memory channels the scan visits: SKIP passes over the channels marked Skip CH, ALL visits every channel in use.</source>
        <translation>Quali canali di memoria visita la scansione: SKIP salta i canali segnati Salta in scansione, ALL visita ogni canale in uso.</translation>
    </message>
    <message>
        <source>How many memory channels make up one scan group: 10, 20, 30, 40 or 50 channels.</source>
        <translation>Quanti canali di memoria formano un gruppo di scansione: 10, 20, 30, 40 o 50 canali.</translation>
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
    <message>
        <source>What the radio shows when it is switched on: VFO (free tuning), Memory (the memory channels) or CH Disply (channel numbers only).</source>
        <translation>Che cosa mostra la radio all&apos;accensione: VFO (sintonia libera), Memoria (i canali di memoria) o Visualizzazione CH (solo i numeri di canale).</translation>
    </message>
    <message>
        <source>Ticked, the start-up mode is locked: on the radio, the user cannot change between VFO and Memory or CH Disply.</source>
        <translation>Se spuntato, la modalità di avvio è bloccata: sulla radio non si può passare dal VFO a Memoria o Visualizzazione CH.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s CALL key calls up the CALL channel.</source>
        <translation>Se spuntato, il tasto CALL della radio richiama il canale CALL.</translation>
    </message>
    <message>
        <source>The channel the radio starts on in Memory or CH Disply mode: CALL, P1, P2, PR or a memory channel in use (0–499).</source>
        <translation>Il canale su cui la radio si avvia in modalità Memoria o Visualizzazione CH: CALL, P1, P2, PR o un canale di memoria in uso (0–499).</translation>
    </message>
    <message>
        <source>ON locks the radio&apos;s keys, so that a key pressed by accident changes nothing.</source>
        <translation>ON blocca i tasti della radio, così un tasto premuto per sbaglio non cambia nulla.</translation>
    </message>
    <message>
        <source>Squelch level, 0 (always open) to 15 (tightest): the loudspeaker stays silent until a signal is stronger than this.</source>
        <translation>Livello dello squelch, da 0 (sempre aperto) a 15 (il più chiuso): l&apos;altoparlante tace finché un segnale non è più forte.</translation>
    </message>
    <message>
        <source>The signal strength on the S meter, 1 to 5, that opens the squelch when S Meter Squelch is ON(RSSI) in Function Setup.</source>
        <translation>L&apos;intensità del segnale sull&apos;S-meter, da 1 a 5, che apre lo squelch quando Squelch S-meter è ON(RSSI) in Impostazioni funzioni.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s All Reset is allowed: it erases every memory channel (CH0–CH499, CALL, P1, P2, PR) and returns every setting to its factory value.</source>
        <translation>Se spuntato, sulla radio è consentito il Ripristino totale: cancella tutti i canali di memoria (CH0–CH499, CALL, P1, P2, PR) e riporta ogni impostazione al valore di fabbrica.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s System Reset is allowed: it returns the settings to their factory values and keeps the memory channels.</source>
        <translation>Se spuntato, sulla radio è consentito il Ripristino di sistema: riporta le impostazioni ai valori di fabbrica e conserva i canali di memoria.</translation>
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
    <message>
        <source>%1: the bank&apos;s two-tone signalling. GET99 sends four tones (A to D) out of 32 between 517.5 and 967.5 Hz; MQC sends three (A to C) out of 80 between 288.5 and 2468.2 Hz; NON: the bank is not used.</source>
        <translation>%1: la segnalazione a due toni del banco. GET99 trasmette quattro toni (da A a D) fra 32 compresi tra 517,5 e 967,5 Hz; MQC ne trasmette tre (da A a C) fra 80 compresi tra 288,5 e 2468,2 Hz; NON: il banco non è usato.</translation>
    </message>
    <message>
        <source>%1, %2: one tone of the bank&apos;s call, in Hz. The tones of a bank differ from each other.</source>
        <translation>%1, %2: un tono della chiamata del banco, in Hz. I toni di un banco sono diversi fra loro.</translation>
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
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>Data bytes</source>
        <translation>Byte di dati</translation>
    </message>
    <message>
        <source>Address range</source>
        <translation>Intervallo di indirizzi</translation>
    </message>
    <message>
        <source>Blocks sent</source>
        <translation>Blocchi inviati</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n blocks)</source>
        <translation>
            <numerusform>%1 (%n blocco)</numerusform>
            <numerusform>%1 (%n blocchi)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Flash %1 into the radio?

CRC-32 %2, %n data bytes.</source>
        <translation>
            <numerusform>Caricare %1 nella radio?

CRC-32 %2, %n byte di dati.</numerusform>
            <numerusform>Caricare %1 nella radio?

CRC-32 %2, %n byte di dati.</numerusform>
        </translation>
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
        <source>The highest frequency the VFO tunes to, in whole MHz: 137 to 174, and above the lower limit.</source>
        <translation>La frequenza più alta su cui si sintonizza il VFO, in MHz interi: da 137 a 174, e sopra il limite inferiore.</translation>
    </message>
    <message>
        <source>The lowest frequency the VFO tunes to, in whole MHz: 136 to 173, and below the upper limit.</source>
        <translation>La frequenza più bassa su cui si sintonizza il VFO, in MHz interi: da 136 a 173, e sotto il limite superiore.</translation>
    </message>
    <message>
        <source>The VFO&apos;s tuning step: 5 to 50 kHz.</source>
        <translation>Il passo di sintonia del VFO: da 5 a 50 kHz.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) that the VFO sends on transmit (TONE). OFF: none. While set, the VFO row shows Def.</source>
        <translation>Il tono CTCSS in Hz (da 67,0 a 250,3) che il VFO trasmette (TONE). OFF: nessuno. Finché è impostato, la riga del VFO mostra Def.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) that the VFO&apos;s tone squelch (TSQ) sends and listens for. OFF: none.</source>
        <translation>Il tono CTCSS in Hz (da 67,0 a 250,3) che il tono subaudio CTCSS (TSQ) del VFO trasmette e attende. OFF: nessuno.</translation>
    </message>
    <message>
        <source>The DCS code (023 to 754) that the VFO sends and listens for. OFF: none.</source>
        <translation>Il codice DCS (da 023 a 754) che il VFO trasmette e attende. OFF: nessuno.</translation>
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
    <message>
        <source>Save Transfer &amp;Log…</source>
        <translation>Salva il &amp;registro di trasferimento…</translation>
    </message>
    <message>
        <source>&amp;Report a Problem…</source>
        <translation>Segnala un &amp;problema…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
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
    <message>
        <source>Shift</source>
        <translation>Direzione dello shift</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Trasm. MHz</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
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
        <source>%1 has changed on disk since it was opened or last saved (by another program, or another TQ-7440). Overwrite it?</source>
        <translation>%1 è stato modificato sul disco da quando è stato aperto o salvato l&apos;ultima volta (da un altro programma o da un altro TQ-7440). Sovrascriverlo?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>S&amp;ovrascrivi</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salva con &amp;nome…</translation>
    </message>
    <message>
        <source>File Open Error</source>
        <translation>Errore di apertura del file</translation>
    </message>
    <message>
        <source>%1 is not in the form TQ-7440 writes (line %2): its values may differ from what was meant.</source>
        <translation>%1 non è nella forma in cui scrive TQ-7440 (riga %2): i suoi valori possono differire da quelli intesi.</translation>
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
        <source>cannot be written: %1</source>
        <translation>non può essere scritto: %1</translation>
    </message>
    <message>
        <source>is larger than 4 MiB</source>
        <translation>supera 4 MiB</translation>
    </message>
    <message>
        <source>not a data file: 1 line</source>
        <translation>non è un file di dati: 1 riga</translation>
    </message>
    <message>
        <source>not a data file: %1 lines</source>
        <translation>non è un file di dati: %1 righe</translation>
    </message>
    <message>
        <source>line %1 has 1 value</source>
        <translation>la riga %1 ha 1 valore</translation>
    </message>
    <message>
        <source>line %1 has %2 values</source>
        <translation>la riga %1 ha %2 valori</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>non è un file</translation>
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
    <name>FirmwareFault</name>
    <message>
        <source>the file cannot be read</source>
        <translation>il file non può essere letto</translation>
    </message>
    <message>
        <source>the line does not start with &apos;:&apos;</source>
        <translation>la riga non inizia con &apos;:&apos;</translation>
    </message>
    <message>
        <source>a character that is not a hexadecimal digit</source>
        <translation>un carattere che non è una cifra esadecimale</translation>
    </message>
    <message>
        <source>the line is longer than 255 characters</source>
        <translation>la riga supera i 255 caratteri</translation>
    </message>
    <message>
        <source>the line&apos;s length does not match its byte count</source>
        <translation>la lunghezza della riga non corrisponde al suo numero di byte</translation>
    </message>
    <message>
        <source>the checksum does not match</source>
        <translation>il checksum non corrisponde</translation>
    </message>
    <message>
        <source>a record type other than 00 to 05</source>
        <translation>un tipo di record diverso da 00 a 05</translation>
    </message>
    <message>
        <source>an address record that does not hold two bytes</source>
        <translation>un record di indirizzo che non contiene due byte</translation>
    </message>
    <message>
        <source>the first data record is not at the file&apos;s base address</source>
        <translation>il primo record di dati non è all&apos;indirizzo base del file</translation>
    </message>
    <message>
        <source>a gap after the previous data record</source>
        <translation>un vuoto dopo il record di dati precedente</translation>
    </message>
    <message>
        <source>the data record overlaps or comes before the previous one</source>
        <translation>il record di dati si sovrappone al precedente o lo precede</translation>
    </message>
    <message>
        <source>the data reach past block 3039 (194,560 bytes)</source>
        <translation>i dati vanno oltre il blocco 3039 (194.560 byte)</translation>
    </message>
    <message>
        <source>a record after the end-of-file record</source>
        <translation>un record dopo il record di fine file</translation>
    </message>
    <message>
        <source>no data byte differs from 0xFF</source>
        <translation>nessun byte di dati è diverso da 0xFF</translation>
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
    <message>
        <source>Settings tree: open the page of the current node</source>
        <translation>Albero delle impostazioni: apri la pagina della voce corrente</translation>
    </message>
    <message>
        <source>Memory CH editor: store, then the previous or next channel</source>
        <translation>Editor del canale di memoria: salva, poi canale precedente o successivo</translation>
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
    <name>ProblemReport</name>
    <message>
        <source>Report a Problem</source>
        <translation>Segnala un problema</translation>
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
        <source>The radio answered nothing within three tries.</source>
        <translation>La radio non ha risposto nulla in tre tentativi.</translation>
    </message>
    <message>
        <source>The radio sent only broken frames within three tries.</source>
        <translation>La radio ha inviato solo frame difettosi in tre tentativi.</translation>
    </message>
    <message>
        <source>The radio answered with other rows than the one asked for within three tries.</source>
        <translation>La radio ha risposto con righe diverse da quella richiesta in tre tentativi.</translation>
    </message>
    <message>
        <source>Check that the radio is switched on and its programming cable seated, that %1 is the port the cable uses, and that no other program holds it.</source>
        <translation>Controlla che la radio sia accesa e il suo cavo di programmazione ben inserito, che %1 sia la porta usata dal cavo e che nessun altro programma la occupi.</translation>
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
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery folder %1 is not used, it belongs to another user.</source>
        <translation>Le modifiche non salvate non sono protette da un arresto anomalo: la cartella di ripristino %1 non viene usata, appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery folder %1 is not used, others may write to it.</source>
        <translation>Le modifiche non salvate non sono protette da un arresto anomalo: la cartella di ripristino %1 non viene usata, altri possono scriverci.</translation>
    </message>
    <message>
        <source>Changes that were not saved were found from %1 (%2). The file has changed on disk since then, and the changes do not hold what it holds now. Restore them?</source>
        <translation>Sono state trovate modifiche non salvate risalenti a %1 (%2). Da allora il file è stato modificato sul disco, e le modifiche non contengono ciò che contiene ora. Ripristinarle?</translation>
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
        <translation>Mappa d&apos;uso</translation>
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
    <name>TransferLog</name>
    <message>
        <source>The file holds the radio memory&apos;s bytes as they crossed the wire. Nothing is sent anywhere: attach the file to your report yourself.</source>
        <translation>Il file contiene i byte della memoria della radio così come sono passati sulla linea. Nulla viene inviato da nessuna parte: allega tu stesso il file alla tua segnalazione.</translation>
    </message>
    <message>
        <source>Text Files(*.txt *.log)</source>
        <translation>File di testo(*.txt *.log)</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Impossibile salvare il file.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvato</translation>
    </message>
    <message>
        <source>No read, write or update has run since the program started.</source>
        <translation>Nessuna lettura, scrittura o aggiornamento dall&apos;avvio del programma.</translation>
    </message>
    <message>
        <source>Save Transfer Log</source>
        <translation>Salva il registro di trasferimento</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>BackupListModel</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Channels In Use</source>
        <translation>Kanalen in gebruik</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lezen</translation>
    </message>
    <message>
        <source>write</source>
        <translation>schrijven</translation>
    </message>
    <message>
        <source>before-write</source>
        <translation>vóór schrijven</translation>
    </message>
</context>
<context>
    <name>BulkEditDialog</name>
    <message>
        <source>Edit Selected Channels</source>
        <translation>Geselecteerde kanalen bewerken</translation>
    </message>
    <message>
        <source>%1 selected channels in use will change; %2 empty or unused skipped.</source>
        <translation>%1 geselecteerde kanalen in gebruik worden gewijzigd; %2 lege of ongebruikte overgeslagen.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>On OK</source>
        <translation>Na OK</translation>
    </message>
    <message>
        <source>Values the new step moves</source>
        <translation>Waarden die de nieuwe stapgrootte verschuift</translation>
    </message>
    <message>
        <source>Leave these channels unchanged</source>
        <translation>Deze kanalen ongewijzigd laten</translation>
    </message>
    <message numerus="yes">
        <source>The new step moves the values of %n channel(s):</source>
        <translation>
            <numerusform>De nieuwe stapgrootte verschuift de waarden van %n kanaal:</numerusform>
            <numerusform>De nieuwe stapgrootte verschuift de waarden van %n kanalen:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About TQ-7440</source>
        <translation>Over TQ-7440</translation>
    </message>
    <message>
        <source>TQ-7440</source>
        <translation>TQ-7440</translation>
    </message>
    <message>
        <source>Version 1.03</source>
        <translation>Versie 1.03</translation>
    </message>
    <message>
        <source>The software apply for TQ-7440 model</source>
        <translation>Deze software is bedoeld voor het model TQ-7440</translation>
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
        <translation>Back-ups</translation>
    </message>
    <message>
        <source>&amp;Backups of the radio&apos;s memory, newest first:</source>
        <translation>&amp;Back-ups van het radiogeheugen, nieuwste eerst:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Map tonen</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation>Fout bij lezen van bestand</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Huidig</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
</context>
<context>
    <name>CComSet</name>
    <message>
        <source>Communication Setting</source>
        <translation>Communicatie-instelling</translation>
    </message>
    <message>
        <source>Com Port :</source>
        <translation>COM-poort :</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>COM-poort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CCommunication</name>
    <message>
        <source>WRITE</source>
        <translation>SCHRIJVEN</translation>
    </message>
    <message>
        <source>READ</source>
        <translation>LEZEN</translation>
    </message>
    <message>
        <source>Write data from PC -&gt; Radio</source>
        <translation>Gegevens schrijven van pc -&gt; radio</translation>
    </message>
    <message>
        <source>Read data from Radio -&gt; PC</source>
        <translation>Gegevens lezen van radio -&gt; pc</translation>
    </message>
    <message>
        <source>The radio now holds a partly written memory. Writing again restores it.</source>
        <translation>De radio bevat nu een deels geschreven geheugen. Opnieuw schrijven herstelt het.</translation>
    </message>
    <message>
        <source>The radio now holds a partly written memory. Writing again, or writing the backup %1, restores it.</source>
        <translation>De radio bevat nu een deels geschreven geheugen. Opnieuw schrijven, of de back-up %1 schrijven, herstelt het.</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>%1 kan niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>%1 is not used for backups: it belongs to another user</source>
        <translation>%1 wordt niet gebruikt voor back-ups: de map is van een andere gebruiker</translation>
    </message>
    <message>
        <source>%1 is not used for backups: others may write to it</source>
        <translation>%1 wordt niet gebruikt voor back-ups: anderen mogen erin schrijven</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1%, %2 s left</source>
        <translation>%1%, nog %2 s</translation>
    </message>
</context>
<context>
    <name>CCompareDlg</name>
    <message>
        <source>1 difference</source>
        <translation>1 verschil</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 verschillen</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Verschillen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schrijven</translation>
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
        <translation>DTMF-zendsnelheid</translation>
    </message>
    <message>
        <source>DTMF Pause Time</source>
        <translation>DTMF-pauzetijd</translation>
    </message>
    <message>
        <source>DTMF Monitor</source>
        <translation>DTMF-meeluisteren</translation>
    </message>
    <message>
        <source>Auto Dialer</source>
        <translation>Automatisch kiezen</translation>
    </message>
    <message>
        <source>Select Memory</source>
        <translation>Geheugen kiezen</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>How long each DTMF digit is sent, in milliseconds: 50, 100 or 200.</source>
        <translation>Hoe lang elk DTMF-cijfer wordt gezonden, in milliseconden: 50, 100 of 200.</translation>
    </message>
    <message>
        <source>The length of a pause in a DTMF sequence, in milliseconds: 100 to 2000 in steps of 100.</source>
        <translation>De lengte van een pauze in een DTMF-reeks, in milliseconden: 100 tot 2000 in stappen van 100.</translation>
    </message>
    <message>
        <source>ON: the DTMF tones the radio sends are heard in its loudspeaker.</source>
        <translation>ON: de DTMF-tonen die de radio zendt zijn in zijn luidspreker te horen.</translation>
    </message>
    <message>
        <source>The auto-dial memory, 1 to 10, that the radio sends when auto-dial is used.</source>
        <translation>Het kiesgeheugen, 1 tot 10, dat de radio bij automatisch kiezen zendt.</translation>
    </message>
    <message>
        <source>An auto-dial memory: up to 16 DTMF characters, 0–9, A–D, * and #; - is a pause. Lower-case a–d become capitals; other characters are dropped. Empty: not in use.</source>
        <translation>Een kiesgeheugen: tot 16 DTMF-tekens, 0–9, A–D, * en #; - is een pauze. Kleine a–d worden hoofdletters; andere tekens vallen weg. Leeg: niet in gebruik.</translation>
    </message>
</context>
<context>
    <name>CFunction</name>
    <message>
        <source>Function Setup</source>
        <translation>Functie-instellingen</translation>
    </message>
    <message>
        <source>Memory Disp</source>
        <translation>Geheugenweergave</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Pieptoon</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Verlichting</translation>
    </message>
    <message>
        <source>Auto Backlight</source>
        <translation>Automatische achtergrondverlichting</translation>
    </message>
    <message>
        <source>TOT Timer</source>
        <translation>TOT-timer</translation>
    </message>
    <message>
        <source>TOT Penalty</source>
        <translation>TOT-wachttijd</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Automatisch uitschakelen</translation>
    </message>
    <message>
        <source>Power On Msg</source>
        <translation>Opstartbericht</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>S Meter Squelch</source>
        <translation>S-meter-squelch</translation>
    </message>
    <message>
        <source>Beat Shift</source>
        <translation>Zwevingsverschuiving</translation>
    </message>
    <message>
        <source>Squlch Hang Time</source>
        <translation>Squelch-houdtijd</translation>
    </message>
    <message>
        <source>Tuning Control</source>
        <translation>Afstemknop</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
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
        <translation>Modelnaam</translation>
    </message>
    <message>
        <source>ON(RSSI)</source>
        <translation>ON(RSSI)</translation>
    </message>
    <message>
        <source>What the display shows for a memory channel: its Name or its Frequency.</source>
        <translation>Wat het display voor een geheugenkanaal toont: de naam of de frequentie.</translation>
    </message>
    <message>
        <source>ON: a short beep on every key press.</source>
        <translation>ON: een korte pieptoon bij elke toetsdruk.</translation>
    </message>
    <message>
        <source>Brightness of the display and key lamp: MIN, 1 to 14, MAX (16 levels).</source>
        <translation>Helderheid van display- en toetsverlichting: MIN, 1 tot 14, MAX (16 niveaus).</translation>
    </message>
    <message>
        <source>How long the backlight stays on after the last key press, in seconds: 3, 5 or 7; OFF keeps it off.</source>
        <translation>Hoe lang de achtergrondverlichting na de laatste toetsdruk aan blijft, in seconden: 3, 5 of 7; OFF laat haar uit.</translation>
    </message>
    <message>
        <source>Time-out timer: the longest transmission, 30 to 450 seconds in steps of 30; the radio stops transmitting then. OFF: no limit.</source>
        <translation>Zendtijdbegrenzing: de langste uitzending, 30 tot 450 seconden in stappen van 30; daarna stopt de radio met zenden. OFF: geen grens.</translation>
    </message>
    <message>
        <source>After a time-out, how long the radio refuses to transmit again: 1 to 15 seconds. OFF: at once.</source>
        <translation>Hoe lang de radio na een time-out weigert opnieuw te zenden: 1 tot 15 seconden. OFF: meteen weer.</translation>
    </message>
    <message>
        <source>Switches the radio off after this long without use: 10 to 60 minutes. OFF: never.</source>
        <translation>Schakelt de radio uit na zo lang zonder gebruik: 10 tot 60 minuten. OFF: nooit.</translation>
    </message>
    <message>
        <source>What the display shows when the radio is switched on: nothing (OFF), the model name, or the text of Message.</source>
        <translation>Wat het display bij het inschakelen toont: niets (OFF), de modelnaam of de tekst van Bericht.</translation>
    </message>
    <message>
        <source>The power-on text, up to 7 characters: A–Z, 0–9, space and * # + - / = &lt; &gt; \. Lower-case letters become capitals; other characters are dropped. Used when Power On Msg is Message.</source>
        <translation>De opstarttekst, tot 7 tekens: A–Z, 0–9, spatie en * # + - / = &lt; &gt; \. Kleine letters worden hoofdletters; andere tekens vallen weg. Geldt wanneer Opstartbericht op Bericht staat.</translation>
    </message>
    <message>
        <source>ON(RSSI): the squelch opens by signal strength (the S Meter Squlch level in Startup) instead of by noise.</source>
        <translation>ON(RSSI): de squelch opent op signaalsterkte (het niveau S-meter-squelch onder Opstarten) in plaats van op ruis.</translation>
    </message>
    <message>
        <source>ON shifts the radio&apos;s internal clock a little, to move a whistle (a beat) that it causes off the channel.</source>
        <translation>ON verschuift de interne klok van de radio een beetje, zodat een fluittoon (een zwevingstoon) die zij zelf maakt het kanaal niet stoort.</translation>
    </message>
    <message>
        <source>How long the squelch stays open after a signal ends, in milliseconds: 100 to 900. OFF: it closes at once.</source>
        <translation>Hoe lang de squelch na het einde van een signaal open blijft, in milliseconden: 100 tot 900. OFF: hij sluit meteen.</translation>
    </message>
    <message>
        <source>ON lets the radio&apos;s tuning knob change the frequency or channel; OFF locks it.</source>
        <translation>ON: de afstemknop van de radio verandert frequentie of kanaal; OFF vergrendelt hem.</translation>
    </message>
</context>
<context>
    <name>CMemoryCh</name>
    <message>
        <source>Memory CH</source>
        <translation>Geheugenkanaal</translation>
    </message>
    <message>
        <source>Invalid CH</source>
        <translation>Ongeldig kanaal</translation>
    </message>
    <message>
        <source>CH Data</source>
        <translation>CH-gegevens</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>CH Name</source>
        <translation>CH-naam</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Zendvermogen</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Offset Shift</source>
        <translation>Shiftrichting</translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation>Stapgrootte</translation>
    </message>
    <message>
        <source>Squelch Type</source>
        <translation>Squelch-type</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Toon</translation>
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
        <translation>Zendblokkering bij bezet kanaal</translation>
    </message>
    <message>
        <source>Tone Call</source>
        <translation>Toonoproep</translation>
    </message>
    <message>
        <source>WIDE/NARROW</source>
        <translation>Breed/Smal</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Twee-toon</translation>
    </message>
    <message>
        <source>Bank Select</source>
        <translation>Bankkeuze</translation>
    </message>
    <message>
        <source>Rx System</source>
        <translation>Ontvangstsysteem</translation>
    </message>
    <message>
        <source>Tx Type</source>
        <translation>Zendtype</translation>
    </message>
    <message>
        <source>Skip CH</source>
        <translation>Overslaan bij scannen</translation>
    </message>
    <message>
        <source>Reverse ON/OFF</source>
        <translation>Omkeren ON/OFF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 Data</source>
        <translation>%1-gegevens</translation>
    </message>
    <message>
        <source>CH%1 Data</source>
        <translation>CH%1-gegevens</translation>
    </message>
    <message>
        <source>Ticked, the channel is not in use: the radio does not offer it, and its other fields are not edited.</source>
        <translation>Aangevinkt is het kanaal niet in gebruik: de radio biedt het niet aan en de overige velden worden niet bewerkt.</translation>
    </message>
    <message>
        <source>The receive frequency in MHz, 136.000 to 173.995, on the grid of CH Step.</source>
        <translation>De ontvangstfrequentie in MHz, 136,000 tot 173,995, op het raster van de stapgrootte.</translation>
    </message>
    <message>
        <source>The name the radio shows, up to 7 characters: A–Z, 0–9, space and * # + - / = &lt; &gt; \. Lower-case letters become capitals; other characters are dropped.</source>
        <translation>De naam die de radio toont, tot 7 tekens: A–Z, 0–9, spatie en * # + - / = &lt; &gt; \. Kleine letters worden hoofdletters; andere tekens vallen weg.</translation>
    </message>
    <message>
        <source>Transmit power: HI or LO.</source>
        <translation>Zendvermogen: HI of LO.</translation>
    </message>
    <message>
        <source>The repeater offset in MHz, 0 to 99.995: the transmit frequency lies this far from the receive frequency, in the direction of Offset Shift.</source>
        <translation>De repeatershift in MHz, 0 tot 99,995: de zendfrequentie ligt zo ver van de ontvangstfrequentie, in de shiftrichting.</translation>
    </message>
    <message>
        <source>The direction of the offset: Non transmits on the receive frequency, - below it, + above it.</source>
        <translation>De shiftrichting: Non zendt op de ontvangstfrequentie, - eronder, + erboven.</translation>
    </message>
    <message>
        <source>The channel&apos;s tuning step, 5 to 50 kHz: frequency and offset are moved onto its grid.</source>
        <translation>De stapgrootte van het kanaal, 5 tot 50 kHz: frequentie en shift worden op haar raster gezet.</translation>
    </message>
    <message>
        <source>What opens the squelch and what is sent: Off (any signal), TONE (sends the Tone), TSQ (sends and waits for the TSQ tone), DCS (sends and waits for the DCS code).</source>
        <translation>Wat de squelch opent en wat wordt gezonden: Off (elk signaal), TONE (zendt de toon), TSQ (zendt de TSQ-toon en wacht erop), DCS (zendt de DCS-code en wacht erop).</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) sent on transmit with Squelch Type TONE, as many repeaters require.</source>
        <translation>De CTCSS-toon in Hz (67,0 tot 250,3) die bij squelch-type TONE wordt meegezonden, zoals veel repeaters vragen.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) sent and listened for with Squelch Type TSQ: only signals that carry it are heard.</source>
        <translation>De CTCSS-toon in Hz (67,0 tot 250,3) die bij squelch-type TSQ wordt gezonden en verwacht: alleen signalen met die toon zijn te horen.</translation>
    </message>
    <message>
        <source>The DCS code (023 to 754) sent and listened for with Squelch Type DCS: only signals that carry it are heard.</source>
        <translation>De DCS-code (023 tot 754) die bij squelch-type DCS wordt gezonden en verwacht: alleen signalen met die code zijn te horen.</translation>
    </message>
    <message>
        <source>Busy channel lock-out: ON keeps the radio from transmitting while the channel is busy.</source>
        <translation>Zendblokkering bij bezet kanaal: ON belet de radio te zenden zolang het kanaal bezet is.</translation>
    </message>
    <message>
        <source>The tone burst in Hz that the radio&apos;s tone-call key sends, to open a repeater: 1750, 2100, 1000 or 1450 Hz.</source>
        <translation>De toonoproep in Hz die de oproeptoets van de radio zendt om een repeater te openen: 1750, 2100, 1000 of 1450 Hz.</translation>
    </message>
    <message>
        <source>Channel bandwidth: WIDE for 25 kHz channels, NARROW for 12.5 kHz channels.</source>
        <translation>Kanaalbandbreedte: WIDE voor kanalen van 25 kHz, NARROW voor kanalen van 12,5 kHz.</translation>
    </message>
    <message>
        <source>Ticked, the channel uses two-tone signalling with the bank of Bank Select. The banks are set on the 2Tone page.</source>
        <translation>Aangevinkt gebruikt het kanaal twee-toonsignalering met de bank van Bankkeuze. De banken worden op de pagina Twee-toon ingesteld.</translation>
    </message>
    <message>
        <source>The two-tone bank the channel uses, 1 to 16; only banks of type GET99 or MQC are listed.</source>
        <translation>De twee-toonbank van het kanaal, 1 tot 16; alleen banken van type GET99 of MQC staan erin.</translation>
    </message>
    <message>
        <source>How the radio recognises a two-tone call meant for it: OR (either of its codes) or AND (both).</source>
        <translation>Hoe de radio een twee-toonoproep herkent die voor hem is: OF (een van zijn codes) of EN (beide).</translation>
    </message>
    <message>
        <source>Which two-tone call the channel sends: Individual, Group or Super Group.</source>
        <translation>Welke twee-toonoproep het kanaal zendt: Individueel, Groep of Supergroep.</translation>
    </message>
    <message>
        <source>Ticked, scanning passes over this channel.</source>
        <translation>Aangevinkt slaat het scannen dit kanaal over.</translation>
    </message>
    <message>
        <source>Ticked, receive and transmit frequencies are swapped: the radio listens on the repeater&apos;s input.</source>
        <translation>Aangevinkt zijn ontvangst- en zendfrequentie verwisseld: de radio luistert op de ingang van de repeater.</translation>
    </message>
    <message>
        <source>Go to the previous channel without storing this one?</source>
        <translation>Naar het vorige kanaal gaan zonder dit op te slaan?</translation>
    </message>
    <message>
        <source>Go to the next channel without storing this one?</source>
        <translation>Naar het volgende kanaal gaan zonder dit op te slaan?</translation>
    </message>
</context>
<context>
    <name>CMyListCtrl</name>
    <message>
        <source>Channels</source>
        <translation>Kanalen</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Co&amp;lumns</source>
        <translation>Ko&amp;lommen</translation>
    </message>
</context>
<context>
    <name>CScan</name>
    <message>
        <source>Scan Setup</source>
        <translation>Scaninstellingen</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>Scantype</translation>
    </message>
    <message>
        <source>Scan Stop Time (Timer)</source>
        <translation>Scan-stoptijd (timer)</translation>
    </message>
    <message>
        <source>Scan Stop Time (Busy)</source>
        <translation>Scan-stoptijd (bezet)</translation>
    </message>
    <message>
        <source>CTC Scan Speed</source>
        <translation>CTC-scansnelheid</translation>
    </message>
    <message>
        <source>DCS Scan Speed</source>
        <translation>DCS-scansnelheid</translation>
    </message>
    <message>
        <source>Priority Scan</source>
        <translation>Prioriteitsscan</translation>
    </message>
    <message>
        <source>Save Scan Type</source>
        <translation>Scantype opslaan</translation>
    </message>
    <message>
        <source>Group Scan Step</source>
        <translation>Stapgrootte groepsscan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Bezet</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>How a scan that stopped on a busy channel goes on: Timer (after Scan Stop Time (Timer)) or Busy (when the signal ends, after Scan Stop Time (Busy)).</source>
        <translation>Hoe een scan die op een bezet kanaal stopt verdergaat: Timer (na de Scan-stoptijd (timer)) of Bezet (wanneer het signaal eindigt, na de Scan-stoptijd (bezet)).</translation>
    </message>
    <message>
        <source>With Scan Type Timer: how long the scan stays on a busy channel, 3 to 10 seconds.</source>
        <translation>Bij scantype Timer: hoe lang de scan op een bezet kanaal blijft, 3 tot 10 seconden.</translation>
    </message>
    <message>
        <source>With Scan Type Busy: how long the scan waits after the signal ends, 1 to 10 seconds. OFF: it goes on at once.</source>
        <translation>Bij scantype Bezet: hoe lang de scan na het einde van het signaal wacht, 1 tot 10 seconden. OFF: hij gaat meteen verder.</translation>
    </message>
    <message>
        <source>How fast the radio searches for the CTCSS tone of a received signal: Fast or Slow.</source>
        <translation>Hoe snel de radio de CTCSS-toon van een ontvangen signaal zoekt: Snel of Langzaam.</translation>
    </message>
    <message>
        <source>How fast the radio searches for the DCS code of a received signal: Fast or Slow.</source>
        <translation>Hoe snel de radio de DCS-code van een ontvangen signaal zoekt: Snel of Langzaam.</translation>
    </message>
    <message>
        <source>ON: while scanning, the radio looks at the priority channel PR at regular intervals.</source>
        <translation>ON: tijdens het scannen kijkt de radio met vaste tussenpozen naar het voorrangskanaal PR.</translation>
    </message>
    <message>
        <source>Which memory channels the scan visits: SKIP passes over the channels marked Skip CH, ALL visits every channel in use.</source>
        <translation>Welke geheugenkanalen de scan bezoekt: SKIP slaat de kanalen met Overslaan bij scannen over, ALL bezoekt elk gebruikt kanaal.</translation>
    </message>
    <message>
        <source>How many memory channels make up one scan group: 10, 20, 30, 40 or 50 channels.</source>
        <translation>Hoeveel geheugenkanalen een scangroep vormen: 10, 20, 30, 40 of 50 kanalen.</translation>
    </message>
</context>
<context>
    <name>CStartup</name>
    <message>
        <source>Startup</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>Startup Mode</source>
        <translation>Opstartmodus</translation>
    </message>
    <message>
        <source>Mode Lock (VFO/Memory or CH Disp)</source>
        <translation>Modusvergrendeling (VFO/geheugen of CH-weergave)</translation>
    </message>
    <message>
        <source>Call CH</source>
        <translation>CALL-kanaal</translation>
    </message>
    <message>
        <source>CH of the Memory/CH Disp Mode</source>
        <translation>CH van de geheugen-/CH-weergavemodus</translation>
    </message>
    <message>
        <source>Key Lock</source>
        <translation>Toetsvergrendeling</translation>
    </message>
    <message>
        <source>Squlch</source>
        <translation>Squelch</translation>
    </message>
    <message>
        <source>S Meter Squlch</source>
        <translation>S-meter-squelch</translation>
    </message>
    <message>
        <source>All Reset</source>
        <translation>Alles resetten</translation>
    </message>
    <message>
        <source>System Reset</source>
        <translation>Systeemreset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <source>CH Disply</source>
        <translation>CH-weergave</translation>
    </message>
    <message>
        <source>What the radio shows when it is switched on: VFO (free tuning), Memory (the memory channels) or CH Disply (channel numbers only).</source>
        <translation>Wat de radio bij het inschakelen toont: VFO (vrij afstemmen), Geheugen (de geheugenkanalen) of CH-weergave (alleen kanaalnummers).</translation>
    </message>
    <message>
        <source>Ticked, the start-up mode is locked: on the radio, the user cannot change between VFO and Memory or CH Disply.</source>
        <translation>Aangevinkt is de opstartmodus vergrendeld: op de radio kan niet worden gewisseld tussen VFO en Geheugen of CH-weergave.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s CALL key calls up the CALL channel.</source>
        <translation>Aangevinkt roept de CALL-toets van de radio het CALL-kanaal op.</translation>
    </message>
    <message>
        <source>The channel the radio starts on in Memory or CH Disply mode: CALL, P1, P2, PR or a memory channel in use (0–499).</source>
        <translation>Het kanaal waarop de radio start in de modus Geheugen of CH-weergave: CALL, P1, P2, PR of een gebruikt geheugenkanaal (0–499).</translation>
    </message>
    <message>
        <source>ON locks the radio&apos;s keys, so that a key pressed by accident changes nothing.</source>
        <translation>ON vergrendelt de toetsen van de radio, zodat een per ongeluk ingedrukte toets niets verandert.</translation>
    </message>
    <message>
        <source>Squelch level, 0 (always open) to 15 (tightest): the loudspeaker stays silent until a signal is stronger than this.</source>
        <translation>Squelchniveau, 0 (altijd open) tot 15 (het strengst): de luidspreker blijft stil tot een signaal sterker is.</translation>
    </message>
    <message>
        <source>The signal strength on the S meter, 1 to 5, that opens the squelch when S Meter Squelch is ON(RSSI) in Function Setup.</source>
        <translation>De signaalsterkte op de S-meter, 1 tot 5, die de squelch opent wanneer S-meter-squelch in Functie-instellingen op ON(RSSI) staat.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s All Reset is allowed: it erases every memory channel (CH0–CH499, CALL, P1, P2, PR) and returns every setting to its factory value.</source>
        <translation>Aangevinkt is Alles resetten op de radio toegestaan: het wist alle geheugenkanalen (CH0–CH499, CALL, P1, P2, PR) en zet elke instelling terug op de fabriekswaarde.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s System Reset is allowed: it returns the settings to their factory values and keeps the memory channels.</source>
        <translation>Aangevinkt is Systeemreset op de radio toegestaan: het zet de instellingen terug op de fabriekswaarden en houdt de geheugenkanalen.</translation>
    </message>
</context>
<context>
    <name>CTwoTone</name>
    <message>
        <source>Tone A</source>
        <translation>Toon A</translation>
    </message>
    <message>
        <source>Tone B</source>
        <translation>Toon B</translation>
    </message>
    <message>
        <source>Tone C</source>
        <translation>Toon C</translation>
    </message>
    <message>
        <source>Tone D</source>
        <translation>Toon D</translation>
    </message>
    <message>
        <source>2Tone Bank</source>
        <translation>Twee-toonbank</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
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
        <translation>Type van %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1: the bank&apos;s two-tone signalling. GET99 sends four tones (A to D) out of 32 between 517.5 and 967.5 Hz; MQC sends three (A to C) out of 80 between 288.5 and 2468.2 Hz; NON: the bank is not used.</source>
        <translation>%1: de twee-toonsignalering van de bank. GET99 zendt vier tonen (A tot D) uit 32 tussen 517,5 en 967,5 Hz; MQC zendt er drie (A tot C) uit 80 tussen 288,5 en 2468,2 Hz; NON: de bank wordt niet gebruikt.</translation>
    </message>
    <message>
        <source>%1, %2: one tone of the bank&apos;s call, in Hz. The tones of a bank differ from each other.</source>
        <translation>%1, %2: een toon van de oproep van de bank, in Hz. De tonen van een bank verschillen van elkaar.</translation>
    </message>
</context>
<context>
    <name>CUpdate</name>
    <message>
        <source>FILE : Non</source>
        <translation>BESTAND : geen</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Software bijwerken</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Bestand lezen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Voortgang van de update</translation>
    </message>
    <message>
        <source>FILE : %1</source>
        <translation>BESTAND : %1</translation>
    </message>
    <message>
        <source>hex Files(*.hex)</source>
        <translation>Hex-bestanden(*.hex)</translation>
    </message>
    <message>
        <source>File read error.</source>
        <translation>Fout bij lezen van bestand.</translation>
    </message>
    <message>
        <source>Please select file.</source>
        <translation>Selecteer een bestand.</translation>
    </message>
    <message>
        <source>The radio now holds a partly written firmware. Loading the firmware again restores it.</source>
        <translation>De radio bevat nu gedeeltelijk geschreven firmware. Opnieuw laden van de firmware herstelt deze.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>Data bytes</source>
        <translation>Databytes</translation>
    </message>
    <message>
        <source>Address range</source>
        <translation>Adresbereik</translation>
    </message>
    <message>
        <source>Blocks sent</source>
        <translation>Verzonden blokken</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n blocks)</source>
        <translation>
            <numerusform>%1 (%n blok)</numerusform>
            <numerusform>%1 (%n blokken)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Flash %1 into the radio?

CRC-32 %2, %n data bytes.</source>
        <translation>
            <numerusform>%1 in de radio laden?

CRC-32 %2, %n databyte.</numerusform>
            <numerusform>%1 in de radio laden?

CRC-32 %2, %n databytes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CVfo</name>
    <message>
        <source>VFO Setup</source>
        <translation>VFO-instellingen</translation>
    </message>
    <message>
        <source>VFO Freq. Upper</source>
        <translation>VFO-freq. bovengrens</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>VFO Freq. Lower</source>
        <translation>VFO-freq. ondergrens</translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation>Stapgrootte</translation>
    </message>
    <message>
        <source>Tone Default</source>
        <translation>Standaardtoon</translation>
    </message>
    <message>
        <source>CTCSS Default</source>
        <translation>Standaard-CTCSS</translation>
    </message>
    <message>
        <source>DCS Default</source>
        <translation>Standaard-DCS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The highest frequency the VFO tunes to, in whole MHz: 137 to 174, and above the lower limit.</source>
        <translation>De hoogste frequentie waarop de VFO afstemt, in hele MHz: 137 tot 174, en boven de ondergrens.</translation>
    </message>
    <message>
        <source>The lowest frequency the VFO tunes to, in whole MHz: 136 to 173, and below the upper limit.</source>
        <translation>De laagste frequentie waarop de VFO afstemt, in hele MHz: 136 tot 173, en onder de bovengrens.</translation>
    </message>
    <message>
        <source>The VFO&apos;s tuning step: 5 to 50 kHz.</source>
        <translation>De stapgrootte van de VFO: 5 tot 50 kHz.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) that the VFO sends on transmit (TONE). OFF: none. While set, the VFO row shows Def.</source>
        <translation>De CTCSS-toon in Hz (67,0 tot 250,3) die de VFO bij het zenden meestuurt (TONE). OFF: geen. Zolang hij is ingesteld, toont de VFO-rij Def.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) that the VFO&apos;s tone squelch (TSQ) sends and listens for. OFF: none.</source>
        <translation>De CTCSS-toon in Hz (67,0 tot 250,3) die de CTCSS-subtoon (TSQ) van de VFO zendt en verwacht. OFF: geen.</translation>
    </message>
    <message>
        <source>The DCS code (023 to 754) that the VFO sends and listens for. OFF: none.</source>
        <translation>De DCS-code (023 tot 754) die de VFO zendt en verwacht. OFF: geen.</translation>
    </message>
    <message>
        <source>VFO Setup stored VFO Freq. Upper %1 MHz and VFO Freq. Lower %2 MHz, not %3 and %4</source>
        <translation>VFO-instellingen: VFO-freq. bovengrens %1 MHz en VFO-freq. ondergrens %2 MHz opgeslagen, niet %3 en %4</translation>
    </message>
</context>
<context>
    <name>CZenorDlg</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Opslaan &amp;als</translation>
    </message>
    <message>
        <source>Co&amp;mpare With…</source>
        <translation>&amp;Vergelijken met…</translation>
    </message>
    <message>
        <source>&amp;Import CSV…</source>
        <translation>CSV &amp;importeren…</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSV e&amp;xporteren…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Af&amp;drukken…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>&amp;PDF exporteren…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Instellen</translation>
    </message>
    <message>
        <source>Set &amp;COM</source>
        <translation>COM &amp;instellen</translation>
    </message>
    <message>
        <source>&amp;Startup…</source>
        <translation>&amp;Opstarten…</translation>
    </message>
    <message>
        <source>&amp;Function Setup…</source>
        <translation>&amp;Functie-instellingen…</translation>
    </message>
    <message>
        <source>&amp;VFO Setup…</source>
        <translation>&amp;VFO-instellingen…</translation>
    </message>
    <message>
        <source>Sca&amp;n Setup…</source>
        <translation>&amp;Scaninstellingen…</translation>
    </message>
    <message>
        <source>&amp;DTMF…</source>
        <translation>&amp;DTMF…</translation>
    </message>
    <message>
        <source>&amp;2Tone…</source>
        <translation>&amp;Twee-toon…</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programmeren</translation>
    </message>
    <message>
        <source>&amp;Read From Radio</source>
        <translation>&amp;Lezen uit radio</translation>
    </message>
    <message>
        <source>&amp;Write To Radio</source>
        <translation>&amp;Schrijven naar radio</translation>
    </message>
    <message>
        <source>Read &amp;Before Write</source>
        <translation>Le&amp;zen vóór schrijven</translation>
    </message>
    <message>
        <source>Bac&amp;kups…</source>
        <translation>Back-&amp;ups…</translation>
    </message>
    <message>
        <source>&amp;FW Update</source>
        <translation>&amp;Firmware bijwerken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Gebruikershandleiding</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Sneltoetsen</translation>
    </message>
    <message>
        <source>&amp;About TQ-7440</source>
        <translation>&amp;Over TQ-7440</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1: no device</source>
        <translation>%1: geen apparaat</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>1 channel in use</source>
        <translation>1 kanaal in gebruik</translation>
    </message>
    <message>
        <source>%1 channels in use</source>
        <translation>%1 kanalen in gebruik</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>Refill From Radio</source>
        <translation>Opnieuw laden uit radio</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Bewerken </translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importeren</translation>
    </message>
    <message>
        <source>Save Transfer &amp;Log…</source>
        <translation>&amp;Overdrachtslog opslaan…</translation>
    </message>
    <message>
        <source>&amp;Report a Problem…</source>
        <translation>&amp;Probleem melden…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation>Ontv. MHz</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Zend MHz</translation>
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
        <translation>Zendvermogen</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreedte</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stapgrootte</translation>
    </message>
    <message>
        <source>TQ-7440 channels</source>
        <translation>TQ-7440-kanalen</translation>
    </message>
    <message>
        <source>No channel is in use.</source>
        <translation>Geen kanaal in gebruik.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>TQ-7440 settings</source>
        <translation>TQ-7440-instellingen</translation>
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
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Zendvermogen</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>SQ Type</source>
        <translation>Squelch-type</translation>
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
        <translation>Toonoproep</translation>
    </message>
    <message>
        <source>WIDE/NARROW</source>
        <translation>Breed/Smal</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Twee-toon</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shiftrichting</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Zend MHz</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stapgrootte</translation>
    </message>
</context>
<context>
    <name>DifferenceTableModel</name>
    <message>
        <source>Element</source>
        <translation>Onderdeel</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Veld</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>&amp;Edit Selected Channels…</source>
        <translation>Geselecteerde kanalen &amp;bewerken…</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>Om&amp;hoog verplaatsen</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>Om&amp;laag verplaatsen</translation>
    </message>
    <message>
        <source>&amp;Insert Empty Channel</source>
        <translation>Leeg kanaal &amp;invoegen</translation>
    </message>
    <message>
        <source>Delete And S&amp;hift Up</source>
        <translation>Verwijderen en op&amp;schuiven</translation>
    </message>
    <message>
        <source>Sort Selected By Fre&amp;quency</source>
        <translation>Selectie sorteren op &amp;frequentie</translation>
    </message>
    <message>
        <source>Sort Selected By &amp;Name</source>
        <translation>Selectie sorteren op naa&amp;m</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt</source>
        <translation>Vol&amp;gende zoeken</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Vo&amp;rige zoeken</translation>
    </message>
    <message>
        <source>Paste </source>
        <translation>Plakken </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Verwijderen </translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Bewerken </translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Omlaag verplaatsen</translation>
    </message>
    <message>
        <source>CH499 is in use and will be lost.
Insert an empty channel?</source>
        <translation>CH499 is in gebruik en gaat verloren.
Een leeg kanaal invoegen?</translation>
    </message>
    <message>
        <source>Insert Empty Channel</source>
        <translation>Leeg kanaal invoegen</translation>
    </message>
    <message>
        <source>Delete And Shift Up</source>
        <translation>Verwijderen en opschuiven</translation>
    </message>
    <message>
        <source>Sort By Frequency</source>
        <translation>Sorteren op frequentie</translation>
    </message>
    <message>
        <source>Sort By Name</source>
        <translation>Sorteren op naam</translation>
    </message>
    <message>
        <source>%1 aligned to %2 (step %3 kHz)</source>
        <translation>%1 uitgelijnd op %2 (stapgrootte %3 kHz)</translation>
    </message>
    <message>
        <source>Edit %1 %2</source>
        <translation>%1 %2 bewerken</translation>
    </message>
    <message>
        <source>Step %1 kHz, the finest whose grid holds %2</source>
        <translation>Stapgrootte %1 kHz, de fijnste waarvan het raster %2 bevat</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>%1 is the data file being edited</source>
        <translation>%1 is het gegevensbestand dat wordt bewerkt</translation>
    </message>
    <message>
        <source>Exported 1 channel to %1</source>
        <translation>1 kanaal geëxporteerd naar %1</translation>
    </message>
    <message>
        <source>Exported %1 channels to %2</source>
        <translation>%1 kanalen geëxporteerd naar %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exporteren</translation>
    </message>
    <message>
        <source>CSV Files(*.csv)</source>
        <translation>CSV-bestanden(*.csv)</translation>
    </message>
    <message>
        <source>CSV Export Error</source>
        <translation>Fout bij CSV-export</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importeren</translation>
    </message>
    <message>
        <source>CSV Import Error</source>
        <translation>Fout bij CSV-import</translation>
    </message>
    <message>
        <source>Empty the channels that the file does not name?

Yes: the file&apos;s rows become the whole channel plan.
No: the other channels keep their contents.</source>
        <translation>De kanalen leegmaken die het bestand niet noemt?

Ja: de regels van het bestand worden het hele kanaalplan.
Nee: de overige kanalen houden hun inhoud.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Fout bij afdrukken</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exporteren</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf)</source>
        <translation>PDF-bestanden(*.pdf)</translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation>Fout bij PDF-export</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Do you want to save?</source>
        <translation>Wilt u opslaan?</translation>
    </message>
    <message>
        <source>Save changes to %1</source>
        <translation>Wijzigingen in %1 opslaan</translation>
    </message>
    <message>
        <source>Dat Files(*.dat)</source>
        <translation>Dat-bestanden(*.dat)</translation>
    </message>
    <message>
        <source>File Save As Error</source>
        <translation>Fout bij opslaan als</translation>
    </message>
    <message>
        <source>DAT Files(*.dat)</source>
        <translation>DAT-bestanden(*.dat)</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Fout bij opslaan van bestand</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened or last saved (by another program, or another TQ-7440). Overwrite it?</source>
        <translation>%1 is op de schijf gewijzigd sinds het werd geopend of voor het laatst opgeslagen (door een ander programma of een andere TQ-7440). Overschrijven?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Overschrijven</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Opslaan &amp;als…</translation>
    </message>
    <message>
        <source>File Open Error</source>
        <translation>Fout bij openen van bestand</translation>
    </message>
    <message>
        <source>%1 is not in the form TQ-7440 writes (line %2): its values may differ from what was meant.</source>
        <translation>%1 heeft niet de vorm waarin TQ-7440 schrijft (regel %2): de waarden kunnen afwijken van wat bedoeld was.</translation>
    </message>
    <message>
        <source>%1 is no longer there; it has been taken off the recent files.</source>
        <translation>%1 bestaat niet meer en is uit de recente bestanden verwijderd.</translation>
    </message>
</context>
<context>
    <name>FileStatus</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>is een map</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>kan niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>is larger than 4 MiB</source>
        <translation>is groter dan 4 MiB</translation>
    </message>
    <message>
        <source>not a data file: 1 line</source>
        <translation>is geen gegevensbestand: 1 regel</translation>
    </message>
    <message>
        <source>not a data file: %1 lines</source>
        <translation>is geen gegevensbestand: %1 regels</translation>
    </message>
    <message>
        <source>line %1 has 1 value</source>
        <translation>regel %1 heeft 1 waarde</translation>
    </message>
    <message>
        <source>line %1 has %2 values</source>
        <translation>regel %1 heeft %2 waarden</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>is geen bestand</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>Name or frequency</source>
        <translation>Naam of frequentie</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Sluiten (Esc)</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Geen overeenkomst</translation>
    </message>
</context>
<context>
    <name>FirmwareFault</name>
    <message>
        <source>the file cannot be read</source>
        <translation>het bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the line does not start with &apos;:&apos;</source>
        <translation>de regel begint niet met &apos;:&apos;</translation>
    </message>
    <message>
        <source>a character that is not a hexadecimal digit</source>
        <translation>een teken dat geen hexadecimaal cijfer is</translation>
    </message>
    <message>
        <source>the line is longer than 255 characters</source>
        <translation>de regel is langer dan 255 tekens</translation>
    </message>
    <message>
        <source>the line&apos;s length does not match its byte count</source>
        <translation>de lengte van de regel klopt niet met het aantal bytes</translation>
    </message>
    <message>
        <source>the checksum does not match</source>
        <translation>de controlesom klopt niet</translation>
    </message>
    <message>
        <source>a record type other than 00 to 05</source>
        <translation>een recordtype anders dan 00 tot 05</translation>
    </message>
    <message>
        <source>an address record that does not hold two bytes</source>
        <translation>een adresrecord dat geen twee bytes bevat</translation>
    </message>
    <message>
        <source>the first data record is not at the file&apos;s base address</source>
        <translation>het eerste datarecord staat niet op het basisadres van het bestand</translation>
    </message>
    <message>
        <source>a gap after the previous data record</source>
        <translation>een gat na het vorige datarecord</translation>
    </message>
    <message>
        <source>the data record overlaps or comes before the previous one</source>
        <translation>het datarecord overlapt het vorige of komt ervoor</translation>
    </message>
    <message>
        <source>the data reach past block 3039 (194,560 bytes)</source>
        <translation>de data reiken voorbij blok 3039 (194.560 bytes)</translation>
    </message>
    <message>
        <source>a record after the end-of-file record</source>
        <translation>een record na het einde-van-bestandrecord</translation>
    </message>
    <message>
        <source>no data byte differs from 0xFF</source>
        <translation>geen databyte wijkt af van 0xFF</translation>
    </message>
</context>
<context>
    <name>FrequencyNotes</name>
    <message>
        <source>%1 MHz is outside the band of %2 to %3 MHz; the channel keeps its frequency.</source>
        <translation>%1 MHz ligt buiten de band van %2 tot %3 MHz; het kanaal behoudt zijn frequentie.</translation>
    </message>
    <message>
        <source>Transmits on %1 MHz, outside the band of %2 to %3 MHz: the radio will not transmit on this channel.</source>
        <translation>Zendt op %1 MHz, buiten de band van %2 tot %3 MHz: de radio zendt op dit kanaal niet.</translation>
    </message>
</context>
<context>
    <name>ImportReportDlg</name>
    <message>
        <source>%1 %2 imported from %3; %4 %5 skipped, %6 %7.</source>
        <translation>%1 %2 geïmporteerd uit %3; %4 %5 overgeslagen, %6 %7.</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>kanaal</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>kanalen</translation>
    </message>
    <message>
        <source>row</source>
        <translation>rij</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>rijen</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>waarschuwing</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>waarschuwingen</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importeren</translation>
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
        <translation>overgeslagen: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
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
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Open a menu</source>
        <translation>Een menu openen</translation>
    </message>
    <message>
        <source>Channel list: open the Memory CH editor</source>
        <translation>Kanaallijst: de geheugenkanaal-editor openen</translation>
    </message>
    <message>
        <source>Channel list: edit the cell in place</source>
        <translation>Kanaallijst: de cel ter plaatse bewerken</translation>
    </message>
    <message>
        <source>typing</source>
        <translation>typen</translation>
    </message>
    <message>
        <source>Channel list: select several rows</source>
        <translation>Kanaallijst: meerdere rijen selecteren</translation>
    </message>
    <message>
        <source>Channel list: the context menu</source>
        <translation>Kanaallijst: het contextmenu</translation>
    </message>
    <message>
        <source>Cell editor: store, store and go to the next cell</source>
        <translation>Celeditor: opslaan, opslaan en naar de volgende cel</translation>
    </message>
    <message>
        <source>Cell editor, find bar: cancel, close</source>
        <translation>Celeditor, zoekbalk: annuleren, sluiten</translation>
    </message>
    <message>
        <source>Find bar: previous match</source>
        <translation>Zoekbalk: vorige overeenkomst</translation>
    </message>
    <message>
        <source>Settings tree: open the page of the current node</source>
        <translation>Instellingenboom: de pagina van het huidige item openen</translation>
    </message>
    <message>
        <source>Memory CH editor: store, then the previous or next channel</source>
        <translation>Geheugenkanaal-editor: opslaan, dan vorig of volgend kanaal</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Opdracht</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language could not be stored.</source>
        <translation>De taal kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The new language applies the next time TQ-7440 starts.</source>
        <translation>De nieuwe taal wordt gebruikt vanaf de volgende keer dat TQ-7440 start.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
</context>
<context>
    <name>LinkText</name>
    <message>
        <source>Comm Error</source>
        <translation>Communicatiefout</translation>
    </message>
    <message>
        <source>Comm Timeout Error</source>
        <translation>Time-out bij communicatie</translation>
    </message>
    <message>
        <source>Comm Open Error</source>
        <translation>Fout bij openen van poort</translation>
    </message>
    <message>
        <source>Comm Data Error</source>
        <translation>Fout in communicatiegegevens</translation>
    </message>
    <message>
        <source>Start Command Error</source>
        <translation>Fout in startopdracht</translation>
    </message>
    <message>
        <source>End Command Error</source>
        <translation>Fout in eindopdracht</translation>
    </message>
    <message>
        <source>Abnormality of the expansion port</source>
        <translation>Storing aan de uitbreidingspoort</translation>
    </message>
    <message>
        <source>Model types are different to Radio</source>
        <translation>Het modeltype wijkt af van de radio</translation>
    </message>
    <message>
        <source>Model Type Error</source>
        <translation>Fout in modeltype</translation>
    </message>
    <message>
        <source>It is not 6 characters</source>
        <translation>Het zijn geen 6 tekens</translation>
    </message>
    <message>
        <source>EEPROM Data Writing Error</source>
        <translation>Fout bij schrijven van EEPROM-gegevens</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation>Fout bij lezen van bestand</translation>
    </message>
    <message>
        <source>Frequency is not appropriate
TQ-7440XE : 144MHz - 146MHz</source>
        <translation>Frequentie is niet toegestaan
TQ-7440XE : 144MHz - 146MHz</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Gegevensfout</translation>
    </message>
    <message>
        <source>Update Software OK</source>
        <translation>Software is bijgewerkt</translation>
    </message>
    <message>
        <source>The radio already holds this memory.</source>
        <translation>De radio bevat dit geheugen al.</translation>
    </message>
</context>
<context>
    <name>MemoryCompare</name>
    <message>
        <source>File Read Error</source>
        <translation>Fout bij lezen van bestand</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergelijken met</translation>
    </message>
    <message>
        <source>Dat Files(*.dat)</source>
        <translation>Dat-bestanden(*.dat)</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Vergelijken met %1</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Huidig</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Report a Problem</source>
        <translation>Probleem melden</translation>
    </message>
</context>
<context>
    <name>RadioCommands</name>
    <message>
        <source>Read %1 rows from %2 in %3 s</source>
        <translation>%1 rijen gelezen van %2 in %3 s</translation>
    </message>
    <message>
        <source>Written to %1 and verified</source>
        <translation>Geschreven naar %1 en geverifieerd</translation>
    </message>
    <message>
        <source>The list now shows what the radio holds. Edit → Undo Refill From Radio brings back the memory that was written.</source>
        <translation>De lijst toont nu wat de radio bevat. Bewerken → Ongedaan maken: Opnieuw laden uit radio brengt het geschreven geheugen terug.</translation>
    </message>
    <message>
        <source>The backup of the radio&apos;s memory could not be saved.</source>
        <translation>De back-up van het radiogeheugen kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Read Before Write</source>
        <translation>Lezen vóór schrijven</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>To Be Written</source>
        <translation>Te schrijven</translation>
    </message>
    <message>
        <source>Read data from radio.
Do you wish continue?</source>
        <translation>Gegevens lezen uit de radio.
Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Write data from radio.
Do you wish continue?</source>
        <translation>Gegevens schrijven naar de radio.
Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Write Verification</source>
        <translation>Verificatie van het schrijven</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Verzonden</translation>
    </message>
    <message>
        <source>&amp;Show Differences…</source>
        <translation>&amp;Verschillen tonen…</translation>
    </message>
    <message numerus="yes">
        <source>The radio stored %n row(s) differently from what was sent.</source>
        <translation>
            <numerusform>De radio heeft %n rij anders opgeslagen dan verzonden.</numerusform>
            <numerusform>De radio heeft %n rijen anders opgeslagen dan verzonden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadioPort</name>
    <message>
        <source>%1 has no device. Choose the radio&apos;s port in Set COM, or link %2 to the device.</source>
        <translation>%1 heeft geen apparaat. Kies de poort van de radio onder COM instellen, of koppel %2 aan het apparaat.</translation>
    </message>
    <message>
        <source>The radio answered nothing within three tries.</source>
        <translation>De radio antwoordde niets in drie pogingen.</translation>
    </message>
    <message>
        <source>The radio sent only broken frames within three tries.</source>
        <translation>De radio stuurde in drie pogingen alleen beschadigde frames.</translation>
    </message>
    <message>
        <source>The radio answered with other rows than the one asked for within three tries.</source>
        <translation>De radio antwoordde in drie pogingen met andere rijen dan de gevraagde.</translation>
    </message>
    <message>
        <source>Check that the radio is switched on and its programming cable seated, that %1 is the port the cable uses, and that no other program holds it.</source>
        <translation>Controleer of de radio aan staat en de programmeerkabel goed vastzit, of %1 de poort van de kabel is en of geen ander programma de poort bezet houdt.</translation>
    </message>
    <message>
        <source>%1: not present</source>
        <translation>%1: niet aanwezig</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Recente bestanden</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Changes that were not saved were found from %1 (%2). Restore them?</source>
        <translation>Er zijn niet-opgeslagen wijzigingen van %1 (%2) gevonden. Herstellen?</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery copy cannot be written in %1 (%2).</source>
        <translation>Niet-opgeslagen wijzigingen zijn niet beschermd tegen een crash: de herstelkopie kan niet worden geschreven in %1 (%2).</translation>
    </message>
    <message>
        <source>A recovery copy that cannot be read was found: %1. Remove it?</source>
        <translation>Er is een onleesbare herstelkopie gevonden: %1. Verwijderen?</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery folder %1 is not used, it belongs to another user.</source>
        <translation>Niet-opgeslagen wijzigingen zijn niet beschermd tegen een crash: de herstelmap %1 wordt niet gebruikt, die is van een andere gebruiker.</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery folder %1 is not used, others may write to it.</source>
        <translation>Niet-opgeslagen wijzigingen zijn niet beschermd tegen een crash: de herstelmap %1 wordt niet gebruikt, anderen mogen erin schrijven.</translation>
    </message>
    <message>
        <source>Changes that were not saved were found from %1 (%2). The file has changed on disk since then, and the changes do not hold what it holds now. Restore them?</source>
        <translation>Er zijn niet-opgeslagen wijzigingen van %1 (%2) gevonden. Het bestand is sindsdien op de schijf gewijzigd, en de wijzigingen bevatten niet wat het nu bevat. Herstellen?</translation>
    </message>
</context>
<context>
    <name>SettingsPages</name>
    <message>
        <source>Startup</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>Function Setup</source>
        <translation>Functie-instellingen</translation>
    </message>
    <message>
        <source>VFO Setup</source>
        <translation>VFO-instellingen</translation>
    </message>
    <message>
        <source>Scan Setup</source>
        <translation>Scaninstellingen</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Twee-toon</translation>
    </message>
</context>
<context>
    <name>ShownDifferences</name>
    <message>
        <source>no field</source>
        <translation>geen veld</translation>
    </message>
    <message>
        <source>In-use map</source>
        <translation>Gebruikstabel</translation>
    </message>
    <message>
        <source>Skip map</source>
        <translation>Overslaantabel</translation>
    </message>
    <message>
        <source>Auto-dial memory %1</source>
        <translation>Kiesgeheugen %1</translation>
    </message>
    <message>
        <source>Power-on message</source>
        <translation>Opstartbericht</translation>
    </message>
    <message>
        <source>2Tone bank %1</source>
        <translation>Twee-toonbank %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Memory no field uses</source>
        <translation>Geheugen dat geen veld gebruikt</translation>
    </message>
</context>
<context>
    <name>TransferLog</name>
    <message>
        <source>The file holds the radio memory&apos;s bytes as they crossed the wire. Nothing is sent anywhere: attach the file to your report yourself.</source>
        <translation>Het bestand bevat de bytes van het radiogeheugen zoals ze over de lijn gingen. Er wordt niets verzonden: voeg het bestand zelf bij uw melding.</translation>
    </message>
    <message>
        <source>Text Files(*.txt *.log)</source>
        <translation>Tekstbestanden(*.txt *.log)</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Het bestand kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>No read, write or update has run since the program started.</source>
        <translation>Sinds de start van het programma is er niets gelezen, geschreven of bijgewerkt.</translation>
    </message>
    <message>
        <source>Save Transfer Log</source>
        <translation>Overdrachtslog opslaan</translation>
    </message>
</context>
<context>
    <name>UserGuideWindow</name>
    <message>
        <source>TQ-7440 User Guide</source>
        <translation>Gebruikershandleiding TQ-7440</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>MESSAGE</source>
        <translation>BERICHT</translation>
    </message>
    <message>
        <source>ERR MESSAGE</source>
        <translation>FOUTMELDING</translation>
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
        <translation>BREED</translation>
    </message>
    <message>
        <source>NARROW</source>
        <translation>SMAL</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OF</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>EN</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individueel</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Super Group</source>
        <translation>Supergroep</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>BackupListModel</name>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Channels In Use</source>
        <translation>Kanały w użyciu</translation>
    </message>
    <message>
        <source>read</source>
        <translation>odczyt</translation>
    </message>
    <message>
        <source>write</source>
        <translation>zapis</translation>
    </message>
    <message>
        <source>before-write</source>
        <translation>przed zapisem</translation>
    </message>
</context>
<context>
    <name>BulkEditDialog</name>
    <message>
        <source>Edit Selected Channels</source>
        <translation>Edytuj zaznaczone kanały</translation>
    </message>
    <message>
        <source>%1 selected channels in use will change; %2 empty or unused skipped.</source>
        <translation>Zaznaczone kanały w użyciu do zmiany: %1; pominięte puste lub nieużywane: %2.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>On OK</source>
        <translation>Po OK</translation>
    </message>
    <message>
        <source>Values the new step moves</source>
        <translation>Wartości przesuwane przez nowy krok</translation>
    </message>
    <message>
        <source>Leave these channels unchanged</source>
        <translation>Pozostaw te kanały bez zmian</translation>
    </message>
    <message numerus="yes">
        <source>The new step moves the values of %n channel(s):</source>
        <translation>
            <numerusform>Nowy krok przesuwa wartości %n kanału:</numerusform>
            <numerusform>Nowy krok przesuwa wartości %n kanałów:</numerusform>
            <numerusform>Nowy krok przesuwa wartości %n kanałów:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About TQ-7440</source>
        <translation>O programie TQ-7440</translation>
    </message>
    <message>
        <source>TQ-7440</source>
        <translation>TQ-7440</translation>
    </message>
    <message>
        <source>Version 1.03</source>
        <translation>Wersja 1.03</translation>
    </message>
    <message>
        <source>The software apply for TQ-7440 model</source>
        <translation>To oprogramowanie jest przeznaczone dla modelu TQ-7440</translation>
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
        <translation>Kopie zapasowe</translation>
    </message>
    <message>
        <source>&amp;Backups of the radio&apos;s memory, newest first:</source>
        <translation>&amp;Kopie zapasowe pamięci radiotelefonu, od najnowszych:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Pokaż folder</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation>Błąd odczytu pliku</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Bieżące</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Kopia zapasowa</translation>
    </message>
</context>
<context>
    <name>CComSet</name>
    <message>
        <source>Communication Setting</source>
        <translation>Ustawienia komunikacji</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CCommunication</name>
    <message>
        <source>WRITE</source>
        <translation>ZAPIS</translation>
    </message>
    <message>
        <source>READ</source>
        <translation>ODCZYT</translation>
    </message>
    <message>
        <source>Write data from PC -&gt; Radio</source>
        <translation>Zapis danych z PC -&gt; radio</translation>
    </message>
    <message>
        <source>Read data from Radio -&gt; PC</source>
        <translation>Odczyt danych z radia -&gt; PC</translation>
    </message>
    <message>
        <source>The radio now holds a partly written memory. Writing again restores it.</source>
        <translation>Radiotelefon zawiera teraz częściowo zapisaną pamięć. Ponowny zapis ją przywróci.</translation>
    </message>
    <message>
        <source>The radio now holds a partly written memory. Writing again, or writing the backup %1, restores it.</source>
        <translation>Radiotelefon zawiera teraz częściowo zapisaną pamięć. Ponowny zapis lub zapis kopii zapasowej %1 ją przywróci.</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>Nie można utworzyć %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>%1 is not used for backups: it belongs to another user</source>
        <translation>%1 nie jest używany na kopie zapasowe: należy do innego użytkownika</translation>
    </message>
    <message>
        <source>%1 is not used for backups: others may write to it</source>
        <translation>%1 nie jest używany na kopie zapasowe: inni mogą w nim zapisywać</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1%, %2 s left</source>
        <translation>%1%, pozostało %2 s</translation>
    </message>
</context>
<context>
    <name>CCompareDlg</name>
    <message>
        <source>1 difference</source>
        <translation>1 różnica</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>Różnice: %1</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Różnice</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Zapisz</translation>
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
        <translation>Szybkość nadawania DTMF</translation>
    </message>
    <message>
        <source>DTMF Pause Time</source>
        <translation>Czas pauzy DTMF</translation>
    </message>
    <message>
        <source>DTMF Monitor</source>
        <translation>Monitor DTMF</translation>
    </message>
    <message>
        <source>Auto Dialer</source>
        <translation>Automatyczne wybieranie</translation>
    </message>
    <message>
        <source>Select Memory</source>
        <translation>Wybierz pamięć</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>How long each DTMF digit is sent, in milliseconds: 50, 100 or 200.</source>
        <translation>Jak długo nadawana jest każda cyfra DTMF, w milisekundach: 50, 100 lub 200.</translation>
    </message>
    <message>
        <source>The length of a pause in a DTMF sequence, in milliseconds: 100 to 2000 in steps of 100.</source>
        <translation>Długość pauzy w sekwencji DTMF, w milisekundach: 100 do 2000 co 100.</translation>
    </message>
    <message>
        <source>ON: the DTMF tones the radio sends are heard in its loudspeaker.</source>
        <translation>ON: tony DTMF nadawane przez radiotelefon słychać w jego głośniku.</translation>
    </message>
    <message>
        <source>The auto-dial memory, 1 to 10, that the radio sends when auto-dial is used.</source>
        <translation>Pamięć wybierania, 1 do 10, którą radiotelefon nadaje przy automatycznym wybieraniu.</translation>
    </message>
    <message>
        <source>An auto-dial memory: up to 16 DTMF characters, 0–9, A–D, * and #; - is a pause. Lower-case a–d become capitals; other characters are dropped. Empty: not in use.</source>
        <translation>Pamięć wybierania: do 16 znaków DTMF, 0–9, A–D, * i #; - to pauza. Małe a–d stają się wielkimi; inne znaki są usuwane. Pusta: nieużywana.</translation>
    </message>
</context>
<context>
    <name>CFunction</name>
    <message>
        <source>Function Setup</source>
        <translation>Ustawienia funkcji</translation>
    </message>
    <message>
        <source>Memory Disp</source>
        <translation>Wyświetlanie pamięci</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Sygnał dźwiękowy</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Podświetlenie</translation>
    </message>
    <message>
        <source>Auto Backlight</source>
        <translation>Automatyczne podświetlenie</translation>
    </message>
    <message>
        <source>TOT Timer</source>
        <translation>Ogranicznik czasu nadawania (TOT)</translation>
    </message>
    <message>
        <source>TOT Penalty</source>
        <translation>Blokada po TOT</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Automatyczne wyłączanie</translation>
    </message>
    <message>
        <source>Power On Msg</source>
        <translation>Komunikat powitalny</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>S Meter Squelch</source>
        <translation>Blokada szumów wg S-metra</translation>
    </message>
    <message>
        <source>Beat Shift</source>
        <translation>Eliminacja dudnień</translation>
    </message>
    <message>
        <source>Squlch Hang Time</source>
        <translation>Czas podtrzymania blokady szumów</translation>
    </message>
    <message>
        <source>Tuning Control</source>
        <translation>Pokrętło strojenia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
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
        <translation>Nazwa modelu</translation>
    </message>
    <message>
        <source>ON(RSSI)</source>
        <translation>ON(RSSI)</translation>
    </message>
    <message>
        <source>What the display shows for a memory channel: its Name or its Frequency.</source>
        <translation>Co wyświetlacz pokazuje dla kanału pamięci: jego nazwę lub częstotliwość.</translation>
    </message>
    <message>
        <source>ON: a short beep on every key press.</source>
        <translation>ON: krótki sygnał dźwiękowy przy każdym naciśnięciu klawisza.</translation>
    </message>
    <message>
        <source>Brightness of the display and key lamp: MIN, 1 to 14, MAX (16 levels).</source>
        <translation>Jasność wyświetlacza i podświetlenia klawiszy: MIN, 1 do 14, MAX (16 poziomów).</translation>
    </message>
    <message>
        <source>How long the backlight stays on after the last key press, in seconds: 3, 5 or 7; OFF keeps it off.</source>
        <translation>Jak długo podświetlenie świeci po ostatnim naciśnięciu klawisza, w sekundach: 3, 5 lub 7; OFF pozostawia je wyłączone.</translation>
    </message>
    <message>
        <source>Time-out timer: the longest transmission, 30 to 450 seconds in steps of 30; the radio stops transmitting then. OFF: no limit.</source>
        <translation>Ogranicznik czasu nadawania: najdłuższe nadawanie, od 30 do 450 sekund co 30; potem radiotelefon przestaje nadawać. OFF: bez limitu.</translation>
    </message>
    <message>
        <source>After a time-out, how long the radio refuses to transmit again: 1 to 15 seconds. OFF: at once.</source>
        <translation>Jak długo po przekroczeniu czasu radiotelefon odmawia ponownego nadawania: 1 do 15 sekund. OFF: od razu.</translation>
    </message>
    <message>
        <source>Switches the radio off after this long without use: 10 to 60 minutes. OFF: never.</source>
        <translation>Wyłącza radiotelefon po takim czasie bez użycia: 10 do 60 minut. OFF: nigdy.</translation>
    </message>
    <message>
        <source>What the display shows when the radio is switched on: nothing (OFF), the model name, or the text of Message.</source>
        <translation>Co wyświetlacz pokazuje po włączeniu radiotelefonu: nic (OFF), nazwę modelu lub tekst z pola Komunikat.</translation>
    </message>
    <message>
        <source>The power-on text, up to 7 characters: A–Z, 0–9, space and * # + - / = &lt; &gt; \. Lower-case letters become capitals; other characters are dropped. Used when Power On Msg is Message.</source>
        <translation>Tekst powitalny, do 7 znaków: A–Z, 0–9, spacja oraz * # + - / = &lt; &gt; \. Małe litery stają się wielkimi; inne znaki są usuwane. Używany, gdy Komunikat powitalny ma wartość Komunikat.</translation>
    </message>
    <message>
        <source>ON(RSSI): the squelch opens by signal strength (the S Meter Squlch level in Startup) instead of by noise.</source>
        <translation>ON(RSSI): blokada szumów otwiera się wg siły sygnału (poziom Blokada szumów wg S-metra w Uruchamianiu), a nie wg szumu.</translation>
    </message>
    <message>
        <source>ON shifts the radio&apos;s internal clock a little, to move a whistle (a beat) that it causes off the channel.</source>
        <translation>ON nieco przesuwa wewnętrzny zegar radiotelefonu, by odsunąć z kanału gwizd (dudnienie), który on sam wytwarza.</translation>
    </message>
    <message>
        <source>How long the squelch stays open after a signal ends, in milliseconds: 100 to 900. OFF: it closes at once.</source>
        <translation>Jak długo blokada szumów pozostaje otwarta po końcu sygnału, w milisekundach: 100 do 900. OFF: zamyka się od razu.</translation>
    </message>
    <message>
        <source>ON lets the radio&apos;s tuning knob change the frequency or channel; OFF locks it.</source>
        <translation>ON: pokrętło strojenia radiotelefonu zmienia częstotliwość lub kanał; OFF je blokuje.</translation>
    </message>
</context>
<context>
    <name>CMemoryCh</name>
    <message>
        <source>Memory CH</source>
        <translation>Kanał pamięci</translation>
    </message>
    <message>
        <source>Invalid CH</source>
        <translation>Nieprawidłowy kanał</translation>
    </message>
    <message>
        <source>CH Data</source>
        <translation>Dane CH</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>CH Name</source>
        <translation>Nazwa CH</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moc</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Offset Shift</source>
        <translation>Kierunek przesunięcia</translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Squelch Type</source>
        <translation>Typ blokady szumów</translation>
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
        <translation>Blokada nadawania na zajętym kanale</translation>
    </message>
    <message>
        <source>Tone Call</source>
        <translation>Wywołanie tonem</translation>
    </message>
    <message>
        <source>WIDE/NARROW</source>
        <translation>Szeroki/Wąski</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Dwuton</translation>
    </message>
    <message>
        <source>Bank Select</source>
        <translation>Wybór banku</translation>
    </message>
    <message>
        <source>Rx System</source>
        <translation>System odbioru</translation>
    </message>
    <message>
        <source>Tx Type</source>
        <translation>Typ nadawania</translation>
    </message>
    <message>
        <source>Skip CH</source>
        <translation>Pomijanie w skanowaniu</translation>
    </message>
    <message>
        <source>Reverse ON/OFF</source>
        <translation>Rewers ON/OFF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 Data</source>
        <translation>Dane %1</translation>
    </message>
    <message>
        <source>CH%1 Data</source>
        <translation>Dane CH%1</translation>
    </message>
    <message>
        <source>Ticked, the channel is not in use: the radio does not offer it, and its other fields are not edited.</source>
        <translation>Zaznaczone: kanał nie jest używany; radiotelefon go nie oferuje, a pozostałych pól się nie edytuje.</translation>
    </message>
    <message>
        <source>The receive frequency in MHz, 136.000 to 173.995, on the grid of CH Step.</source>
        <translation>Częstotliwość odbioru w MHz, 136,000 do 173,995, w siatce kroku.</translation>
    </message>
    <message>
        <source>The name the radio shows, up to 7 characters: A–Z, 0–9, space and * # + - / = &lt; &gt; \. Lower-case letters become capitals; other characters are dropped.</source>
        <translation>Nazwa, którą pokazuje radiotelefon, do 7 znaków: A–Z, 0–9, spacja oraz * # + - / = &lt; &gt; \. Małe litery stają się wielkimi; inne znaki są usuwane.</translation>
    </message>
    <message>
        <source>Transmit power: HI or LO.</source>
        <translation>Moc nadawania: HI lub LO.</translation>
    </message>
    <message>
        <source>The repeater offset in MHz, 0 to 99.995: the transmit frequency lies this far from the receive frequency, in the direction of Offset Shift.</source>
        <translation>Przesunięcie przemiennika w MHz, 0 do 99,995: częstotliwość nadawania leży o tyle od częstotliwości odbioru, w kierunku przesunięcia.</translation>
    </message>
    <message>
        <source>The direction of the offset: Non transmits on the receive frequency, - below it, + above it.</source>
        <translation>Kierunek przesunięcia: Non nadaje na częstotliwości odbioru, - poniżej niej, + powyżej.</translation>
    </message>
    <message>
        <source>The channel&apos;s tuning step, 5 to 50 kHz: frequency and offset are moved onto its grid.</source>
        <translation>Krok kanału, 5 do 50 kHz: częstotliwość i przesunięcie są przenoszone na jego siatkę.</translation>
    </message>
    <message>
        <source>What opens the squelch and what is sent: Off (any signal), TONE (sends the Tone), TSQ (sends and waits for the TSQ tone), DCS (sends and waits for the DCS code).</source>
        <translation>Co otwiera blokadę szumów i co jest nadawane: Off (każdy sygnał), TONE (nadaje ton), TSQ (nadaje ton TSQ i na niego czeka), DCS (nadaje kod DCS i na niego czeka).</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) sent on transmit with Squelch Type TONE, as many repeaters require.</source>
        <translation>Podton CTCSS w Hz (67,0 do 250,3) nadawany przy typie blokady TONE, jak wymaga wiele przemienników.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) sent and listened for with Squelch Type TSQ: only signals that carry it are heard.</source>
        <translation>Podton CTCSS w Hz (67,0 do 250,3) nadawany i oczekiwany przy typie blokady TSQ: słychać tylko sygnały, które go niosą.</translation>
    </message>
    <message>
        <source>The DCS code (023 to 754) sent and listened for with Squelch Type DCS: only signals that carry it are heard.</source>
        <translation>Kod DCS (023 do 754) nadawany i oczekiwany przy typie blokady DCS: słychać tylko sygnały, które go niosą.</translation>
    </message>
    <message>
        <source>Busy channel lock-out: ON keeps the radio from transmitting while the channel is busy.</source>
        <translation>Blokada nadawania na zajętym kanale: ON nie pozwala radiotelefonowi nadawać, dopóki kanał jest zajęty.</translation>
    </message>
    <message>
        <source>The tone burst in Hz that the radio&apos;s tone-call key sends, to open a repeater: 1750, 2100, 1000 or 1450 Hz.</source>
        <translation>Ton wywołania w Hz, który klawisz wywołania radiotelefonu nadaje, by otworzyć przemiennik: 1750, 2100, 1000 lub 1450 Hz.</translation>
    </message>
    <message>
        <source>Channel bandwidth: WIDE for 25 kHz channels, NARROW for 12.5 kHz channels.</source>
        <translation>Szerokość kanału: WIDE dla kanałów 25 kHz, NARROW dla kanałów 12,5 kHz.</translation>
    </message>
    <message>
        <source>Ticked, the channel uses two-tone signalling with the bank of Bank Select. The banks are set on the 2Tone page.</source>
        <translation>Zaznaczone: kanał używa sygnalizacji dwutonowej z bankiem z pola Wybór banku. Banki ustawia się na stronie Dwuton.</translation>
    </message>
    <message>
        <source>The two-tone bank the channel uses, 1 to 16; only banks of type GET99 or MQC are listed.</source>
        <translation>Bank dwutonu kanału, 1 do 16; na liście są tylko banki typu GET99 lub MQC.</translation>
    </message>
    <message>
        <source>How the radio recognises a two-tone call meant for it: OR (either of its codes) or AND (both).</source>
        <translation>Jak radiotelefon rozpoznaje skierowane do niego wywołanie dwutonowe: LUB (jeden z jego kodów) albo I (oba).</translation>
    </message>
    <message>
        <source>Which two-tone call the channel sends: Individual, Group or Super Group.</source>
        <translation>Które wywołanie dwutonowe nadaje kanał: Indywidualny, Grupowy lub Supergrupowy.</translation>
    </message>
    <message>
        <source>Ticked, scanning passes over this channel.</source>
        <translation>Zaznaczone: skanowanie pomija ten kanał.</translation>
    </message>
    <message>
        <source>Ticked, receive and transmit frequencies are swapped: the radio listens on the repeater&apos;s input.</source>
        <translation>Zaznaczone: częstotliwości odbioru i nadawania są zamienione; radiotelefon słucha wejścia przemiennika.</translation>
    </message>
    <message>
        <source>Go to the previous channel without storing this one?</source>
        <translation>Przejść do poprzedniego kanału bez zapisywania tego?</translation>
    </message>
    <message>
        <source>Go to the next channel without storing this one?</source>
        <translation>Przejść do następnego kanału bez zapisywania tego?</translation>
    </message>
</context>
<context>
    <name>CMyListCtrl</name>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Co&amp;lumns</source>
        <translation>Ko&amp;lumny</translation>
    </message>
</context>
<context>
    <name>CScan</name>
    <message>
        <source>Scan Setup</source>
        <translation>Ustawienia skanowania</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>Typ skanowania</translation>
    </message>
    <message>
        <source>Scan Stop Time (Timer)</source>
        <translation>Czas zatrzymania skanowania (czasowy)</translation>
    </message>
    <message>
        <source>Scan Stop Time (Busy)</source>
        <translation>Czas zatrzymania skanowania (zajętość)</translation>
    </message>
    <message>
        <source>CTC Scan Speed</source>
        <translation>Szybkość skanowania CTC</translation>
    </message>
    <message>
        <source>DCS Scan Speed</source>
        <translation>Szybkość skanowania DCS</translation>
    </message>
    <message>
        <source>Priority Scan</source>
        <translation>Skanowanie priorytetowe</translation>
    </message>
    <message>
        <source>Save Scan Type</source>
        <translation>Zapamiętaj typ skanowania</translation>
    </message>
    <message>
        <source>Group Scan Step</source>
        <translation>Krok skanowania grupowego</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Czasowy</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zajętość</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>How a scan that stopped on a busy channel goes on: Timer (after Scan Stop Time (Timer)) or Busy (when the signal ends, after Scan Stop Time (Busy)).</source>
        <translation>Jak skanowanie zatrzymane na zajętym kanale idzie dalej: Czasowy (po Czasie zatrzymania skanowania (czasowy)) lub Zajętość (gdy sygnał się skończy, po Czasie zatrzymania skanowania (zajętość)).</translation>
    </message>
    <message>
        <source>With Scan Type Timer: how long the scan stays on a busy channel, 3 to 10 seconds.</source>
        <translation>Przy typie Czasowy: jak długo skanowanie zostaje na zajętym kanale, 3 do 10 sekund.</translation>
    </message>
    <message>
        <source>With Scan Type Busy: how long the scan waits after the signal ends, 1 to 10 seconds. OFF: it goes on at once.</source>
        <translation>Przy typie Zajętość: jak długo skanowanie czeka po końcu sygnału, 1 do 10 sekund. OFF: idzie dalej od razu.</translation>
    </message>
    <message>
        <source>How fast the radio searches for the CTCSS tone of a received signal: Fast or Slow.</source>
        <translation>Jak szybko radiotelefon szuka podtonu CTCSS odbieranego sygnału: Szybko lub Wolno.</translation>
    </message>
    <message>
        <source>How fast the radio searches for the DCS code of a received signal: Fast or Slow.</source>
        <translation>Jak szybko radiotelefon szuka kodu DCS odbieranego sygnału: Szybko lub Wolno.</translation>
    </message>
    <message>
        <source>ON: while scanning, the radio looks at the priority channel PR at regular intervals.</source>
        <translation>ON: podczas skanowania radiotelefon regularnie sprawdza kanał priorytetowy PR.</translation>
    </message>
    <message>
        <source>Which memory channels the scan visits: SKIP passes over the channels marked Skip CH, ALL visits every channel in use.</source>
        <translation>Które kanały pamięci odwiedza skanowanie: SKIP pomija kanały oznaczone Pomijanie w skanowaniu, ALL odwiedza każdy używany kanał.</translation>
    </message>
    <message>
        <source>How many memory channels make up one scan group: 10, 20, 30, 40 or 50 channels.</source>
        <translation>Ile kanałów pamięci tworzy jedną grupę skanowania: 10, 20, 30, 40 lub 50 kanałów.</translation>
    </message>
</context>
<context>
    <name>CStartup</name>
    <message>
        <source>Startup</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source>Startup Mode</source>
        <translation>Tryb uruchamiania</translation>
    </message>
    <message>
        <source>Mode Lock (VFO/Memory or CH Disp)</source>
        <translation>Blokada trybu (VFO/pamięć lub wyświetlanie CH)</translation>
    </message>
    <message>
        <source>Call CH</source>
        <translation>Kanał CALL</translation>
    </message>
    <message>
        <source>CH of the Memory/CH Disp Mode</source>
        <translation>CH w trybie pamięci/wyświetlania CH</translation>
    </message>
    <message>
        <source>Key Lock</source>
        <translation>Blokada klawiszy</translation>
    </message>
    <message>
        <source>Squlch</source>
        <translation>Blokada szumów</translation>
    </message>
    <message>
        <source>S Meter Squlch</source>
        <translation>Blokada szumów wg S-metra</translation>
    </message>
    <message>
        <source>All Reset</source>
        <translation>Pełny reset</translation>
    </message>
    <message>
        <source>System Reset</source>
        <translation>Reset systemu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>CH Disply</source>
        <translation>Wyświetlanie CH</translation>
    </message>
    <message>
        <source>What the radio shows when it is switched on: VFO (free tuning), Memory (the memory channels) or CH Disply (channel numbers only).</source>
        <translation>Co radiotelefon pokazuje po włączeniu: VFO (swobodne strojenie), Pamięć (kanały pamięci) lub Wyświetlanie CH (tylko numery kanałów).</translation>
    </message>
    <message>
        <source>Ticked, the start-up mode is locked: on the radio, the user cannot change between VFO and Memory or CH Disply.</source>
        <translation>Zaznaczone: tryb uruchamiania jest zablokowany i na radiotelefonie nie można przełączać między VFO a Pamięcią lub Wyświetlaniem CH.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s CALL key calls up the CALL channel.</source>
        <translation>Zaznaczone: klawisz CALL radiotelefonu przywołuje kanał CALL.</translation>
    </message>
    <message>
        <source>The channel the radio starts on in Memory or CH Disply mode: CALL, P1, P2, PR or a memory channel in use (0–499).</source>
        <translation>Kanał, na którym radiotelefon startuje w trybie Pamięć lub Wyświetlanie CH: CALL, P1, P2, PR lub używany kanał pamięci (0–499).</translation>
    </message>
    <message>
        <source>ON locks the radio&apos;s keys, so that a key pressed by accident changes nothing.</source>
        <translation>ON blokuje klawisze radiotelefonu, aby przypadkowe naciśnięcie niczego nie zmieniło.</translation>
    </message>
    <message>
        <source>Squelch level, 0 (always open) to 15 (tightest): the loudspeaker stays silent until a signal is stronger than this.</source>
        <translation>Poziom blokady szumów, od 0 (zawsze otwarta) do 15 (najostrzejsza): głośnik milczy, dopóki sygnał nie jest silniejszy.</translation>
    </message>
    <message>
        <source>The signal strength on the S meter, 1 to 5, that opens the squelch when S Meter Squelch is ON(RSSI) in Function Setup.</source>
        <translation>Siła sygnału na S-metrze, od 1 do 5, która otwiera blokadę szumów, gdy Blokada szumów wg S-metra w Ustawieniach funkcji ma wartość ON(RSSI).</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s All Reset is allowed: it erases every memory channel (CH0–CH499, CALL, P1, P2, PR) and returns every setting to its factory value.</source>
        <translation>Zaznaczone: Pełny reset radiotelefonu jest dozwolony: kasuje wszystkie kanały pamięci (CH0–CH499, CALL, P1, P2, PR) i przywraca każde ustawienie do wartości fabrycznej.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s System Reset is allowed: it returns the settings to their factory values and keeps the memory channels.</source>
        <translation>Zaznaczone: Reset systemu radiotelefonu jest dozwolony: przywraca ustawienia do wartości fabrycznych i zachowuje kanały pamięci.</translation>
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
        <translation>Bank dwutonu</translation>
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
        <translation>Typ (%1)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1: the bank&apos;s two-tone signalling. GET99 sends four tones (A to D) out of 32 between 517.5 and 967.5 Hz; MQC sends three (A to C) out of 80 between 288.5 and 2468.2 Hz; NON: the bank is not used.</source>
        <translation>%1: sygnalizacja dwutonowa banku. GET99 nadaje cztery tony (A do D) spośród 32 między 517,5 a 967,5 Hz; MQC nadaje trzy (A do C) spośród 80 między 288,5 a 2468,2 Hz; NON: bank nie jest używany.</translation>
    </message>
    <message>
        <source>%1, %2: one tone of the bank&apos;s call, in Hz. The tones of a bank differ from each other.</source>
        <translation>%1, %2: jeden ton wywołania banku, w Hz. Tony jednego banku różnią się od siebie.</translation>
    </message>
</context>
<context>
    <name>CUpdate</name>
    <message>
        <source>FILE : Non</source>
        <translation>PLIK : brak</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Odczytaj plik</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Postęp aktualizacji</translation>
    </message>
    <message>
        <source>FILE : %1</source>
        <translation>PLIK : %1</translation>
    </message>
    <message>
        <source>hex Files(*.hex)</source>
        <translation>Pliki hex(*.hex)</translation>
    </message>
    <message>
        <source>File read error.</source>
        <translation>Błąd odczytu pliku.</translation>
    </message>
    <message>
        <source>Please select file.</source>
        <translation>Wybierz plik.</translation>
    </message>
    <message>
        <source>The radio now holds a partly written firmware. Loading the firmware again restores it.</source>
        <translation>Radiotelefon zawiera teraz częściowo zapisane oprogramowanie układowe. Ponowne wczytanie oprogramowania układowego je przywraca.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>Data bytes</source>
        <translation>Bajty danych</translation>
    </message>
    <message>
        <source>Address range</source>
        <translation>Zakres adresów</translation>
    </message>
    <message>
        <source>Blocks sent</source>
        <translation>Wysłane bloki</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n blocks)</source>
        <translation>
            <numerusform>%1 (%n blok)</numerusform>
            <numerusform>%1 (%n bloki)</numerusform>
            <numerusform>%1 (%n bloków)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Flash %1 into the radio?

CRC-32 %2, %n data bytes.</source>
        <translation>
            <numerusform>Wgrać %1 do radiotelefonu?

CRC-32 %2, %n bajt danych.</numerusform>
            <numerusform>Wgrać %1 do radiotelefonu?

CRC-32 %2, %n bajty danych.</numerusform>
            <numerusform>Wgrać %1 do radiotelefonu?

CRC-32 %2, %n bajtów danych.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CVfo</name>
    <message>
        <source>VFO Setup</source>
        <translation>Ustawienia VFO</translation>
    </message>
    <message>
        <source>VFO Freq. Upper</source>
        <translation>Górna częst. VFO</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>VFO Freq. Lower</source>
        <translation>Dolna częst. VFO</translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Tone Default</source>
        <translation>Domyślny ton</translation>
    </message>
    <message>
        <source>CTCSS Default</source>
        <translation>Domyślny CTCSS</translation>
    </message>
    <message>
        <source>DCS Default</source>
        <translation>Domyślny DCS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The highest frequency the VFO tunes to, in whole MHz: 137 to 174, and above the lower limit.</source>
        <translation>Najwyższa częstotliwość, na którą stroi VFO, w pełnych MHz: 137 do 174 i powyżej dolnej granicy.</translation>
    </message>
    <message>
        <source>The lowest frequency the VFO tunes to, in whole MHz: 136 to 173, and below the upper limit.</source>
        <translation>Najniższa częstotliwość, na którą stroi VFO, w pełnych MHz: 136 do 173 i poniżej górnej granicy.</translation>
    </message>
    <message>
        <source>The VFO&apos;s tuning step: 5 to 50 kHz.</source>
        <translation>Krok strojenia VFO: 5 do 50 kHz.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) that the VFO sends on transmit (TONE). OFF: none. While set, the VFO row shows Def.</source>
        <translation>Podton CTCSS w Hz (67,0 do 250,3), który VFO nadaje (TONE). OFF: brak. Dopóki jest ustawiony, wiersz VFO pokazuje Def.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) that the VFO&apos;s tone squelch (TSQ) sends and listens for. OFF: none.</source>
        <translation>Podton CTCSS w Hz (67,0 do 250,3), który podton CTCSS (TSQ) VFO nadaje i oczekuje. OFF: brak.</translation>
    </message>
    <message>
        <source>The DCS code (023 to 754) that the VFO sends and listens for. OFF: none.</source>
        <translation>Kod DCS (023 do 754), który VFO nadaje i oczekuje. OFF: brak.</translation>
    </message>
    <message>
        <source>VFO Setup stored VFO Freq. Upper %1 MHz and VFO Freq. Lower %2 MHz, not %3 and %4</source>
        <translation>Ustawienia VFO: zapisano górną częst. VFO %1 MHz i dolną częst. VFO %2 MHz, a nie %3 i %4</translation>
    </message>
</context>
<context>
    <name>CZenorDlg</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Zapisz j&amp;ako</translation>
    </message>
    <message>
        <source>Co&amp;mpare With…</source>
        <translation>Po&amp;równaj z…</translation>
    </message>
    <message>
        <source>&amp;Import CSV…</source>
        <translation>&amp;Importuj CSV…</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Eksportuj CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drukuj…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Eksportuj PD&amp;F…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>Set &amp;COM</source>
        <translation>Ustaw port &amp;COM</translation>
    </message>
    <message>
        <source>&amp;Startup…</source>
        <translation>&amp;Uruchamianie…</translation>
    </message>
    <message>
        <source>&amp;Function Setup…</source>
        <translation>Ustawienia &amp;funkcji…</translation>
    </message>
    <message>
        <source>&amp;VFO Setup…</source>
        <translation>Ustawienia &amp;VFO…</translation>
    </message>
    <message>
        <source>Sca&amp;n Setup…</source>
        <translation>Ustawienia &amp;skanowania…</translation>
    </message>
    <message>
        <source>&amp;DTMF…</source>
        <translation>&amp;DTMF…</translation>
    </message>
    <message>
        <source>&amp;2Tone…</source>
        <translation>D&amp;wuton…</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>P&amp;rogramowanie</translation>
    </message>
    <message>
        <source>&amp;Read From Radio</source>
        <translation>&amp;Odczytaj z radia</translation>
    </message>
    <message>
        <source>&amp;Write To Radio</source>
        <translation>&amp;Zapisz do radia</translation>
    </message>
    <message>
        <source>Read &amp;Before Write</source>
        <translation>Odczytaj &amp;przed zapisem</translation>
    </message>
    <message>
        <source>Bac&amp;kups…</source>
        <translation>&amp;Kopie zapasowe…</translation>
    </message>
    <message>
        <source>&amp;FW Update</source>
        <translation>Aktualizacja &amp;firmware</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Podręcznik użytkownika</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Skróty klawiaturowe</translation>
    </message>
    <message>
        <source>&amp;About TQ-7440</source>
        <translation>&amp;O programie TQ-7440</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>%1: no device</source>
        <translation>%1: brak urządzenia</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>1 channel in use</source>
        <translation>Kanały w użyciu: 1</translation>
    </message>
    <message>
        <source>%1 channels in use</source>
        <translation>Kanały w użyciu: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>Refill From Radio</source>
        <translation>Wczytaj ponownie z radia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Edytuj </translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importuj CSV</translation>
    </message>
    <message>
        <source>Save Transfer &amp;Log…</source>
        <translation>Zapisz &amp;dziennik transmisji…</translation>
    </message>
    <message>
        <source>&amp;Report a Problem…</source>
        <translation>&amp;Zgłoś problem…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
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
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation>Odb. MHz</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Nad. MHz</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Squelch</source>
        <translation>Blokada szumów</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moc</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Szerokość pasma</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>TQ-7440 channels</source>
        <translation>Kanały TQ-7440</translation>
    </message>
    <message>
        <source>No channel is in use.</source>
        <translation>Żaden kanał nie jest w użyciu.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>TQ-7440 settings</source>
        <translation>Ustawienia TQ-7440</translation>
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
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moc</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>SQ Type</source>
        <translation>Typ blokady szumów</translation>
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
        <translation>Wywołanie tonem</translation>
    </message>
    <message>
        <source>WIDE/NARROW</source>
        <translation>Szeroki/Wąski</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Dwuton</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Kierunek przesunięcia</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Nad. MHz</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
</context>
<context>
    <name>DifferenceTableModel</name>
    <message>
        <source>Element</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz wszystk&amp;o</translation>
    </message>
    <message>
        <source>&amp;Edit Selected Channels…</source>
        <translation>&amp;Edytuj zaznaczone kanały…</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>Przenieś w &amp;górę</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>Przenieś w &amp;dół</translation>
    </message>
    <message>
        <source>&amp;Insert Empty Channel</source>
        <translation>Wstaw pusty k&amp;anał</translation>
    </message>
    <message>
        <source>Delete And S&amp;hift Up</source>
        <translation>Usuń i przesuń w gó&amp;rę</translation>
    </message>
    <message>
        <source>Sort Selected By Fre&amp;quency</source>
        <translation>Sortuj zaznaczone według częstot&amp;liwości</translation>
    </message>
    <message>
        <source>Sort Selected By &amp;Name</source>
        <translation>Sortuj zaznaczone według &amp;nazwy</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Znajdź</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt</source>
        <translation>Znajdź następn&amp;y</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Znajdź poprzedn&amp;i</translation>
    </message>
    <message>
        <source>Paste </source>
        <translation>Wklej </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Usuń </translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Edytuj </translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przenieś w dół</translation>
    </message>
    <message>
        <source>CH499 is in use and will be lost.
Insert an empty channel?</source>
        <translation>CH499 jest w użyciu i zostanie utracony.
Wstawić pusty kanał?</translation>
    </message>
    <message>
        <source>Insert Empty Channel</source>
        <translation>Wstaw pusty kanał</translation>
    </message>
    <message>
        <source>Delete And Shift Up</source>
        <translation>Usuń i przesuń w górę</translation>
    </message>
    <message>
        <source>Sort By Frequency</source>
        <translation>Sortuj według częstotliwości</translation>
    </message>
    <message>
        <source>Sort By Name</source>
        <translation>Sortuj według nazwy</translation>
    </message>
    <message>
        <source>%1 aligned to %2 (step %3 kHz)</source>
        <translation>%1 wyrównano do %2 (krok %3 kHz)</translation>
    </message>
    <message>
        <source>Edit %1 %2</source>
        <translation>Edytuj %1 %2</translation>
    </message>
    <message>
        <source>Step %1 kHz, the finest whose grid holds %2</source>
        <translation>Krok %1 kHz, najdrobniejszy, którego siatka obejmuje %2</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>%1 is the data file being edited</source>
        <translation>%1 to edytowany plik danych</translation>
    </message>
    <message>
        <source>Exported 1 channel to %1</source>
        <translation>Wyeksportowano 1 kanał do %1</translation>
    </message>
    <message>
        <source>Exported %1 channels to %2</source>
        <translation>Wyeksportowano kanały (%1) do %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>CSV Files(*.csv)</source>
        <translation>Pliki CSV(*.csv)</translation>
    </message>
    <message>
        <source>CSV Export Error</source>
        <translation>Błąd eksportu CSV</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importuj CSV</translation>
    </message>
    <message>
        <source>CSV Import Error</source>
        <translation>Błąd importu CSV</translation>
    </message>
    <message>
        <source>Empty the channels that the file does not name?

Yes: the file&apos;s rows become the whole channel plan.
No: the other channels keep their contents.</source>
        <translation>Opróżnić kanały, których plik nie wymienia?

Tak: wiersze pliku stają się całym planem kanałów.
Nie: pozostałe kanały zachowują swoją zawartość.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Błąd drukowania</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Eksportuj PDF</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf)</source>
        <translation>Pliki PDF(*.pdf)</translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation>Błąd eksportu PDF</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Do you want to save?</source>
        <translation>Czy chcesz zapisać?</translation>
    </message>
    <message>
        <source>Save changes to %1</source>
        <translation>Zapisać zmiany w %1</translation>
    </message>
    <message>
        <source>Dat Files(*.dat)</source>
        <translation>Pliki dat(*.dat)</translation>
    </message>
    <message>
        <source>File Save As Error</source>
        <translation>Błąd zapisywania jako</translation>
    </message>
    <message>
        <source>DAT Files(*.dat)</source>
        <translation>Pliki DAT(*.dat)</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Błąd zapisywania pliku</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened or last saved (by another program, or another TQ-7440). Overwrite it?</source>
        <translation>Plik %1 zmienił się na dysku od otwarcia lub ostatniego zapisu (przez inny program lub inny TQ-7440). Zastąpić go?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Za&amp;stąp</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Zapisz j&amp;ako…</translation>
    </message>
    <message>
        <source>File Open Error</source>
        <translation>Błąd otwierania pliku</translation>
    </message>
    <message>
        <source>%1 is not in the form TQ-7440 writes (line %2): its values may differ from what was meant.</source>
        <translation>Plik %1 nie ma postaci, w jakiej zapisuje TQ-7440 (wiersz %2): jego wartości mogą różnić się od zamierzonych.</translation>
    </message>
    <message>
        <source>%1 is no longer there; it has been taken off the recent files.</source>
        <translation>%1 już nie istnieje; usunięto go z ostatnich plików.</translation>
    </message>
</context>
<context>
    <name>FileStatus</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>nie można otworzyć: %1</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>jest folderem</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>nie można zapisać: %1</translation>
    </message>
    <message>
        <source>is larger than 4 MiB</source>
        <translation>jest większy niż 4 MiB</translation>
    </message>
    <message>
        <source>not a data file: 1 line</source>
        <translation>nie jest plikiem danych: 1 wiersz</translation>
    </message>
    <message>
        <source>not a data file: %1 lines</source>
        <translation>nie jest plikiem danych: wierszy: %1</translation>
    </message>
    <message>
        <source>line %1 has 1 value</source>
        <translation>wiersz %1 ma 1 wartość</translation>
    </message>
    <message>
        <source>line %1 has %2 values</source>
        <translation>wiersz %1 ma wartości: %2</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>nie jest plikiem</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Znajdź:</translation>
    </message>
    <message>
        <source>Name or frequency</source>
        <translation>Nazwa lub częstotliwość</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Zamknij (Esc)</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Brak trafień</translation>
    </message>
</context>
<context>
    <name>FirmwareFault</name>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>the line does not start with &apos;:&apos;</source>
        <translation>wiersz nie zaczyna się od &apos;:&apos;</translation>
    </message>
    <message>
        <source>a character that is not a hexadecimal digit</source>
        <translation>znak, który nie jest cyfrą szesnastkową</translation>
    </message>
    <message>
        <source>the line is longer than 255 characters</source>
        <translation>wiersz jest dłuższy niż 255 znaków</translation>
    </message>
    <message>
        <source>the line&apos;s length does not match its byte count</source>
        <translation>długość wiersza nie zgadza się z liczbą bajtów</translation>
    </message>
    <message>
        <source>the checksum does not match</source>
        <translation>suma kontrolna się nie zgadza</translation>
    </message>
    <message>
        <source>a record type other than 00 to 05</source>
        <translation>typ rekordu inny niż 00 do 05</translation>
    </message>
    <message>
        <source>an address record that does not hold two bytes</source>
        <translation>rekord adresu, który nie zawiera dwóch bajtów</translation>
    </message>
    <message>
        <source>the first data record is not at the file&apos;s base address</source>
        <translation>pierwszy rekord danych nie leży pod adresem bazowym pliku</translation>
    </message>
    <message>
        <source>a gap after the previous data record</source>
        <translation>luka po poprzednim rekordzie danych</translation>
    </message>
    <message>
        <source>the data record overlaps or comes before the previous one</source>
        <translation>rekord danych nakłada się na poprzedni lub leży przed nim</translation>
    </message>
    <message>
        <source>the data reach past block 3039 (194,560 bytes)</source>
        <translation>dane wykraczają poza blok 3039 (194 560 bajtów)</translation>
    </message>
    <message>
        <source>a record after the end-of-file record</source>
        <translation>rekord po rekordzie końca pliku</translation>
    </message>
    <message>
        <source>no data byte differs from 0xFF</source>
        <translation>żaden bajt danych nie różni się od 0xFF</translation>
    </message>
</context>
<context>
    <name>FrequencyNotes</name>
    <message>
        <source>%1 MHz is outside the band of %2 to %3 MHz; the channel keeps its frequency.</source>
        <translation>%1 MHz leży poza pasmem od %2 do %3 MHz; kanał zachowuje swoją częstotliwość.</translation>
    </message>
    <message>
        <source>Transmits on %1 MHz, outside the band of %2 to %3 MHz: the radio will not transmit on this channel.</source>
        <translation>Nadawanie na %1 MHz, poza pasmem od %2 do %3 MHz: radiotelefon nie będzie nadawał na tym kanale.</translation>
    </message>
</context>
<context>
    <name>ImportReportDlg</name>
    <message>
        <source>%1 %2 imported from %3; %4 %5 skipped, %6 %7.</source>
        <translation>Z %3 zaimportowano %2: %1; pominięto %5: %4; %7: %6.</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>kanał</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>kanały</translation>
    </message>
    <message>
        <source>row</source>
        <translation>wiersz</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>wiersze</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>ostrzeżenie</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>ostrzeżenia</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importowanie CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
</context>
<context>
    <name>ImportReportModel</name>
    <message>
        <source>skipped: %1</source>
        <translation>pominięto: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>Open a menu</source>
        <translation>Otwórz menu</translation>
    </message>
    <message>
        <source>Channel list: open the Memory CH editor</source>
        <translation>Lista kanałów: otwórz edytor kanału pamięci</translation>
    </message>
    <message>
        <source>Channel list: edit the cell in place</source>
        <translation>Lista kanałów: edytuj komórkę w miejscu</translation>
    </message>
    <message>
        <source>typing</source>
        <translation>pisanie</translation>
    </message>
    <message>
        <source>Channel list: select several rows</source>
        <translation>Lista kanałów: zaznacz kilka wierszy</translation>
    </message>
    <message>
        <source>Channel list: the context menu</source>
        <translation>Lista kanałów: menu kontekstowe</translation>
    </message>
    <message>
        <source>Cell editor: store, store and go to the next cell</source>
        <translation>Edytor komórki: zatwierdź, zatwierdź i przejdź do następnej komórki</translation>
    </message>
    <message>
        <source>Cell editor, find bar: cancel, close</source>
        <translation>Edytor komórki, pasek wyszukiwania: anuluj, zamknij</translation>
    </message>
    <message>
        <source>Find bar: previous match</source>
        <translation>Pasek wyszukiwania: poprzednie trafienie</translation>
    </message>
    <message>
        <source>Settings tree: open the page of the current node</source>
        <translation>Drzewo ustawień: otwórz stronę bieżącego elementu</translation>
    </message>
    <message>
        <source>Memory CH editor: store, then the previous or next channel</source>
        <translation>Edytor kanału pamięci: zapisz, potem poprzedni lub następny kanał</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language could not be stored.</source>
        <translation>Nie udało się zapisać języka.</translation>
    </message>
    <message>
        <source>The new language applies the next time TQ-7440 starts.</source>
        <translation>Nowy język zostanie zastosowany przy następnym uruchomieniu TQ-7440.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
</context>
<context>
    <name>LinkText</name>
    <message>
        <source>Comm Error</source>
        <translation>Błąd komunikacji</translation>
    </message>
    <message>
        <source>Comm Timeout Error</source>
        <translation>Przekroczono czas komunikacji</translation>
    </message>
    <message>
        <source>Comm Open Error</source>
        <translation>Błąd otwarcia portu</translation>
    </message>
    <message>
        <source>Comm Data Error</source>
        <translation>Błąd danych komunikacji</translation>
    </message>
    <message>
        <source>Start Command Error</source>
        <translation>Błąd polecenia startu</translation>
    </message>
    <message>
        <source>End Command Error</source>
        <translation>Błąd polecenia końca</translation>
    </message>
    <message>
        <source>Abnormality of the expansion port</source>
        <translation>Nieprawidłowe działanie portu rozszerzeń</translation>
    </message>
    <message>
        <source>Model types are different to Radio</source>
        <translation>Typ modelu różni się od radiotelefonu</translation>
    </message>
    <message>
        <source>Model Type Error</source>
        <translation>Błąd typu modelu</translation>
    </message>
    <message>
        <source>It is not 6 characters</source>
        <translation>To nie jest 6 znaków</translation>
    </message>
    <message>
        <source>EEPROM Data Writing Error</source>
        <translation>Błąd zapisu danych EEPROM</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation>Błąd odczytu pliku</translation>
    </message>
    <message>
        <source>Frequency is not appropriate
TQ-7440XE : 144MHz - 146MHz</source>
        <translation>Nieodpowiednia częstotliwość
TQ-7440XE : 144MHz - 146MHz</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Błąd danych</translation>
    </message>
    <message>
        <source>Update Software OK</source>
        <translation>Oprogramowanie zostało zaktualizowane</translation>
    </message>
    <message>
        <source>The radio already holds this memory.</source>
        <translation>Radiotelefon już zawiera tę pamięć.</translation>
    </message>
</context>
<context>
    <name>MemoryCompare</name>
    <message>
        <source>File Read Error</source>
        <translation>Błąd odczytu pliku</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Porównaj z</translation>
    </message>
    <message>
        <source>Dat Files(*.dat)</source>
        <translation>Pliki dat(*.dat)</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Porównaj z %1</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Bieżące</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Report a Problem</source>
        <translation>Zgłoś problem</translation>
    </message>
</context>
<context>
    <name>RadioCommands</name>
    <message>
        <source>Read %1 rows from %2 in %3 s</source>
        <translation>Odczytano wiersze (%1) z %2 w %3 s</translation>
    </message>
    <message>
        <source>Written to %1 and verified</source>
        <translation>Zapisano do %1 i zweryfikowano</translation>
    </message>
    <message>
        <source>The list now shows what the radio holds. Edit → Undo Refill From Radio brings back the memory that was written.</source>
        <translation>Lista pokazuje teraz zawartość radiotelefonu. Edycja → Cofnij: Wczytaj ponownie z radia przywraca zapisaną pamięć.</translation>
    </message>
    <message>
        <source>The backup of the radio&apos;s memory could not be saved.</source>
        <translation>Nie udało się zapisać kopii zapasowej pamięci radiotelefonu.</translation>
    </message>
    <message>
        <source>Read Before Write</source>
        <translation>Odczytaj przed zapisem</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radiotelefon</translation>
    </message>
    <message>
        <source>To Be Written</source>
        <translation>Do zapisania</translation>
    </message>
    <message>
        <source>Read data from radio.
Do you wish continue?</source>
        <translation>Odczytać dane z radia.
Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Write data from radio.
Do you wish continue?</source>
        <translation>Zapisać dane do radia.
Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Write Verification</source>
        <translation>Weryfikacja zapisu</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>&amp;Show Differences…</source>
        <translation>&amp;Pokaż różnice…</translation>
    </message>
    <message numerus="yes">
        <source>The radio stored %n row(s) differently from what was sent.</source>
        <translation>
            <numerusform>Radiotelefon zapisał %n wiersz inaczej, niż został wysłany.</numerusform>
            <numerusform>Radiotelefon zapisał %n wiersze inaczej, niż zostały wysłane.</numerusform>
            <numerusform>Radiotelefon zapisał %n wierszy inaczej, niż zostały wysłane.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadioPort</name>
    <message>
        <source>%1 has no device. Choose the radio&apos;s port in Set COM, or link %2 to the device.</source>
        <translation>%1 nie ma urządzenia. Wybierz port radiotelefonu w Ustaw port COM lub połącz %2 z urządzeniem.</translation>
    </message>
    <message>
        <source>The radio answered nothing within three tries.</source>
        <translation>Radiotelefon nie odpowiedział w trzech próbach.</translation>
    </message>
    <message>
        <source>The radio sent only broken frames within three tries.</source>
        <translation>Radiotelefon wysłał w trzech próbach tylko uszkodzone ramki.</translation>
    </message>
    <message>
        <source>The radio answered with other rows than the one asked for within three tries.</source>
        <translation>Radiotelefon odpowiedział w trzech próbach innymi wierszami niż żądany.</translation>
    </message>
    <message>
        <source>Check that the radio is switched on and its programming cable seated, that %1 is the port the cable uses, and that no other program holds it.</source>
        <translation>Sprawdź, czy radiotelefon jest włączony, a jego kabel programujący dobrze włożony, czy %1 to port używany przez kabel i czy żaden inny program go nie zajmuje.</translation>
    </message>
    <message>
        <source>%1: not present</source>
        <translation>%1: brak</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Ostatnie p&amp;liki</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Changes that were not saved were found from %1 (%2). Restore them?</source>
        <translation>Znaleziono niezapisane zmiany z %1 (%2). Przywrócić je?</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery copy cannot be written in %1 (%2).</source>
        <translation>Niezapisane zmiany nie są chronione przed awarią: nie można zapisać kopii odzyskiwania w %1 (%2).</translation>
    </message>
    <message>
        <source>A recovery copy that cannot be read was found: %1. Remove it?</source>
        <translation>Znaleziono nieczytelną kopię odzyskiwania: %1. Usunąć ją?</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery folder %1 is not used, it belongs to another user.</source>
        <translation>Niezapisane zmiany nie są chronione przed awarią: folder odzyskiwania %1 nie jest używany, należy do innego użytkownika.</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery folder %1 is not used, others may write to it.</source>
        <translation>Niezapisane zmiany nie są chronione przed awarią: folder odzyskiwania %1 nie jest używany, inni mogą w nim zapisywać.</translation>
    </message>
    <message>
        <source>Changes that were not saved were found from %1 (%2). The file has changed on disk since then, and the changes do not hold what it holds now. Restore them?</source>
        <translation>Znaleziono niezapisane zmiany z %1 (%2). Plik zmienił się od tego czasu na dysku, a zmiany nie zawierają tego, co zawiera on teraz. Przywrócić je?</translation>
    </message>
</context>
<context>
    <name>SettingsPages</name>
    <message>
        <source>Startup</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source>Function Setup</source>
        <translation>Ustawienia funkcji</translation>
    </message>
    <message>
        <source>VFO Setup</source>
        <translation>Ustawienia VFO</translation>
    </message>
    <message>
        <source>Scan Setup</source>
        <translation>Ustawienia skanowania</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Dwuton</translation>
    </message>
</context>
<context>
    <name>ShownDifferences</name>
    <message>
        <source>no field</source>
        <translation>brak pola</translation>
    </message>
    <message>
        <source>In-use map</source>
        <translation>Mapa użycia</translation>
    </message>
    <message>
        <source>Skip map</source>
        <translation>Mapa pomijania</translation>
    </message>
    <message>
        <source>Auto-dial memory %1</source>
        <translation>Pamięć wybierania %1</translation>
    </message>
    <message>
        <source>Power-on message</source>
        <translation>Komunikat powitalny</translation>
    </message>
    <message>
        <source>2Tone bank %1</source>
        <translation>Bank dwutonowy %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Memory no field uses</source>
        <translation>Pamięć nieużywana przez żadne pole</translation>
    </message>
</context>
<context>
    <name>TransferLog</name>
    <message>
        <source>The file holds the radio memory&apos;s bytes as they crossed the wire. Nothing is sent anywhere: attach the file to your report yourself.</source>
        <translation>Plik zawiera bajty pamięci radiotelefonu tak, jak przeszły przez łącze. Nic nie jest nigdzie wysyłane: dołącz plik do zgłoszenia samodzielnie.</translation>
    </message>
    <message>
        <source>Text Files(*.txt *.log)</source>
        <translation>Pliki tekstowe(*.txt *.log)</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Nie udało się zapisać pliku.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>No read, write or update has run since the program started.</source>
        <translation>Od uruchomienia programu nie było odczytu, zapisu ani aktualizacji.</translation>
    </message>
    <message>
        <source>Save Transfer Log</source>
        <translation>Zapisz dziennik transmisji</translation>
    </message>
</context>
<context>
    <name>UserGuideWindow</name>
    <message>
        <source>TQ-7440 User Guide</source>
        <translation>Podręcznik użytkownika TQ-7440</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>MESSAGE</source>
        <translation>KOMUNIKAT</translation>
    </message>
    <message>
        <source>ERR MESSAGE</source>
        <translation>KOMUNIKAT O BŁĘDZIE</translation>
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
        <translation>SZEROKI</translation>
    </message>
    <message>
        <source>NARROW</source>
        <translation>WĄSKI</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>LUB</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Indywidualny</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupowy</translation>
    </message>
    <message>
        <source>Super Group</source>
        <translation>Supergrupowy</translation>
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

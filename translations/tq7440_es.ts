<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>BackupListModel</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Channels In Use</source>
        <translation>Canales en uso</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lectura</translation>
    </message>
    <message>
        <source>write</source>
        <translation>escritura</translation>
    </message>
    <message>
        <source>before-write</source>
        <translation>antes de escribir</translation>
    </message>
</context>
<context>
    <name>BulkEditDialog</name>
    <message>
        <source>Edit Selected Channels</source>
        <translation>Editar canales seleccionados</translation>
    </message>
    <message>
        <source>%1 selected channels in use will change; %2 empty or unused skipped.</source>
        <translation>Cambiarán %1 canales seleccionados en uso; se omiten %2 vacíos o sin usar.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>On OK</source>
        <translation>Tras OK</translation>
    </message>
    <message>
        <source>Values the new step moves</source>
        <translation>Valores que mueve el nuevo paso</translation>
    </message>
    <message>
        <source>Leave these channels unchanged</source>
        <translation>Dejar estos canales sin cambios</translation>
    </message>
    <message numerus="yes">
        <source>The new step moves the values of %n channel(s):</source>
        <translation>
            <numerusform>El nuevo paso mueve los valores de %n canal:</numerusform>
            <numerusform>El nuevo paso mueve los valores de %n canales:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About TQ-7440</source>
        <translation>Acerca de TQ-7440</translation>
    </message>
    <message>
        <source>TQ-7440</source>
        <translation>TQ-7440</translation>
    </message>
    <message>
        <source>Version 1.03</source>
        <translation>Versión 1.03</translation>
    </message>
    <message>
        <source>The software apply for TQ-7440 model</source>
        <translation>Este software es para el modelo TQ-7440</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CBackupsDlg</name>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>&amp;Backups of the radio&apos;s memory, newest first:</source>
        <translation>&amp;Copias de seguridad de la memoria de la radio, las más recientes primero:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Mostrar carpeta</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation>Error de lectura del archivo</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
</context>
<context>
    <name>CComSet</name>
    <message>
        <source>Communication Setting</source>
        <translation>Configuración de comunicación</translation>
    </message>
    <message>
        <source>Com Port :</source>
        <translation>Puerto COM :</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>Puerto COM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CCommunication</name>
    <message>
        <source>WRITE</source>
        <translation>ESCRITURA</translation>
    </message>
    <message>
        <source>READ</source>
        <translation>LECTURA</translation>
    </message>
    <message>
        <source>Write data from PC -&gt; Radio</source>
        <translation>Escribir datos del PC -&gt; radio</translation>
    </message>
    <message>
        <source>Read data from Radio -&gt; PC</source>
        <translation>Leer datos de la radio -&gt; PC</translation>
    </message>
    <message>
        <source>The radio now holds a partly written memory. Writing again restores it.</source>
        <translation>La radio contiene ahora una memoria escrita a medias. Escribir de nuevo la restablece.</translation>
    </message>
    <message>
        <source>The radio now holds a partly written memory. Writing again, or writing the backup %1, restores it.</source>
        <translation>La radio contiene ahora una memoria escrita a medias. Escribir de nuevo, o escribir la copia de seguridad %1, la restablece.</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>%1 no se puede crear: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 no se puede escribir: %2</translation>
    </message>
    <message>
        <source>%1 is not used for backups: it belongs to another user</source>
        <translation>%1 no se usa para copias de seguridad: pertenece a otro usuario</translation>
    </message>
    <message>
        <source>%1 is not used for backups: others may write to it</source>
        <translation>%1 no se usa para copias de seguridad: otros pueden escribir en ella</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1%, %2 s left</source>
        <translation>%1 %, quedan %2 s</translation>
    </message>
</context>
<context>
    <name>CCompareDlg</name>
    <message>
        <source>1 difference</source>
        <translation>1 diferencia</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 diferencias</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Diferencias</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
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
        <translation>Velocidad de transmisión DTMF</translation>
    </message>
    <message>
        <source>DTMF Pause Time</source>
        <translation>Tiempo de pausa DTMF</translation>
    </message>
    <message>
        <source>DTMF Monitor</source>
        <translation>Monitor DTMF</translation>
    </message>
    <message>
        <source>Auto Dialer</source>
        <translation>Marcador automático</translation>
    </message>
    <message>
        <source>Select Memory</source>
        <translation>Seleccionar memoria</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>How long each DTMF digit is sent, in milliseconds: 50, 100 or 200.</source>
        <translation>Cuánto dura cada dígito DTMF transmitido, en milisegundos: 50, 100 o 200.</translation>
    </message>
    <message>
        <source>The length of a pause in a DTMF sequence, in milliseconds: 100 to 2000 in steps of 100.</source>
        <translation>La duración de una pausa en una secuencia DTMF, en milisegundos: 100 a 2000 en pasos de 100.</translation>
    </message>
    <message>
        <source>ON: the DTMF tones the radio sends are heard in its loudspeaker.</source>
        <translation>ON: los tonos DTMF que transmite la radio se oyen en su altavoz.</translation>
    </message>
    <message>
        <source>The auto-dial memory, 1 to 10, that the radio sends when auto-dial is used.</source>
        <translation>La memoria de marcación, 1 a 10, que la radio transmite en la marcación automática.</translation>
    </message>
    <message>
        <source>An auto-dial memory: up to 16 DTMF characters, 0–9, A–D, * and #; - is a pause. Lower-case a–d become capitals; other characters are dropped. Empty: not in use.</source>
        <translation>Una memoria de marcación: hasta 16 caracteres DTMF, 0–9, A–D, * y #; - es una pausa. Las minúsculas a–d pasan a mayúsculas; los demás caracteres se descartan. Vacía: sin uso.</translation>
    </message>
</context>
<context>
    <name>CFunction</name>
    <message>
        <source>Function Setup</source>
        <translation>Configuración de funciones</translation>
    </message>
    <message>
        <source>Memory Disp</source>
        <translation>Visualización de memoria</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Pitido</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Auto Backlight</source>
        <translation>Retroiluminación automática</translation>
    </message>
    <message>
        <source>TOT Timer</source>
        <translation>Temporizador de transmisión (TOT)</translation>
    </message>
    <message>
        <source>TOT Penalty</source>
        <translation>Penalización TOT</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Apagado automático</translation>
    </message>
    <message>
        <source>Power On Msg</source>
        <translation>Mensaje de encendido</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>S Meter Squelch</source>
        <translation>Silenciador S-meter</translation>
    </message>
    <message>
        <source>Beat Shift</source>
        <translation>Corrimiento de reloj</translation>
    </message>
    <message>
        <source>Squlch Hang Time</source>
        <translation>Tiempo de retención del silenciador</translation>
    </message>
    <message>
        <source>Tuning Control</source>
        <translation>Control de sintonía</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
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
        <translation>Nombre del modelo</translation>
    </message>
    <message>
        <source>ON(RSSI)</source>
        <translation>ON(RSSI)</translation>
    </message>
    <message>
        <source>What the display shows for a memory channel: its Name or its Frequency.</source>
        <translation>Lo que la pantalla muestra para un canal de memoria: su nombre o su frecuencia.</translation>
    </message>
    <message>
        <source>ON: a short beep on every key press.</source>
        <translation>ON: un pitido breve con cada pulsación de tecla.</translation>
    </message>
    <message>
        <source>Brightness of the display and key lamp: MIN, 1 to 14, MAX (16 levels).</source>
        <translation>Brillo de la pantalla y de la iluminación de las teclas: MIN, 1 a 14, MAX (16 niveles).</translation>
    </message>
    <message>
        <source>How long the backlight stays on after the last key press, in seconds: 3, 5 or 7; OFF keeps it off.</source>
        <translation>Cuánto tiempo sigue encendida la retroiluminación tras la última tecla, en segundos: 3, 5 o 7; OFF la deja apagada.</translation>
    </message>
    <message>
        <source>Time-out timer: the longest transmission, 30 to 450 seconds in steps of 30; the radio stops transmitting then. OFF: no limit.</source>
        <translation>Temporizador de transmisión: la transmisión más larga, de 30 a 450 segundos en pasos de 30; después la radio deja de transmitir. OFF: sin límite.</translation>
    </message>
    <message>
        <source>After a time-out, how long the radio refuses to transmit again: 1 to 15 seconds. OFF: at once.</source>
        <translation>Tras un corte por tiempo, cuánto tiempo la radio se niega a transmitir de nuevo: 1 a 15 segundos. OFF: enseguida.</translation>
    </message>
    <message>
        <source>Switches the radio off after this long without use: 10 to 60 minutes. OFF: never.</source>
        <translation>Apaga la radio tras este tiempo sin uso: 10 a 60 minutos. OFF: nunca.</translation>
    </message>
    <message>
        <source>What the display shows when the radio is switched on: nothing (OFF), the model name, or the text of Message.</source>
        <translation>Lo que la pantalla muestra al encender la radio: nada (OFF), el nombre del modelo o el texto de Mensaje.</translation>
    </message>
    <message>
        <source>The power-on text, up to 7 characters: A–Z, 0–9, space and * # + - / = &lt; &gt; \. Lower-case letters become capitals; other characters are dropped. Used when Power On Msg is Message.</source>
        <translation>El texto de encendido, hasta 7 caracteres: A–Z, 0–9, espacio y * # + - / = &lt; &gt; \. Las minúsculas pasan a mayúsculas; los demás caracteres se descartan. Se usa cuando Mensaje de encendido es Mensaje.</translation>
    </message>
    <message>
        <source>ON(RSSI): the squelch opens by signal strength (the S Meter Squlch level in Startup) instead of by noise.</source>
        <translation>ON(RSSI): el silenciador se abre por intensidad de señal (el nivel Silenciador S-meter de Inicio) en lugar de por ruido.</translation>
    </message>
    <message>
        <source>ON shifts the radio&apos;s internal clock a little, to move a whistle (a beat) that it causes off the channel.</source>
        <translation>ON desplaza un poco el reloj interno de la radio, para apartar del canal un silbido (un batido) que ella misma produce.</translation>
    </message>
    <message>
        <source>How long the squelch stays open after a signal ends, in milliseconds: 100 to 900. OFF: it closes at once.</source>
        <translation>Cuánto tiempo sigue abierto el silenciador cuando termina una señal, en milisegundos: 100 a 900. OFF: se cierra enseguida.</translation>
    </message>
    <message>
        <source>ON lets the radio&apos;s tuning knob change the frequency or channel; OFF locks it.</source>
        <translation>ON: el mando de sintonía de la radio cambia la frecuencia o el canal; OFF lo bloquea.</translation>
    </message>
</context>
<context>
    <name>CMemoryCh</name>
    <message>
        <source>Memory CH</source>
        <translation>Canal de memoria</translation>
    </message>
    <message>
        <source>Invalid CH</source>
        <translation>Canal no válido</translation>
    </message>
    <message>
        <source>CH Data</source>
        <translation>Datos CH</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>CH Name</source>
        <translation>Nombre CH</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Offset Shift</source>
        <translation>Sentido del desplazamiento</translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Squelch Type</source>
        <translation>Tipo de silenciador</translation>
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
        <translation>Bloqueo de canal ocupado</translation>
    </message>
    <message>
        <source>Tone Call</source>
        <translation>Tono de llamada</translation>
    </message>
    <message>
        <source>WIDE/NARROW</source>
        <translation>Ancho/Estrecho</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Dos tonos</translation>
    </message>
    <message>
        <source>Bank Select</source>
        <translation>Selección de banco</translation>
    </message>
    <message>
        <source>Rx System</source>
        <translation>Sistema de recepción</translation>
    </message>
    <message>
        <source>Tx Type</source>
        <translation>Tipo de transmisión</translation>
    </message>
    <message>
        <source>Skip CH</source>
        <translation>Omitir en el escaneo</translation>
    </message>
    <message>
        <source>Reverse ON/OFF</source>
        <translation>Inversión ON/OFF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 Data</source>
        <translation>Datos %1</translation>
    </message>
    <message>
        <source>CH%1 Data</source>
        <translation>Datos CH%1</translation>
    </message>
    <message>
        <source>Ticked, the channel is not in use: the radio does not offer it, and its other fields are not edited.</source>
        <translation>Marcado, el canal no está en uso: la radio no lo ofrece y sus demás campos no se editan.</translation>
    </message>
    <message>
        <source>The receive frequency in MHz, 136.000 to 173.995, on the grid of CH Step.</source>
        <translation>La frecuencia de recepción en MHz, 136,000 a 173,995, en la rejilla del paso.</translation>
    </message>
    <message>
        <source>The name the radio shows, up to 7 characters: A–Z, 0–9, space and * # + - / = &lt; &gt; \. Lower-case letters become capitals; other characters are dropped.</source>
        <translation>El nombre que muestra la radio, hasta 7 caracteres: A–Z, 0–9, espacio y * # + - / = &lt; &gt; \. Las minúsculas pasan a mayúsculas; los demás caracteres se descartan.</translation>
    </message>
    <message>
        <source>Transmit power: HI or LO.</source>
        <translation>Potencia de transmisión: HI o LO.</translation>
    </message>
    <message>
        <source>The repeater offset in MHz, 0 to 99.995: the transmit frequency lies this far from the receive frequency, in the direction of Offset Shift.</source>
        <translation>El desplazamiento del repetidor en MHz, 0 a 99,995: la frecuencia de transmisión queda a esta distancia de la de recepción, en el sentido del desplazamiento.</translation>
    </message>
    <message>
        <source>The direction of the offset: Non transmits on the receive frequency, - below it, + above it.</source>
        <translation>El sentido del desplazamiento: Non transmite en la frecuencia de recepción, - por debajo, + por encima.</translation>
    </message>
    <message>
        <source>The channel&apos;s tuning step, 5 to 50 kHz: frequency and offset are moved onto its grid.</source>
        <translation>El paso del canal, 5 a 50 kHz: frecuencia y desplazamiento se llevan a su rejilla.</translation>
    </message>
    <message>
        <source>What opens the squelch and what is sent: Off (any signal), TONE (sends the Tone), TSQ (sends and waits for the TSQ tone), DCS (sends and waits for the DCS code).</source>
        <translation>Qué abre el silenciador y qué se transmite: Off (cualquier señal), TONE (transmite el tono), TSQ (transmite el tono TSQ y lo espera), DCS (transmite el código DCS y lo espera).</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) sent on transmit with Squelch Type TONE, as many repeaters require.</source>
        <translation>El tono CTCSS en Hz (67,0 a 250,3) transmitido con el tipo de silenciador TONE, como exigen muchos repetidores.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) sent and listened for with Squelch Type TSQ: only signals that carry it are heard.</source>
        <translation>El tono CTCSS en Hz (67,0 a 250,3) transmitido y esperado con el tipo de silenciador TSQ: solo se oyen las señales que lo llevan.</translation>
    </message>
    <message>
        <source>The DCS code (023 to 754) sent and listened for with Squelch Type DCS: only signals that carry it are heard.</source>
        <translation>El código DCS (023 a 754) transmitido y esperado con el tipo de silenciador DCS: solo se oyen las señales que lo llevan.</translation>
    </message>
    <message>
        <source>Busy channel lock-out: ON keeps the radio from transmitting while the channel is busy.</source>
        <translation>Bloqueo de canal ocupado: ON impide que la radio transmita mientras el canal está ocupado.</translation>
    </message>
    <message>
        <source>The tone burst in Hz that the radio&apos;s tone-call key sends, to open a repeater: 1750, 2100, 1000 or 1450 Hz.</source>
        <translation>El tono de llamada en Hz que envía la tecla de llamada de la radio para abrir un repetidor: 1750, 2100, 1000 o 1450 Hz.</translation>
    </message>
    <message>
        <source>Channel bandwidth: WIDE for 25 kHz channels, NARROW for 12.5 kHz channels.</source>
        <translation>Ancho de canal: WIDE para canales de 25 kHz, NARROW para canales de 12,5 kHz.</translation>
    </message>
    <message>
        <source>Ticked, the channel uses two-tone signalling with the bank of Bank Select. The banks are set on the 2Tone page.</source>
        <translation>Marcado, el canal usa la señalización de dos tonos con el banco de Selección de banco. Los bancos se ajustan en la página Dos tonos.</translation>
    </message>
    <message>
        <source>The two-tone bank the channel uses, 1 to 16; only banks of type GET99 or MQC are listed.</source>
        <translation>El banco de dos tonos del canal, 1 a 16; solo se ofrecen los bancos de tipo GET99 o MQC.</translation>
    </message>
    <message>
        <source>How the radio recognises a two-tone call meant for it: OR (either of its codes) or AND (both).</source>
        <translation>Cómo reconoce la radio una llamada de dos tonos dirigida a ella: O (uno de sus códigos) o Y (ambos).</translation>
    </message>
    <message>
        <source>Which two-tone call the channel sends: Individual, Group or Super Group.</source>
        <translation>Qué llamada de dos tonos transmite el canal: Individual, Grupo o Supergrupo.</translation>
    </message>
    <message>
        <source>Ticked, scanning passes over this channel.</source>
        <translation>Marcado, el escaneo salta este canal.</translation>
    </message>
    <message>
        <source>Ticked, receive and transmit frequencies are swapped: the radio listens on the repeater&apos;s input.</source>
        <translation>Marcado, se intercambian las frecuencias de recepción y transmisión: la radio escucha la entrada del repetidor.</translation>
    </message>
    <message>
        <source>Go to the previous channel without storing this one?</source>
        <translation>¿Ir al canal anterior sin guardar este?</translation>
    </message>
    <message>
        <source>Go to the next channel without storing this one?</source>
        <translation>¿Ir al canal siguiente sin guardar este?</translation>
    </message>
</context>
<context>
    <name>CMyListCtrl</name>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Co&amp;lumns</source>
        <translation>Co&amp;lumnas</translation>
    </message>
</context>
<context>
    <name>CScan</name>
    <message>
        <source>Scan Setup</source>
        <translation>Configuración del escaneo</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>Tipo de escaneo</translation>
    </message>
    <message>
        <source>Scan Stop Time (Timer)</source>
        <translation>Tiempo de parada del escaneo (temporizador)</translation>
    </message>
    <message>
        <source>Scan Stop Time (Busy)</source>
        <translation>Tiempo de parada del escaneo (ocupado)</translation>
    </message>
    <message>
        <source>CTC Scan Speed</source>
        <translation>Velocidad de escaneo CTC</translation>
    </message>
    <message>
        <source>DCS Scan Speed</source>
        <translation>Velocidad de escaneo DCS</translation>
    </message>
    <message>
        <source>Priority Scan</source>
        <translation>Escaneo prioritario</translation>
    </message>
    <message>
        <source>Save Scan Type</source>
        <translation>Tipo de escaneo guardado</translation>
    </message>
    <message>
        <source>Group Scan Step</source>
        <translation>Paso del escaneo de grupo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>How a scan that stopped on a busy channel goes on: Timer (after Scan Stop Time (Timer)) or Busy (when the signal ends, after Scan Stop Time (Busy)).</source>
        <translation>Cómo sigue un escaneo detenido en un canal ocupado: Temporizador (tras el Tiempo de parada del escaneo (temporizador)) u Ocupado (al terminar la señal, tras el Tiempo de parada del escaneo (ocupado)).</translation>
    </message>
    <message>
        <source>With Scan Type Timer: how long the scan stays on a busy channel, 3 to 10 seconds.</source>
        <translation>Con el tipo Temporizador: cuánto tiempo se queda el escaneo en un canal ocupado, 3 a 10 segundos.</translation>
    </message>
    <message>
        <source>With Scan Type Busy: how long the scan waits after the signal ends, 1 to 10 seconds. OFF: it goes on at once.</source>
        <translation>Con el tipo Ocupado: cuánto espera el escaneo tras terminar la señal, 1 a 10 segundos. OFF: sigue enseguida.</translation>
    </message>
    <message>
        <source>How fast the radio searches for the CTCSS tone of a received signal: Fast or Slow.</source>
        <translation>Con qué rapidez busca la radio el tono CTCSS de una señal recibida: Rápido o Lento.</translation>
    </message>
    <message>
        <source>How fast the radio searches for the DCS code of a received signal: Fast or Slow.</source>
        <translation>Con qué rapidez busca la radio el código DCS de una señal recibida: Rápido o Lento.</translation>
    </message>
    <message>
        <source>ON: while scanning, the radio looks at the priority channel PR at regular intervals.</source>
        <translation>ON: durante el escaneo, la radio vigila a intervalos regulares el canal prioritario PR.</translation>
    </message>
    <message>
        <source>Which memory channels the scan visits: SKIP passes over the channels marked Skip CH, ALL visits every channel in use.</source>
        <translation>Qué canales de memoria visita el escaneo: SKIP salta los canales marcados Omitir en el escaneo, ALL visita cada canal en uso.</translation>
    </message>
    <message>
        <source>How many memory channels make up one scan group: 10, 20, 30, 40 or 50 channels.</source>
        <translation>Cuántos canales de memoria forman un grupo de escaneo: 10, 20, 30, 40 o 50 canales.</translation>
    </message>
</context>
<context>
    <name>CStartup</name>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Startup Mode</source>
        <translation>Modo de inicio</translation>
    </message>
    <message>
        <source>Mode Lock (VFO/Memory or CH Disp)</source>
        <translation>Bloqueo de modo (VFO/memoria o visualización CH)</translation>
    </message>
    <message>
        <source>Call CH</source>
        <translation>Canal CALL</translation>
    </message>
    <message>
        <source>CH of the Memory/CH Disp Mode</source>
        <translation>Canal del modo memoria/visualización CH</translation>
    </message>
    <message>
        <source>Key Lock</source>
        <translation>Bloqueo de teclas</translation>
    </message>
    <message>
        <source>Squlch</source>
        <translation>Silenciador</translation>
    </message>
    <message>
        <source>S Meter Squlch</source>
        <translation>Silenciador S-meter</translation>
    </message>
    <message>
        <source>All Reset</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>System Reset</source>
        <translation>Restablecer sistema</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>CH Disply</source>
        <translation>Visualización CH</translation>
    </message>
    <message>
        <source>What the radio shows when it is switched on: VFO (free tuning), Memory (the memory channels) or CH Disply (channel numbers only).</source>
        <translation>Lo que la radio muestra al encenderse: VFO (sintonía libre), Memoria (los canales de memoria) o Visualización CH (solo números de canal).</translation>
    </message>
    <message>
        <source>Ticked, the start-up mode is locked: on the radio, the user cannot change between VFO and Memory or CH Disply.</source>
        <translation>Marcado, el modo de inicio queda bloqueado: en la radio no se puede cambiar entre VFO y Memoria o Visualización CH.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s CALL key calls up the CALL channel.</source>
        <translation>Marcado, la tecla CALL de la radio llama al canal CALL.</translation>
    </message>
    <message>
        <source>The channel the radio starts on in Memory or CH Disply mode: CALL, P1, P2, PR or a memory channel in use (0–499).</source>
        <translation>El canal en que arranca la radio en modo Memoria o Visualización CH: CALL, P1, P2, PR o un canal de memoria en uso (0–499).</translation>
    </message>
    <message>
        <source>ON locks the radio&apos;s keys, so that a key pressed by accident changes nothing.</source>
        <translation>ON bloquea las teclas de la radio, para que una pulsación accidental no cambie nada.</translation>
    </message>
    <message>
        <source>Squelch level, 0 (always open) to 15 (tightest): the loudspeaker stays silent until a signal is stronger than this.</source>
        <translation>Nivel del silenciador, de 0 (siempre abierto) a 15 (el más cerrado): el altavoz calla hasta que una señal lo supera.</translation>
    </message>
    <message>
        <source>The signal strength on the S meter, 1 to 5, that opens the squelch when S Meter Squelch is ON(RSSI) in Function Setup.</source>
        <translation>La intensidad de señal en el S-meter, de 1 a 5, que abre el silenciador cuando Silenciador S-meter está en ON(RSSI) en Configuración de funciones.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s All Reset is allowed: it erases every memory channel (CH0–CH499, CALL, P1, P2, PR) and returns every setting to its factory value.</source>
        <translation>Marcado, se permite Restablecer todo en la radio: borra todos los canales de memoria (CH0–CH499, CALL, P1, P2, PR) y devuelve cada ajuste a su valor de fábrica.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s System Reset is allowed: it returns the settings to their factory values and keeps the memory channels.</source>
        <translation>Marcado, se permite Restablecer sistema en la radio: devuelve los ajustes a sus valores de fábrica y conserva los canales de memoria.</translation>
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
        <translation>Banco de dos tonos</translation>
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
        <translation>Tipo de %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1: the bank&apos;s two-tone signalling. GET99 sends four tones (A to D) out of 32 between 517.5 and 967.5 Hz; MQC sends three (A to C) out of 80 between 288.5 and 2468.2 Hz; NON: the bank is not used.</source>
        <translation>%1: la señalización de dos tonos del banco. GET99 transmite cuatro tonos (A a D) de 32 entre 517,5 y 967,5 Hz; MQC transmite tres (A a C) de 80 entre 288,5 y 2468,2 Hz; NON: el banco no se usa.</translation>
    </message>
    <message>
        <source>%1, %2: one tone of the bank&apos;s call, in Hz. The tones of a bank differ from each other.</source>
        <translation>%1, %2: un tono de la llamada del banco, en Hz. Los tonos de un banco son distintos entre sí.</translation>
    </message>
</context>
<context>
    <name>CUpdate</name>
    <message>
        <source>FILE : Non</source>
        <translation>ARCHIVO : ninguno</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Actualizar software</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Leer archivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Progreso de la actualización</translation>
    </message>
    <message>
        <source>FILE : %1</source>
        <translation>ARCHIVO : %1</translation>
    </message>
    <message>
        <source>hex Files(*.hex)</source>
        <translation>Archivos hex(*.hex)</translation>
    </message>
    <message>
        <source>File read error.</source>
        <translation>Error de lectura del archivo.</translation>
    </message>
    <message>
        <source>Please select file.</source>
        <translation>Seleccione un archivo.</translation>
    </message>
    <message>
        <source>The radio now holds a partly written firmware. Loading the firmware again restores it.</source>
        <translation>La radio contiene ahora un firmware escrito parcialmente. Cargar de nuevo el firmware lo restablece.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Data bytes</source>
        <translation>Bytes de datos</translation>
    </message>
    <message>
        <source>Address range</source>
        <translation>Rango de direcciones</translation>
    </message>
    <message>
        <source>Blocks sent</source>
        <translation>Bloques enviados</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n blocks)</source>
        <translation>
            <numerusform>%1 (%n bloque)</numerusform>
            <numerusform>%1 (%n bloques)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Flash %1 into the radio?

CRC-32 %2, %n data bytes.</source>
        <translation>
            <numerusform>¿Cargar %1 en la radio?

CRC-32 %2, %n byte de datos.</numerusform>
            <numerusform>¿Cargar %1 en la radio?

CRC-32 %2, %n bytes de datos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CVfo</name>
    <message>
        <source>VFO Setup</source>
        <translation>Configuración del VFO</translation>
    </message>
    <message>
        <source>VFO Freq. Upper</source>
        <translation>Límite superior VFO</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>VFO Freq. Lower</source>
        <translation>Límite inferior VFO</translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Tone Default</source>
        <translation>Tono predeterminado</translation>
    </message>
    <message>
        <source>CTCSS Default</source>
        <translation>CTCSS predeterminado</translation>
    </message>
    <message>
        <source>DCS Default</source>
        <translation>DCS predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The highest frequency the VFO tunes to, in whole MHz: 137 to 174, and above the lower limit.</source>
        <translation>La frecuencia más alta que sintoniza el VFO, en MHz enteros: 137 a 174, y por encima del límite inferior.</translation>
    </message>
    <message>
        <source>The lowest frequency the VFO tunes to, in whole MHz: 136 to 173, and below the upper limit.</source>
        <translation>La frecuencia más baja que sintoniza el VFO, en MHz enteros: 136 a 173, y por debajo del límite superior.</translation>
    </message>
    <message>
        <source>The VFO&apos;s tuning step: 5 to 50 kHz.</source>
        <translation>El paso de sintonía del VFO: 5 a 50 kHz.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) that the VFO sends on transmit (TONE). OFF: none. While set, the VFO row shows Def.</source>
        <translation>El tono CTCSS en Hz (67,0 a 250,3) que el VFO transmite (TONE). OFF: ninguno. Mientras está fijado, la fila del VFO muestra Def.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) that the VFO&apos;s tone squelch (TSQ) sends and listens for. OFF: none.</source>
        <translation>El tono CTCSS en Hz (67,0 a 250,3) que el subtono CTCSS (TSQ) del VFO transmite y espera. OFF: ninguno.</translation>
    </message>
    <message>
        <source>The DCS code (023 to 754) that the VFO sends and listens for. OFF: none.</source>
        <translation>El código DCS (023 a 754) que el VFO transmite y espera. OFF: ninguno.</translation>
    </message>
    <message>
        <source>VFO Setup stored VFO Freq. Upper %1 MHz and VFO Freq. Lower %2 MHz, not %3 and %4</source>
        <translation>Configuración del VFO: se guardó límite superior VFO %1 MHz y límite inferior VFO %2 MHz, no %3 y %4</translation>
    </message>
</context>
<context>
    <name>CZenorDlg</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>Co&amp;mpare With…</source>
        <translation>Co&amp;mparar con…</translation>
    </message>
    <message>
        <source>&amp;Import CSV…</source>
        <translation>&amp;Importar CSV…</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>E&amp;xportar CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Im&amp;primir…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Exportar P&amp;DF…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Set &amp;COM</source>
        <translation>Configurar &amp;COM</translation>
    </message>
    <message>
        <source>&amp;Startup…</source>
        <translation>&amp;Inicio…</translation>
    </message>
    <message>
        <source>&amp;Function Setup…</source>
        <translation>Configuración de &amp;funciones…</translation>
    </message>
    <message>
        <source>&amp;VFO Setup…</source>
        <translation>Configuración del &amp;VFO…</translation>
    </message>
    <message>
        <source>Sca&amp;n Setup…</source>
        <translation>Configuración del &amp;escaneo…</translation>
    </message>
    <message>
        <source>&amp;DTMF…</source>
        <translation>&amp;DTMF…</translation>
    </message>
    <message>
        <source>&amp;2Tone…</source>
        <translation>Dos &amp;tonos…</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programar</translation>
    </message>
    <message>
        <source>&amp;Read From Radio</source>
        <translation>&amp;Leer de la radio</translation>
    </message>
    <message>
        <source>&amp;Write To Radio</source>
        <translation>&amp;Escribir en la radio</translation>
    </message>
    <message>
        <source>Read &amp;Before Write</source>
        <translation>Leer &amp;antes de escribir</translation>
    </message>
    <message>
        <source>Bac&amp;kups…</source>
        <translation>Copias de &amp;seguridad…</translation>
    </message>
    <message>
        <source>&amp;FW Update</source>
        <translation>Actualizar &amp;firmware</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guía del usuario</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Atajos de &amp;teclado</translation>
    </message>
    <message>
        <source>&amp;About TQ-7440</source>
        <translation>&amp;Acerca de TQ-7440</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>%1: no device</source>
        <translation>%1: sin dispositivo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>1 channel in use</source>
        <translation>1 canal en uso</translation>
    </message>
    <message>
        <source>%1 channels in use</source>
        <translation>%1 canales en uso</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>Refill From Radio</source>
        <translation>Recargar desde la radio</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Editar </translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>Save Transfer &amp;Log…</source>
        <translation>Guardar el registro de &amp;transferencia…</translation>
    </message>
    <message>
        <source>&amp;Report a Problem…</source>
        <translation>Informar de un &amp;problema…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation>Recep. MHz</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Trans. MHz</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Squelch</source>
        <translation>Silenciador</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Ancho de banda</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>TQ-7440 channels</source>
        <translation>Canales del TQ-7440</translation>
    </message>
    <message>
        <source>No channel is in use.</source>
        <translation>Ningún canal está en uso.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>TQ-7440 settings</source>
        <translation>Configuración del TQ-7440</translation>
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
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>SQ Type</source>
        <translation>Tipo de silenciador</translation>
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
        <translation>Tono de llamada</translation>
    </message>
    <message>
        <source>WIDE/NARROW</source>
        <translation>Ancho/Estrecho</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Dos tonos</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Sentido del desplazamiento</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Trans. MHz</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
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
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <source>&amp;Edit Selected Channels…</source>
        <translation>Editar canales &amp;seleccionados…</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>Mover &amp;arriba</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>Mover aba&amp;jo</translation>
    </message>
    <message>
        <source>&amp;Insert Empty Channel</source>
        <translation>Insertar canal &amp;vacío</translation>
    </message>
    <message>
        <source>Delete And S&amp;hift Up</source>
        <translation>Eliminar y s&amp;ubir</translation>
    </message>
    <message>
        <source>Sort Selected By Fre&amp;quency</source>
        <translation>Ordenar selección por &amp;frecuencia</translation>
    </message>
    <message>
        <source>Sort Selected By &amp;Name</source>
        <translation>Ordenar selección por &amp;nombre</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt</source>
        <translation>Buscar si&amp;guiente</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Buscar anter&amp;ior</translation>
    </message>
    <message>
        <source>Paste </source>
        <translation>Pegar </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Eliminar </translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Editar </translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover arriba</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover abajo</translation>
    </message>
    <message>
        <source>CH499 is in use and will be lost.
Insert an empty channel?</source>
        <translation>CH499 está en uso y se perderá.
¿Insertar un canal vacío?</translation>
    </message>
    <message>
        <source>Insert Empty Channel</source>
        <translation>Insertar canal vacío</translation>
    </message>
    <message>
        <source>Delete And Shift Up</source>
        <translation>Eliminar y subir</translation>
    </message>
    <message>
        <source>Sort By Frequency</source>
        <translation>Ordenar por frecuencia</translation>
    </message>
    <message>
        <source>Sort By Name</source>
        <translation>Ordenar por nombre</translation>
    </message>
    <message>
        <source>%1 aligned to %2 (step %3 kHz)</source>
        <translation>%1 alineado a %2 (paso de %3 kHz)</translation>
    </message>
    <message>
        <source>Edit %1 %2</source>
        <translation>Editar %1 %2</translation>
    </message>
    <message>
        <source>Step %1 kHz, the finest whose grid holds %2</source>
        <translation>Paso de %1 kHz, el más fino cuya rejilla contiene %2</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>%1 is the data file being edited</source>
        <translation>%1 es el archivo de datos que se está editando</translation>
    </message>
    <message>
        <source>Exported 1 channel to %1</source>
        <translation>1 canal exportado a %1</translation>
    </message>
    <message>
        <source>Exported %1 channels to %2</source>
        <translation>%1 canales exportados a %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV Files(*.csv)</source>
        <translation>Archivos CSV(*.csv)</translation>
    </message>
    <message>
        <source>CSV Export Error</source>
        <translation>Error de exportación CSV</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>CSV Import Error</source>
        <translation>Error de importación CSV</translation>
    </message>
    <message>
        <source>Empty the channels that the file does not name?

Yes: the file&apos;s rows become the whole channel plan.
No: the other channels keep their contents.</source>
        <translation>¿Vaciar los canales que el archivo no nombra?

Sí: las filas del archivo pasan a ser todo el plan de canales.
No: los demás canales conservan su contenido.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Error de impresión</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf)</source>
        <translation>Archivos PDF(*.pdf)</translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation>Error de exportación PDF</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Do you want to save?</source>
        <translation>¿Desea guardar?</translation>
    </message>
    <message>
        <source>Save changes to %1</source>
        <translation>Guardar los cambios de %1</translation>
    </message>
    <message>
        <source>Dat Files(*.dat)</source>
        <translation>Archivos dat(*.dat)</translation>
    </message>
    <message>
        <source>File Save As Error</source>
        <translation>Error al guardar como</translation>
    </message>
    <message>
        <source>DAT Files(*.dat)</source>
        <translation>Archivos DAT(*.dat)</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Error al guardar el archivo</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened or last saved (by another program, or another TQ-7440). Overwrite it?</source>
        <translation>%1 ha cambiado en el disco desde que se abrió o se guardó por última vez (por otro programa u otro TQ-7440). ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>File Open Error</source>
        <translation>Error al abrir el archivo</translation>
    </message>
    <message>
        <source>%1 is not in the form TQ-7440 writes (line %2): its values may differ from what was meant.</source>
        <translation>%1 no tiene la forma en que escribe TQ-7440 (línea %2): sus valores pueden diferir de lo que se pretendía.</translation>
    </message>
    <message>
        <source>%1 is no longer there; it has been taken off the recent files.</source>
        <translation>%1 ya no existe; se ha quitado de los archivos recientes.</translation>
    </message>
</context>
<context>
    <name>FileStatus</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message>
        <source>is larger than 4 MiB</source>
        <translation>supera los 4 MiB</translation>
    </message>
    <message>
        <source>not a data file: 1 line</source>
        <translation>no es un archivo de datos: 1 línea</translation>
    </message>
    <message>
        <source>not a data file: %1 lines</source>
        <translation>no es un archivo de datos: %1 líneas</translation>
    </message>
    <message>
        <source>line %1 has 1 value</source>
        <translation>la línea %1 tiene 1 valor</translation>
    </message>
    <message>
        <source>line %1 has %2 values</source>
        <translation>la línea %1 tiene %2 valores</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>no es un archivo</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Name or frequency</source>
        <translation>Nombre o frecuencia</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Sin coincidencias</translation>
    </message>
</context>
<context>
    <name>FirmwareFault</name>
    <message>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>the line does not start with &apos;:&apos;</source>
        <translation>la línea no empieza por &apos;:&apos;</translation>
    </message>
    <message>
        <source>a character that is not a hexadecimal digit</source>
        <translation>un carácter que no es un dígito hexadecimal</translation>
    </message>
    <message>
        <source>the line is longer than 255 characters</source>
        <translation>la línea tiene más de 255 caracteres</translation>
    </message>
    <message>
        <source>the line&apos;s length does not match its byte count</source>
        <translation>la longitud de la línea no coincide con su número de bytes</translation>
    </message>
    <message>
        <source>the checksum does not match</source>
        <translation>la suma de comprobación no coincide</translation>
    </message>
    <message>
        <source>a record type other than 00 to 05</source>
        <translation>un tipo de registro distinto de 00 a 05</translation>
    </message>
    <message>
        <source>an address record that does not hold two bytes</source>
        <translation>un registro de dirección que no contiene dos bytes</translation>
    </message>
    <message>
        <source>the first data record is not at the file&apos;s base address</source>
        <translation>el primer registro de datos no está en la dirección base del archivo</translation>
    </message>
    <message>
        <source>a gap after the previous data record</source>
        <translation>un hueco tras el registro de datos anterior</translation>
    </message>
    <message>
        <source>the data record overlaps or comes before the previous one</source>
        <translation>el registro de datos se solapa con el anterior o va antes que él</translation>
    </message>
    <message>
        <source>the data reach past block 3039 (194,560 bytes)</source>
        <translation>los datos pasan del bloque 3039 (194.560 bytes)</translation>
    </message>
    <message>
        <source>a record after the end-of-file record</source>
        <translation>un registro después del registro de fin de archivo</translation>
    </message>
    <message>
        <source>no data byte differs from 0xFF</source>
        <translation>ningún byte de datos es distinto de 0xFF</translation>
    </message>
</context>
<context>
    <name>FrequencyNotes</name>
    <message>
        <source>%1 MHz is outside the band of %2 to %3 MHz; the channel keeps its frequency.</source>
        <translation>%1 MHz está fuera de la banda de %2 a %3 MHz; el canal conserva su frecuencia.</translation>
    </message>
    <message>
        <source>Transmits on %1 MHz, outside the band of %2 to %3 MHz: the radio will not transmit on this channel.</source>
        <translation>Transmite en %1 MHz, fuera de la banda de %2 a %3 MHz: la radio no transmitirá en este canal.</translation>
    </message>
</context>
<context>
    <name>ImportReportDlg</name>
    <message>
        <source>%1 %2 imported from %3; %4 %5 skipped, %6 %7.</source>
        <translation>Importados de %3: %1 %2; omitidos: %4 %5, %6 %7.</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>canal</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>canales</translation>
    </message>
    <message>
        <source>row</source>
        <translation>fila</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>filas</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>advertencias</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
</context>
<context>
    <name>ImportReportModel</name>
    <message>
        <source>skipped: %1</source>
        <translation>omitida: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Open a menu</source>
        <translation>Abrir un menú</translation>
    </message>
    <message>
        <source>Channel list: open the Memory CH editor</source>
        <translation>Lista de canales: abrir el editor de canal de memoria</translation>
    </message>
    <message>
        <source>Channel list: edit the cell in place</source>
        <translation>Lista de canales: editar la celda en el sitio</translation>
    </message>
    <message>
        <source>typing</source>
        <translation>escribir</translation>
    </message>
    <message>
        <source>Channel list: select several rows</source>
        <translation>Lista de canales: seleccionar varias filas</translation>
    </message>
    <message>
        <source>Channel list: the context menu</source>
        <translation>Lista de canales: el menú contextual</translation>
    </message>
    <message>
        <source>Cell editor: store, store and go to the next cell</source>
        <translation>Editor de celda: guardar, guardar e ir a la celda siguiente</translation>
    </message>
    <message>
        <source>Cell editor, find bar: cancel, close</source>
        <translation>Editor de celda, barra de búsqueda: cancelar, cerrar</translation>
    </message>
    <message>
        <source>Find bar: previous match</source>
        <translation>Barra de búsqueda: coincidencia anterior</translation>
    </message>
    <message>
        <source>Settings tree: open the page of the current node</source>
        <translation>Árbol de configuración: abrir la página del elemento actual</translation>
    </message>
    <message>
        <source>Memory CH editor: store, then the previous or next channel</source>
        <translation>Editor de canal de memoria: guardar y pasar al canal anterior o siguiente</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language could not be stored.</source>
        <translation>No se pudo guardar el idioma.</translation>
    </message>
    <message>
        <source>The new language applies the next time TQ-7440 starts.</source>
        <translation>El nuevo idioma se aplicará la próxima vez que se inicie TQ-7440.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
</context>
<context>
    <name>LinkText</name>
    <message>
        <source>Comm Error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>Comm Timeout Error</source>
        <translation>Tiempo de espera de comunicación agotado</translation>
    </message>
    <message>
        <source>Comm Open Error</source>
        <translation>Error al abrir el puerto</translation>
    </message>
    <message>
        <source>Comm Data Error</source>
        <translation>Error de datos de comunicación</translation>
    </message>
    <message>
        <source>Start Command Error</source>
        <translation>Error del comando de inicio</translation>
    </message>
    <message>
        <source>End Command Error</source>
        <translation>Error del comando de fin</translation>
    </message>
    <message>
        <source>Abnormality of the expansion port</source>
        <translation>Anomalía del puerto de expansión</translation>
    </message>
    <message>
        <source>Model types are different to Radio</source>
        <translation>El tipo de modelo no coincide con la radio</translation>
    </message>
    <message>
        <source>Model Type Error</source>
        <translation>Error de tipo de modelo</translation>
    </message>
    <message>
        <source>It is not 6 characters</source>
        <translation>No tiene 6 caracteres</translation>
    </message>
    <message>
        <source>EEPROM Data Writing Error</source>
        <translation>Error de escritura de datos EEPROM</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation>Error de lectura del archivo</translation>
    </message>
    <message>
        <source>Frequency is not appropriate
TQ-7440XE : 144MHz - 146MHz</source>
        <translation>Frecuencia no adecuada
TQ-7440XE : 144MHz - 146MHz</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Error de datos</translation>
    </message>
    <message>
        <source>Update Software OK</source>
        <translation>Software actualizado correctamente</translation>
    </message>
    <message>
        <source>The radio already holds this memory.</source>
        <translation>La radio ya contiene esta memoria.</translation>
    </message>
</context>
<context>
    <name>MemoryCompare</name>
    <message>
        <source>File Read Error</source>
        <translation>Error de lectura del archivo</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <source>Dat Files(*.dat)</source>
        <translation>Archivos dat(*.dat)</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Comparar con %1</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Report a Problem</source>
        <translation>Informar de un problema</translation>
    </message>
</context>
<context>
    <name>RadioCommands</name>
    <message>
        <source>Read %1 rows from %2 in %3 s</source>
        <translation>%1 filas leídas de %2 en %3 s</translation>
    </message>
    <message>
        <source>Written to %1 and verified</source>
        <translation>Escrito en %1 y verificado</translation>
    </message>
    <message>
        <source>The list now shows what the radio holds. Edit → Undo Refill From Radio brings back the memory that was written.</source>
        <translation>La lista muestra ahora el contenido de la radio. Editar → Deshacer «Recargar desde la radio» recupera la memoria que se escribió.</translation>
    </message>
    <message>
        <source>The backup of the radio&apos;s memory could not be saved.</source>
        <translation>No se pudo guardar la copia de seguridad de la memoria de la radio.</translation>
    </message>
    <message>
        <source>Read Before Write</source>
        <translation>Leer antes de escribir</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>To Be Written</source>
        <translation>Por escribir</translation>
    </message>
    <message>
        <source>Read data from radio.
Do you wish continue?</source>
        <translation>Leer datos de la radio.
¿Desea continuar?</translation>
    </message>
    <message>
        <source>Write data from radio.
Do you wish continue?</source>
        <translation>Escribir datos en la radio.
¿Desea continuar?</translation>
    </message>
    <message>
        <source>Write Verification</source>
        <translation>Verificación de la escritura</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>&amp;Show Differences…</source>
        <translation>&amp;Mostrar diferencias…</translation>
    </message>
    <message numerus="yes">
        <source>The radio stored %n row(s) differently from what was sent.</source>
        <translation>
            <numerusform>La radio guardó %n fila de forma distinta a como se envió.</numerusform>
            <numerusform>La radio guardó %n filas de forma distinta a como se enviaron.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadioPort</name>
    <message>
        <source>%1 has no device. Choose the radio&apos;s port in Set COM, or link %2 to the device.</source>
        <translation>%1 no tiene dispositivo. Elija el puerto de la radio en «Configurar COM» o enlace %2 con el dispositivo.</translation>
    </message>
    <message>
        <source>The radio answered nothing within three tries.</source>
        <translation>La radio no respondió nada en tres intentos.</translation>
    </message>
    <message>
        <source>The radio sent only broken frames within three tries.</source>
        <translation>La radio solo envió tramas defectuosas en tres intentos.</translation>
    </message>
    <message>
        <source>The radio answered with other rows than the one asked for within three tries.</source>
        <translation>La radio respondió con otras filas que la pedida en tres intentos.</translation>
    </message>
    <message>
        <source>Check that the radio is switched on and its programming cable seated, that %1 is the port the cable uses, and that no other program holds it.</source>
        <translation>Compruebe que la radio está encendida y su cable de programación bien conectado, que %1 es el puerto que usa el cable y que ningún otro programa lo ocupa.</translation>
    </message>
    <message>
        <source>%1: not present</source>
        <translation>%1: no presente</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Recent &amp;Files</source>
        <translation>A&amp;rchivos recientes</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Changes that were not saved were found from %1 (%2). Restore them?</source>
        <translation>Se encontraron cambios sin guardar de %1 (%2). ¿Restaurarlos?</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery copy cannot be written in %1 (%2).</source>
        <translation>Los cambios sin guardar no están protegidos contra un fallo: la copia de recuperación no se puede escribir en %1 (%2).</translation>
    </message>
    <message>
        <source>A recovery copy that cannot be read was found: %1. Remove it?</source>
        <translation>Se encontró una copia de recuperación ilegible: %1. ¿Eliminarla?</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery folder %1 is not used, it belongs to another user.</source>
        <translation>Los cambios sin guardar no están protegidos contra un fallo: la carpeta de recuperación %1 no se usa, pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery folder %1 is not used, others may write to it.</source>
        <translation>Los cambios sin guardar no están protegidos contra un fallo: la carpeta de recuperación %1 no se usa, otros pueden escribir en ella.</translation>
    </message>
    <message>
        <source>Changes that were not saved were found from %1 (%2). The file has changed on disk since then, and the changes do not hold what it holds now. Restore them?</source>
        <translation>Se encontraron cambios sin guardar de %1 (%2). El archivo ha cambiado en el disco desde entonces, y los cambios no contienen lo que contiene ahora. ¿Restaurarlos?</translation>
    </message>
</context>
<context>
    <name>SettingsPages</name>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Function Setup</source>
        <translation>Configuración de funciones</translation>
    </message>
    <message>
        <source>VFO Setup</source>
        <translation>Configuración del VFO</translation>
    </message>
    <message>
        <source>Scan Setup</source>
        <translation>Configuración del escaneo</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Dos tonos</translation>
    </message>
</context>
<context>
    <name>ShownDifferences</name>
    <message>
        <source>no field</source>
        <translation>ningún campo</translation>
    </message>
    <message>
        <source>In-use map</source>
        <translation>Mapa de uso</translation>
    </message>
    <message>
        <source>Skip map</source>
        <translation>Mapa de omisión</translation>
    </message>
    <message>
        <source>Auto-dial memory %1</source>
        <translation>Memoria de marcación %1</translation>
    </message>
    <message>
        <source>Power-on message</source>
        <translation>Mensaje de encendido</translation>
    </message>
    <message>
        <source>2Tone bank %1</source>
        <translation>Banco de dos tonos %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Memory no field uses</source>
        <translation>Memoria que ningún campo usa</translation>
    </message>
</context>
<context>
    <name>TransferLog</name>
    <message>
        <source>The file holds the radio memory&apos;s bytes as they crossed the wire. Nothing is sent anywhere: attach the file to your report yourself.</source>
        <translation>El archivo contiene los bytes de la memoria de la radio tal como pasaron por la línea. No se envía nada a ningún sitio: adjunte usted mismo el archivo a su informe.</translation>
    </message>
    <message>
        <source>Text Files(*.txt *.log)</source>
        <translation>Archivos de texto(*.txt *.log)</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>No se pudo guardar el archivo.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>No read, write or update has run since the program started.</source>
        <translation>No se ha leído, escrito ni actualizado nada desde que se inició el programa.</translation>
    </message>
    <message>
        <source>Save Transfer Log</source>
        <translation>Guardar el registro de transferencia</translation>
    </message>
</context>
<context>
    <name>UserGuideWindow</name>
    <message>
        <source>TQ-7440 User Guide</source>
        <translation>Guía del usuario del TQ-7440</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>MESSAGE</source>
        <translation>MENSAJE</translation>
    </message>
    <message>
        <source>ERR MESSAGE</source>
        <translation>MENSAJE DE ERROR</translation>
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
        <translation>ANCHO</translation>
    </message>
    <message>
        <source>NARROW</source>
        <translation>ESTRECHO</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Super Group</source>
        <translation>Supergrupo</translation>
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

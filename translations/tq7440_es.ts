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
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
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
        <source>has fewer than 2,048 lines</source>
        <translation>tiene menos de 2.048 líneas</translation>
    </message>
    <message>
        <source>line %1 has fewer than 16 fields</source>
        <translation>la línea %1 tiene menos de 16 campos</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message>
        <source>is larger than 4 MiB</source>
        <translation>supera los 4 MiB</translation>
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

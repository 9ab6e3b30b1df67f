<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>BackupListModel</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels In Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before-write</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBackupsDlg</name>
    <message>
        <source>Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backups of the radio&apos;s memory, newest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CComSet</name>
    <message>
        <source>Communication Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com Port :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCommunication</name>
    <message>
        <source>WRITE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>READ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write data from PC -&gt; Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read data from Radio -&gt; PC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDtmf</name>
    <message>
        <source>DTMF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTMF Tx Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTMF Pause Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTMF Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Dialer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFunction</name>
    <message>
        <source>Function Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Disp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Backlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOT Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOT Penalty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power On Msg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S Meter Squelch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beat Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squlch Hang Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuning Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON(RSSI)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMemoryCh</name>
    <message>
        <source>Memory CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squelch Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TSQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BCLO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIDE/NARROW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse ON/OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH%1 Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMyListCtrl</name>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CScan</name>
    <message>
        <source>Scan Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Stop Time (Timer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Stop Time (Busy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTC Scan Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCS Scan Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Scan Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Scan Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStartup</name>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode Lock (VFO/Memory or CH Disp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH of the Memory/CH Disp Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squlch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S Meter Squlch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH Disply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTwoTone</name>
    <message>
        <source>Tone A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2Tone Bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank %1 : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank%1 : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUpdate</name>
    <message>
        <source>FILE : Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hex Files(*.hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File read error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVfo</name>
    <message>
        <source>VFO Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VFO Freq. Upper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VFO Freq. Lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTCSS Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCS Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportReportDlg</name>
    <message>
        <source>%1 %2 imported from %3; %4 %5 skipped, %6 %7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportReportModel</name>
    <message>
        <source>skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new language applies the next time TQ-7440 starts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkText</name>
    <message>
        <source>Comm Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comm Timeout Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comm Open Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comm Data Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Command Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Command Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnormality of the expansion port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model types are different to Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Type Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not 6 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM Data Writing Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency is not appropriate
TQ-7440XE : 144MHz - 146MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Software OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio already holds this memory.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MemoryCompare</name>
    <message>
        <source>File Read Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dat Files(*.dat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RadioPort</name>
    <message>
        <source>%1 has no device. Choose the radio&apos;s port in Set COM, or link %2 to the device.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Changes that were not saved were found from %1 (%2). Restore them?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPages</name>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VFO Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>LO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TSQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIDE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NARROW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1750Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2100Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1000Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1450Hz</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

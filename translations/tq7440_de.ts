<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
</TS>

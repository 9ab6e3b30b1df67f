<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BulkEditDialog</name>
    <message numerus="yes">
        <source>The new step moves the values of %n channel(s):</source>
        <translation>
            <numerusform>The new step moves the values of %n channel:</numerusform>
            <numerusform>The new step moves the values of %n channels:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CUpdate</name>
    <message numerus="yes">
        <source>%1 (%n blocks)</source>
        <translation>
            <numerusform>%1 (%n block)</numerusform>
            <numerusform>%1 (%n blocks)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Flash %1 into the radio?

CRC-32 %2, %n data bytes.</source>
        <translation>
            <numerusform>Flash %1 into the radio?

CRC-32 %2, %n data byte.</numerusform>
            <numerusform>Flash %1 into the radio?

CRC-32 %2, %n data bytes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadioCommands</name>
    <message numerus="yes">
        <source>The radio stored %n row(s) differently from what was sent.</source>
        <translation>
            <numerusform>The radio stored %n row differently from what was sent.</numerusform>
            <numerusform>The radio stored %n rows differently from what was sent.</numerusform>
        </translation>
    </message>
</context>
</TS>

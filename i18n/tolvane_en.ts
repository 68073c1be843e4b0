<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DesktopIntegration</name>
    <message numerus="yes">
        <source>Ripping a queue of %n disc(s)</source>
        <translation>
            <numerusform>Ripping a queue of %n disc</numerusform>
            <numerusform>Ripping a queue of %n discs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message numerus="yes">
        <source>%n channel(s) where stereo was chosen</source>
        <translation>
            <numerusform>%n channel where stereo was chosen</numerusform>
            <numerusform>%n channels where stereo was chosen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) where multichannel was chosen</source>
        <translation>
            <numerusform>%n channel where multichannel was chosen</numerusform>
            <numerusform>%n channels where multichannel was chosen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileHandOver</name>
    <message numerus="yes">
        <source>%n file(s) could not be opened: %1</source>
        <translation>
            <numerusform>%n file could not be opened: %1</numerusform>
            <numerusform>%n files could not be opened: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NetworkScan</name>
    <message numerus="yes">
        <source>Found %n device(s)</source>
        <translation>
            <numerusform>Found %n device</numerusform>
            <numerusform>Found %n devices</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message numerus="yes">
        <source>Rip finished with %n damaged file(s)</source>
        <translation>
            <numerusform>Rip finished with %n damaged file</numerusform>
            <numerusform>Rip finished with %n damaged files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rip finished with %n replaced file(s)</source>
        <translation>
            <numerusform>Rip finished with %n replaced file</numerusform>
            <numerusform>Rip finished with %n replaced files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsCard</name>
    <message numerus="yes">
        <source>%n active</source>
        <translation>
            <numerusform>%n active</numerusform>
            <numerusform>%n active</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueItem</name>
    <message numerus="yes">
        <source>%1 of %n file(s) were replaced later by %2</source>
        <translation>
            <numerusform>%1 of %n file was replaced later by %2</numerusform>
            <numerusform>%1 of %n files were replaced later by %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RipFormatting</name>
    <message numerus="yes">
        <source>about %n min left</source>
        <translation>
            <numerusform>about %n min left</numerusform>
            <numerusform>about %n min left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No output from the extractor for %n s</source>
        <translation>
            <numerusform>No output from the extractor for %n s</numerusform>
            <numerusform>No output from the extractor for %n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n h left</source>
        <translation>
            <numerusform>about %n h left</numerusform>
            <numerusform>about %n h left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rip finished, %n file(s) checked</source>
        <translation>
            <numerusform>Rip finished, %n file checked</numerusform>
            <numerusform>Rip finished, %n files checked</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rip finished, %n file(s) checked, %1 damaged</source>
        <translation>
            <numerusform>Rip finished, %n file checked, %1 damaged</numerusform>
            <numerusform>Rip finished, %n files checked, %1 damaged</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RipPhase</name>
    <message numerus="yes">
        <source>Done · %n damaged</source>
        <translation>
            <numerusform>Done · %n damaged</numerusform>
            <numerusform>Done · %n damaged</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RipQueue</name>
    <message numerus="yes">
        <source>%n ripped</source>
        <translation>
            <numerusform>%n ripped</numerusform>
            <numerusform>%n ripped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n failed</numerusform>
            <numerusform>%n failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrote nothing</source>
        <translation>
            <numerusform>%n wrote nothing</numerusform>
            <numerusform>%n wrote nothing</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n cancelled</numerusform>
            <numerusform>%n cancelled</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n skipped</numerusform>
            <numerusform>%n skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged</source>
        <translation>
            <numerusform>%n damaged</numerusform>
            <numerusform>%n damaged</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overwritten</source>
        <translation>
            <numerusform>%n overwritten</numerusform>
            <numerusform>%n overwritten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SizeText</name>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WrittenFiles</name>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; and %n more</source>
        <translation>
            <numerusform>%1; and %n more</numerusform>
            <numerusform>%1; and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) damaged: %2</source>
        <translation>
            <numerusform>%1 of %n file damaged: %2</numerusform>
            <numerusform>%1 of %n files damaged: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with another channel count</source>
        <translation>
            <numerusform>%n with another channel count</numerusform>
            <numerusform>%n with another channel count</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaced %n file(s) that was already there: %1</source>
        <translation>
            <numerusform>Replaced %n file that was already there: %1</numerusform>
            <numerusform>Replaced %n files that were already there: %1</numerusform>
        </translation>
    </message>
</context>
</TS>

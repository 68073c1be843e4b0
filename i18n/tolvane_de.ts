<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Disclosure</name>
    <message>
        <source>expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>collapsed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DismissButton</name>
    <message>
        <source>Dismiss scan results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileFieldCard</name>
    <message>
        <source>%1: Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FixISO</name>
    <message>
        <source>Input is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output exists and is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output must differ from input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: size not multiple of %1; trailing bytes ignored</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FixISOController</name>
    <message>
        <source>Set input and output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output must differ from input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FixISOView</name>
    <message>
        <source>Fix ISO · strip 2064-byte sectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuilds a clean 2048 bytes-per-sector ISO by removing the 12-byte header and 4-byte tail from each sector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faulty ISO file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed ISO file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select ISO with 2064-byte sectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose output ISO file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Fix ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkScan</name>
    <message numerus="yes">
        <source>Found %n device(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Rip finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rip failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO repaired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO repair failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsCard</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n active</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Convert DST → DSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CUE sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include pauses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSF no-pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies to DSF output only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist in folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performer in filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print only (no rip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concatenate selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge selected tracks (-t) into a single file. Needs Tracks set.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressCard</name>
    <message>
        <source>Rip progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw messages (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw messages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RipFormatting</name>
    <message>
        <source>2 ch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multichannel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RipPhase</name>
    <message>
        <source>sacd_extract binary not found in app bundle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure source and press Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waking the ripper…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concurrent ISO + track output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check details below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sacd_extract exited with code %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RipView</name>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/path/to/album.iso  or  192.168.1.100:2002</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-scan input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse ISO…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepts an ISO path or a `host:port` address of a Sony player speaking the tolvane protocol (PS3 or compatible BD player, default port 2002). Scan network checks the local /24 on port 2002 in parallel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for output directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1,3,5 (empty = all)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Rip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an SACD ISO image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select output directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanArea</name>
    <message>
        <source>Probing port 2002 on the local subnet…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network scan progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device answering on port 2002 was found on the local subnet. Make sure the player is on and the tolvane service is enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan could not complete: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanButton</name>
    <message>
        <source>Scanning…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan network</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanResultsList</name>
    <message>
        <source>Use %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this player as the source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Rip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SACD → DSF / DSDIFF / ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip 2064-byte sectors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceStatus</name>
    <message>
        <source>use /path/to.iso or host:port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SACD detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No source selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot reach %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to %1 · looking for disc…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n track(s) · ready to rip</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · ready to rip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusCard</name>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

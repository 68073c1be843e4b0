<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tolvane</source>
        <translation>Über Tolvane</translation>
    </message>
    <message>
        <source>Extractor</source>
        <translation>Extraktor</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AboutTolvane</name>
    <message>
        <source>GNU General Public License, version 3 or later (GPL-3.0-or-later)</source>
        <translation>GNU General Public License, Version 3 oder neuer (GPL-3.0-or-later)</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>Start or stop</source>
        <translation>Starten oder stoppen</translation>
    </message>
    <message>
        <source>Browse for an ISO image</source>
        <translation>Ein ISO-Abbild wählen</translation>
    </message>
    <message>
        <source>About Tolvane</source>
        <translation>Über Tolvane</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>AfterRip</name>
    <message>
        <source>Writing checksums · %1 of %2</source>
        <translation>Prüfsummen werden geschrieben · %1 von %2</translation>
    </message>
</context>
<context>
    <name>ChoicesRow</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>1,3,5 (empty = all)</source>
        <translation>1,3,5 (leer = alle)</translation>
    </message>
</context>
<context>
    <name>Counters</name>
    <message>
        <source>Rip progress</source>
        <translation>Fortschritt beim Rippen</translation>
    </message>
    <message>
        <source>File %1%</source>
        <translation>Datei %1%</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Repairing an image</source>
        <translation>Ein Abbild wird repariert</translation>
    </message>
    <message numerus="yes">
        <source>Ripping a queue of %n disc(s)</source>
        <translation>
            <numerusform>Eine Warteschlange mit %n Disc wird gerippt</numerusform>
            <numerusform>Eine Warteschlange mit %n Discs wird gerippt</numerusform>
        </translation>
    </message>
    <message>
        <source>Ripping %1</source>
        <translation>%1 wird gerippt</translation>
    </message>
</context>
<context>
    <name>Disclosure</name>
    <message>
        <source>expanded</source>
        <translation>ausgeklappt</translation>
    </message>
    <message>
        <source>collapsed</source>
        <translation>eingeklappt</translation>
    </message>
</context>
<context>
    <name>DismissButton</name>
    <message>
        <source>Dismiss scan results</source>
        <translation>Suchergebnisse schließen</translation>
    </message>
</context>
<context>
    <name>ExtractorCheck</name>
    <message>
        <source>sacd_extract is not installed</source>
        <translation>sacd_extract ist nicht installiert</translation>
    </message>
    <message>
        <source>Put it in a folder on PATH, or set TOLVANE_RESOURCE_DIR to its folder</source>
        <translation>In einen Ordner von PATH legen oder TOLVANE_RESOURCE_DIR auf seinen Ordner setzen</translation>
    </message>
</context>
<context>
    <name>ExtractorLocation</name>
    <message>
        <source>Tolvane looked for sacd_extract in:</source>
        <translation>Tolvane hat sacd_extract hier gesucht:</translation>
    </message>
    <message>
        <source>Install sacd_extract into a folder on PATH, such as /usr/local/bin or ~/.local/bin, or set TOLVANE_RESOURCE_DIR to the folder that holds it.</source>
        <translation>Installieren Sie sacd_extract in einen Ordner von PATH, etwa /usr/local/bin oder ~/.local/bin, oder setzen Sie TOLVANE_RESOURCE_DIR auf den Ordner, der es enthält.</translation>
    </message>
    <message>
        <source>(only there, as TOLVANE_RESOURCE_DIR is set)</source>
        <translation>(nur dort, da TOLVANE_RESOURCE_DIR gesetzt ist)</translation>
    </message>
    <message>
        <source>the folders on PATH (PATH is empty)</source>
        <translation>in den Ordnern von PATH (PATH ist leer)</translation>
    </message>
    <message>
        <source>the folders on PATH: %1</source>
        <translation>in den Ordnern von PATH: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetails</name>
    <message>
        <source>Exit code %1</source>
        <translation>Exit-Code %1</translation>
    </message>
    <message>
        <source>Failure message</source>
        <translation>Fehlermeldung</translation>
    </message>
    <message>
        <source>Raw messages (%1)</source>
        <translation>Rohausgabe (%1)</translation>
    </message>
    <message>
        <source>Raw messages</source>
        <translation>Rohausgabe</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copies the extractor&apos;s arguments and these messages</source>
        <translation>Kopiert die Argumente des Extraktors und diese Meldungen</translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>header promises %1, the file holds %2</source>
        <translation>der Dateikopf verspricht %1, die Datei enthält %2</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) where stereo was chosen</source>
        <translation>
            <numerusform>%n Kanal, wo Stereo gewählt war</numerusform>
            <numerusform>%n Kanäle, wo Stereo gewählt war</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) where multichannel was chosen</source>
        <translation>
            <numerusform>%n Kanal, wo Mehrkanal gewählt war</numerusform>
            <numerusform>%n Kanäle, wo Mehrkanal gewählt war</numerusform>
        </translation>
    </message>
    <message>
        <source>not a DSF file</source>
        <translation>keine DSF-Datei</translation>
    </message>
    <message>
        <source>the format header is damaged</source>
        <translation>der Formatkopf ist beschädigt</translation>
    </message>
    <message>
        <source>not a DSD sampling frequency: %L1 Hz</source>
        <translation>keine DSD-Abtastrate: %L1 Hz</translation>
    </message>
    <message>
        <source>the audio data is missing</source>
        <translation>die Audiodaten fehlen</translation>
    </message>
    <message>
        <source>the audio data is shorter than its sample count says</source>
        <translation>die Audiodaten sind kürzer, als ihre Sample-Zahl sagt</translation>
    </message>
    <message>
        <source>the chunk structure is damaged</source>
        <translation>die Chunk-Struktur ist beschädigt</translation>
    </message>
    <message>
        <source>the %1 chunk runs past the end of its container</source>
        <translation>der Chunk %1 reicht über das Ende seines Containers hinaus</translation>
    </message>
    <message>
        <source>the %1 chunk is missing</source>
        <translation>der Chunk %1 fehlt</translation>
    </message>
    <message>
        <source>not a DSDIFF file</source>
        <translation>keine DSDIFF-Datei</translation>
    </message>
    <message>
        <source>the compression type %1 is unknown</source>
        <translation>die Kompressionsart %1 ist unbekannt</translation>
    </message>
    <message>
        <source>the audio data does not match its compression type</source>
        <translation>die Audiodaten passen nicht zu ihrer Kompressionsart</translation>
    </message>
    <message>
        <source>the size is not a whole number of 2048-byte sectors</source>
        <translation>die Größe ist kein Vielfaches von 2048-Byte-Sektoren</translation>
    </message>
    <message>
        <source>no SACD table of contents at sector 510</source>
        <translation>kein SACD-Inhaltsverzeichnis in Sektor 510</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>die Datei fehlt</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>is no longer a regular file</source>
        <translation>ist keine gewöhnliche Datei mehr</translation>
    </message>
    <message>
        <source>changed while it was checked</source>
        <translation>hat sich während der Prüfung geändert</translation>
    </message>
    <message>
        <source>grew while it was checked</source>
        <translation>ist während der Prüfung gewachsen</translation>
    </message>
</context>
<context>
    <name>FileFieldCard</name>
    <message>
        <source>%1: Browse…</source>
        <translation>%1: Durchsuchen…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
</context>
<context>
    <name>FileHandOver</name>
    <message>
        <source>not a local file</source>
        <translation>keine lokale Datei</translation>
    </message>
    <message>
        <source>name is not valid UTF-8</source>
        <translation>Name ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>not a file or folder</source>
        <translation>weder Datei noch Ordner</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be opened: %1</source>
        <translation>
            <numerusform>%n Datei konnte nicht geöffnet werden: %1</numerusform>
            <numerusform>%n Dateien konnten nicht geöffnet werden: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FixISO</name>
    <message>
        <source>Input is empty</source>
        <translation>Die Eingabe ist leer</translation>
    </message>
    <message>
        <source>Output exists and is not a regular file</source>
        <translation>Die Ausgabe existiert und ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Output must differ from input</source>
        <translation>Die Ausgabe muss sich von der Eingabe unterscheiden</translation>
    </message>
    <message>
        <source>Warning: size not multiple of %1; trailing bytes ignored</source>
        <translation>Warnung: Größe kein Vielfaches von %1; überzählige Bytes am Ende werden ignoriert</translation>
    </message>
    <message>
        <source>Input changed while it was read</source>
        <translation>Die Eingabe hat sich beim Lesen verändert</translation>
    </message>
    <message>
        <source>Input is already a standard ISO image with 2048-byte sectors</source>
        <translation>Die Eingabe ist bereits ein Standard-ISO-Abbild mit 2048-Byte-Sektoren</translation>
    </message>
</context>
<context>
    <name>FixISOController</name>
    <message>
        <source>Set input and output</source>
        <translation>Eingabe und Ausgabe festlegen</translation>
    </message>
    <message>
        <source>Output must differ from input</source>
        <translation>Die Ausgabe muss sich von der Eingabe unterscheiden</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Wird gestartet…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation>%1 geschrieben</translation>
    </message>
    <message>
        <source>A repair is running. Stop it and quit?</source>
        <translation>Eine Reparatur läuft. Stoppen und beenden?</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 ist bereits vorhanden. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>FixISOView</name>
    <message>
        <source>Fix ISO · strip 2064-byte sectors</source>
        <translation>ISO reparieren · 2064-Byte-Sektoren kürzen</translation>
    </message>
    <message>
        <source>Rebuilds a clean 2048 bytes-per-sector ISO by removing the 12-byte header and 4-byte tail from each sector.</source>
        <translation>Erzeugt ein sauberes ISO mit 2048 Bytes pro Sektor, indem von jedem Sektor der 12-Byte-Kopf und das 4-Byte-Ende entfernt werden.</translation>
    </message>
    <message>
        <source>Input ISO</source>
        <translation>Eingabe-ISO</translation>
    </message>
    <message>
        <source>Faulty ISO file</source>
        <translation>Fehlerhafte ISO-Datei</translation>
    </message>
    <message>
        <source>Output ISO</source>
        <translation>Ausgabe-ISO</translation>
    </message>
    <message>
        <source>Fixed ISO file</source>
        <translation>Reparierte ISO-Datei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Fix ISO</source>
        <translation>ISO reparieren</translation>
    </message>
    <message>
        <source>Repair progress</source>
        <translation>Fortschritt der Reparatur</translation>
    </message>
    <message>
        <source>Select ISO with 2064-byte sectors</source>
        <translation>ISO mit 2064-Byte-Sektoren auswählen</translation>
    </message>
    <message>
        <source>Choose output ISO file</source>
        <translation>Ausgabe-ISO-Datei wählen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
</context>
<context>
    <name>FolderOpener</name>
    <message>
        <source>No file manager answered; the files are in %1</source>
        <translation>Kein Dateimanager hat geantwortet; die Dateien liegen in %1</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Stopping sacd_extract…</source>
        <translation>sacd_extract wird angehalten…</translation>
    </message>
</context>
<context>
    <name>JobLine</name>
    <message>
        <source>Shows the rip&apos;s progress card</source>
        <translation>Zeigt die Fortschrittskarte des Rips</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Fix ISO</source>
        <translation>ISO reparieren</translation>
    </message>
    <message>
        <source>Rip</source>
        <translation>Rippen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Manifest</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 ist nicht lesbar: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
</context>
<context>
    <name>NetworkScan</name>
    <message numerus="yes">
        <source>Found %n device(s)</source>
        <translation>
            <numerusform>%n Gerät gefunden</numerusform>
            <numerusform>%n Geräte gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Rip finished</source>
        <translation>Rippen abgeschlossen</translation>
    </message>
    <message>
        <source>Rip failed</source>
        <translation>Rippen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Queue finished</source>
        <translation>Warteschlange abgeschlossen</translation>
    </message>
    <message>
        <source>ISO repaired</source>
        <translation>ISO repariert</translation>
    </message>
    <message>
        <source>ISO repair failed</source>
        <translation>ISO-Reparatur fehlgeschlagen</translation>
    </message>
    <message numerus="yes">
        <source>Rip finished with %n damaged file(s)</source>
        <translation>
            <numerusform>Rippen abgeschlossen, %n Datei beschädigt</numerusform>
            <numerusform>Rippen abgeschlossen, %n Dateien beschädigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rip finished with %n replaced file(s)</source>
        <translation>
            <numerusform>Rippen abgeschlossen, %n Datei ersetzt</numerusform>
            <numerusform>Rippen abgeschlossen, %n Dateien ersetzt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsCard</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message numerus="yes">
        <source>%n active</source>
        <translation>
            <numerusform>%n aktiv</numerusform>
            <numerusform>%n aktiv</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert DST → DSD</source>
        <translation>DST → DSD umwandeln</translation>
    </message>
    <message>
        <source>Export CUE sheet</source>
        <translation>CUE-Datei exportieren</translation>
    </message>
    <message>
        <source>Include pauses</source>
        <translation>Pausen einschließen</translation>
    </message>
    <message>
        <source>DSF no-pad</source>
        <translation>DSF ohne Auffüllen</translation>
    </message>
    <message>
        <source>Applies to DSF output only</source>
        <translation>Gilt nur für DSF-Ausgabe</translation>
    </message>
    <message>
        <source>Artist in folder</source>
        <translation>Interpret im Ordnernamen</translation>
    </message>
    <message>
        <source>Performer in filename</source>
        <translation>Ausführende im Dateinamen</translation>
    </message>
    <message>
        <source>Print only (no rip)</source>
        <translation>Nur anzeigen (nicht rippen)</translation>
    </message>
    <message>
        <source>Concatenate selected</source>
        <translation>Auswahl zusammenfügen</translation>
    </message>
    <message>
        <source>Merge selected tracks (-t) into a single file. Needs Tracks set.</source>
        <translation>Fügt die gewählten Titel (-t) zu einer Datei zusammen. Setzt „Titel“ voraus.</translation>
    </message>
    <message>
        <source>Write checksums</source>
        <translation>Prüfsummen schreiben</translation>
    </message>
    <message>
        <source>After the rip, a SHA-256 list of the written files for sha256sum -c</source>
        <translation>Nach dem Rippen eine SHA-256-Liste der geschriebenen Dateien für sha256sum -c</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QueueCard</name>
    <message>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Erledigte entfernen</translation>
    </message>
    <message>
        <source>%1 is being ripped and stays in the queue</source>
        <translation>%1 wird gerippt und bleibt in der Warteschlange</translation>
    </message>
    <message>
        <source>%1 is finished; Clear finished removes it</source>
        <translation>%1 ist fertig; „Erledigte entfernen“ entfernt es</translation>
    </message>
</context>
<context>
    <name>QueueItem</name>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Ripping</source>
        <translation>Wird gerippt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) were replaced later by %2</source>
        <translation>
            <numerusform>%1 von %n Datei wurde später von %2 ersetzt</numerusform>
            <numerusform>%1 von %n Dateien wurden später von %2 ersetzt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueRow</name>
    <message>
        <source>Remove %1 from the queue</source>
        <translation>%1 aus der Warteschlange entfernen</translation>
    </message>
    <message>
        <source>Try again: %1</source>
        <translation>Erneut versuchen: %1</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>A rip is running. Stop it and quit?</source>
        <translation>Es wird gerade gerippt. Stoppen und beenden?</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>Stoppen und beenden</translation>
    </message>
</context>
<context>
    <name>RipController</name>
    <message>
        <source>Locked while the queue runs</source>
        <translation>Gesperrt, solange die Warteschlange läuft</translation>
    </message>
    <message>
        <source>Needs a source</source>
        <translation>Benötigt eine Quelle</translation>
    </message>
    <message>
        <source>Not during a rip</source>
        <translation>Nicht während eines Rips</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation>Warteschlange stoppen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Start Rip</source>
        <translation>Rippen starten</translation>
    </message>
    <message>
        <source>Stop queue</source>
        <translation>Warteschlange stoppen</translation>
    </message>
    <message>
        <source>Rip all (%1)</source>
        <translation>Alle rippen (%1)</translation>
    </message>
    <message>
        <source>Not during a network scan</source>
        <translation>Nicht während einer Netzwerksuche</translation>
    </message>
</context>
<context>
    <name>RipFormatting</name>
    <message>
        <source>2 ch</source>
        <translation>2 Kanäle</translation>
    </message>
    <message>
        <source>Multichannel</source>
        <translation>Mehrkanal</translation>
    </message>
    <message>
        <source>less than a minute left</source>
        <translation>noch weniger als eine Minute</translation>
    </message>
    <message numerus="yes">
        <source>about %n min left</source>
        <translation>
            <numerusform>noch etwa %n min</numerusform>
            <numerusform>noch etwa %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>noch etwa %1 h %2 min</translation>
    </message>
    <message numerus="yes">
        <source>No output from the extractor for %n s</source>
        <translation>
            <numerusform>Seit %n s keine Ausgabe vom Extraktor</numerusform>
            <numerusform>Seit %n s keine Ausgabe vom Extraktor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n h left</source>
        <translation>
            <numerusform>noch etwa %n h</numerusform>
            <numerusform>noch etwa %n h</numerusform>
        </translation>
    </message>
    <message>
        <source>Track %1 is not on this disc</source>
        <translation>Titel %1 ist nicht auf dieser Disc</translation>
    </message>
    <message>
        <source>Track %1 / %2</source>
        <translation>Titel %1 / %2</translation>
    </message>
    <message>
        <source>Rip finished</source>
        <translation>Rippen abgeschlossen</translation>
    </message>
    <message numerus="yes">
        <source>Rip finished, %n file(s) checked</source>
        <translation>
            <numerusform>Rippen abgeschlossen, %n Datei geprüft</numerusform>
            <numerusform>Rippen abgeschlossen, %n Dateien geprüft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rip finished, %n file(s) checked, %1 damaged</source>
        <translation>
            <numerusform>Rippen abgeschlossen, %n Datei geprüft, %1 beschädigt</numerusform>
            <numerusform>Rippen abgeschlossen, %n Dateien geprüft, %1 beschädigt</numerusform>
        </translation>
    </message>
    <message>
        <source>Queue finished: %1</source>
        <translation>Warteschlange abgeschlossen: %1</translation>
    </message>
</context>
<context>
    <name>RipPhase</name>
    <message>
        <source>Input not set</source>
        <translation>Keine Quelle angegeben</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Configure source and press Start</source>
        <translation>Quelle wählen und „Rippen starten“ drücken</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Wird gestartet…</translation>
    </message>
    <message>
        <source>Waking the ripper…</source>
        <translation>Der Ripper wird geweckt…</translation>
    </message>
    <message>
        <source>Ripping</source>
        <translation>Wird gerippt</translation>
    </message>
    <message>
        <source>Concurrent ISO + track output</source>
        <translation>ISO und Titel gleichzeitig</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Finished in %1</source>
        <translation>Fertig nach %1</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Check details below</source>
        <translation>Details siehe unten</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Stopped by user</source>
        <translation>Vom Benutzer gestoppt</translation>
    </message>
    <message>
        <source>sacd_extract exited with code %1</source>
        <translation>sacd_extract wurde mit Code %1 beendet</translation>
    </message>
    <message>
        <source>sacd_extract was killed by signal %1</source>
        <translation>sacd_extract wurde durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>sacd_extract was not found</source>
        <translation>sacd_extract wurde nicht gefunden</translation>
    </message>
    <message numerus="yes">
        <source>Done · %n damaged</source>
        <translation>
            <numerusform>Fertig · %n beschädigt</numerusform>
            <numerusform>Fertig · %n beschädigt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RipQueue</name>
    <message numerus="yes">
        <source>%n ripped</source>
        <translation>
            <numerusform>%n gerippt</numerusform>
            <numerusform>%n gerippt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrote nothing</source>
        <translation>
            <numerusform>%n schrieb nichts</numerusform>
            <numerusform>%n schrieben nichts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n abgebrochen</numerusform>
            <numerusform>%n abgebrochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n übersprungen</numerusform>
            <numerusform>%n übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>No ISO images in “%1”</source>
        <translation>Keine ISO-Abbilder in „%1“</translation>
    </message>
    <message>
        <source>Added to the queue: %1</source>
        <translation>Zur Warteschlange hinzugefügt: %1</translation>
    </message>
    <message>
        <source>The queue starts when the current rip ends</source>
        <translation>Die Warteschlange beginnt, sobald der laufende Rip endet</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged</source>
        <translation>
            <numerusform>%n beschädigt</numerusform>
            <numerusform>%n beschädigt</numerusform>
        </translation>
    </message>
    <message>
        <source>The saved queue could not be read. It is kept as %1</source>
        <translation>Die gespeicherte Warteschlange konnte nicht gelesen werden. Sie liegt jetzt unter %1</translation>
    </message>
    <message>
        <source>The queue could not be saved: %1. It is kept in memory and saved again at the next change</source>
        <translation>Die Warteschlange konnte nicht gespeichert werden: %1. Sie bleibt im Speicher und wird bei der nächsten Änderung erneut gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>%n overwritten</source>
        <translation>
            <numerusform>%n überschrieben</numerusform>
            <numerusform>%n überschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings restored with the saved queue</source>
        <translation>Einstellungen mit der gespeicherten Warteschlange wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>RipView</name>
    <message>
        <source>Output directory</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Browse for output directory</source>
        <translation>Ausgabeordner suchen</translation>
    </message>
    <message>
        <source>Select an SACD ISO image</source>
        <translation>SACD-ISO-Abbild auswählen</translation>
    </message>
    <message>
        <source>Select output directory</source>
        <translation>Ausgabeordner auswählen</translation>
    </message>
</context>
<context>
    <name>ScanArea</name>
    <message>
        <source>Probing port 2002 on the local subnet…</source>
        <translation>Port 2002 im lokalen Subnetz wird abgefragt…</translation>
    </message>
    <message>
        <source>Network scan progress</source>
        <translation>Fortschritt der Netzwerksuche</translation>
    </message>
    <message>
        <source>No device answering on port 2002 was found on the local subnet. Make sure the player is on and the tolvane service is enabled.</source>
        <translation>Im lokalen Subnetz hat kein Gerät auf Port 2002 geantwortet. Prüfen Sie, ob der Player eingeschaltet und der tolvane-Dienst aktiviert ist.</translation>
    </message>
    <message>
        <source>Scan could not complete: %1</source>
        <translation>Die Suche konnte nicht abgeschlossen werden: %1</translation>
    </message>
</context>
<context>
    <name>ScanButton</name>
    <message>
        <source>Scanning…</source>
        <translation>Sucht…</translation>
    </message>
    <message>
        <source>Scan network</source>
        <translation>Netzwerk durchsuchen</translation>
    </message>
</context>
<context>
    <name>ScanResultsList</name>
    <message>
        <source>Use %1</source>
        <translation>%1 verwenden</translation>
    </message>
    <message>
        <source>Use this player as the source</source>
        <translation>Diesen Player als Quelle verwenden</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Rip</source>
        <translation>Rippen</translation>
    </message>
    <message>
        <source>SACD → DSF / DSDIFF / ISO</source>
        <translation>SACD → DSF / DSDIFF / ISO</translation>
    </message>
    <message>
        <source>Fix ISO</source>
        <translation>ISO reparieren</translation>
    </message>
    <message>
        <source>Strip 2064-byte sectors</source>
        <translation>2064-Byte-Sektoren kürzen</translation>
    </message>
    <message>
        <source>About Tolvane</source>
        <translation>Über Tolvane</translation>
    </message>
</context>
<context>
    <name>SizeText</name>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>EB</translation>
    </message>
</context>
<context>
    <name>SourceCard</name>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>/path/to/album.iso  or  192.168.1.100:2002</source>
        <translation>/pfad/zum/album.iso  oder  192.168.1.100:2002</translation>
    </message>
    <message>
        <source>Re-scan input</source>
        <translation>Quelle erneut prüfen</translation>
    </message>
    <message>
        <source>Browse ISO…</source>
        <translation>ISO wählen…</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>Zur Warteschlange hinzufügen</translation>
    </message>
    <message>
        <source>Accepts an ISO path or a `host:port` address of a Sony player speaking the tolvane protocol (PS3 or compatible BD player, default port 2002). Scan network checks the local /24 on port 2002 in parallel.</source>
        <translation>Nimmt einen ISO-Pfad oder die `host:port`-Adresse eines Sony-Players an, der das tolvane-Protokoll spricht (PS3 oder kompatibler BD-Player, Standardport 2002). „Netzwerk durchsuchen“ prüft das lokale /24 parallel auf Port 2002.</translation>
    </message>
</context>
<context>
    <name>SourceStatus</name>
    <message>
        <source>use /path/to.iso or host:port</source>
        <translation>/pfad/zur.iso oder host:port</translation>
    </message>
    <message>
        <source>SACD detected</source>
        <translation>SACD erkannt</translation>
    </message>
    <message>
        <source>No source selected</source>
        <translation>Keine Quelle ausgewählt</translation>
    </message>
    <message>
        <source>Invalid input · %1</source>
        <translation>Ungültige Eingabe · %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Scanning %1…</source>
        <translation>%1 wird geprüft…</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbindung zu %1 wird aufgebaut…</translation>
    </message>
    <message>
        <source>Cannot reach %1</source>
        <translation>%1 ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Connected to %1 · looking for disc…</source>
        <translation>Verbunden mit %1 · Disc wird gesucht…</translation>
    </message>
    <message>
        <source>%1 · %2 tracks · ready to rip</source>
        <translation>%1 · %2 Titel · bereit zum Rippen</translation>
    </message>
    <message>
        <source>%1 · ready to rip</source>
        <translation>%1 · bereit zum Rippen</translation>
    </message>
    <message>
        <source>Not checked · the rip reads the source itself</source>
        <translation>Nicht geprüft · der Rip liest die Quelle selbst</translation>
    </message>
</context>
<context>
    <name>StatusCard</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Disc details</source>
        <translation>Disc-Details</translation>
    </message>
    <message>
        <source>Where Tolvane looked</source>
        <translation>Wo Tolvane gesucht hat</translation>
    </message>
</context>
<context>
    <name>WrittenFiles</name>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>The extractor reported success but wrote no files</source>
        <translation>Der Extraktor meldete Erfolg, hat aber keine Dateien geschrieben</translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation>%1 geschrieben</translation>
    </message>
    <message>
        <source>Checksums not written: %1</source>
        <translation>Prüfsummen nicht geschrieben: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1; and %n more</source>
        <translation>
            <numerusform>%1; und %n weitere</numerusform>
            <numerusform>%1; und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) damaged: %2</source>
        <translation>
            <numerusform>%1 von %n Datei beschädigt: %2</numerusform>
            <numerusform>%1 von %n Dateien beschädigt: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · checked</source>
        <translation>%1 · geprüft</translation>
    </message>
    <message numerus="yes">
        <source>%n with another channel count</source>
        <translation>
            <numerusform>%n mit anderer Kanalzahl</numerusform>
            <numerusform>%n mit anderer Kanalzahl</numerusform>
        </translation>
    </message>
    <message>
        <source>checksums not written</source>
        <translation>Prüfsummen nicht geschrieben</translation>
    </message>
    <message>
        <source>Files not counted: the output folder holds more than 1,000,000 entries</source>
        <translation>Dateien nicht gezählt: Der Ausgabeordner enthält mehr als 1.000.000 Einträge</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaced %n file(s) that was already there: %1</source>
        <translation>
            <numerusform>%n bereits vorhandene Datei ersetzt: %1</numerusform>
            <numerusform>%n bereits vorhandene Dateien ersetzt: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2, incomplete)</source>
        <translation>%1 (%2, unvollständig)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Left behind: %1</source>
        <translation>Zurückgelassen: %1</translation>
    </message>
</context>
<context>
    <name>WrittenSummary</name>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Check findings (%1)</source>
        <translation>Prüfbefunde (%1)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Rips Super Audio CDs with sacd_extract.</source>
        <translation>Rippt Super Audio CDs mit sacd_extract.</translation>
    </message>
    <message>
        <source>ISO images to open: one becomes the source, several join the queue.</source>
        <translation>Zu öffnende ISO-Abbilder: eines wird zur Quelle, mehrere kommen in die Warteschlange.</translation>
    </message>
</context>
<context>
    <name>tolvane::DesktopNotifier</name>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
</TS>

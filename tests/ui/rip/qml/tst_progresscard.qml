// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtTest
import Tolvane
import RipViewTest
import "RunHelpers.js" as Run

TestCase {
    id: testCase
    name: "ProgressCard"
    width: 640
    height: 600
    visible: true
    when: windowShown

    Component {
        id: cardComponent
        ProgressCard {
            width: 600
            controller: RipController {}
        }
    }

    property ProgressCard card

    function init() {
        card = createTemporaryObject(cardComponent, testCase)
    }
    function cleanup() {
        if (card.controller.isRunning) {
            card.controller.stop()
            tryCompare(card.controller, "isRunning", false)
        }
        Support.clearScript()
        Support.setEnv("TOLVANE_SIM_SECONDS", "")
        Support.setEnv("TOLVANE_SIM_DAMAGE", "")
    }

    function part(name) {
        const item = findChild(card, name)
        verify(item, name)
        return item
    }
    function shown(name) {
        const item = part(name)
        return item.visible && item.opacity > 0
    }

    FontMetrics {
        id: metrics
        font: Theme.body
    }

    // Changing numbers keep their width, so the labels beside them stay put. The test font
    // has digits of different widths, as many interface fonts do.
    function test_numbersKeepTheirWidth_data() {
        return [
            { tag: "percentage", part: "bigPercent", shape: "##%" },
            { tag: "elapsed", part: "elapsedText", shape: "#:##" },
            { tag: "track counter", part: "trackCounter", shape: "Track # / #" },
            { tag: "file counter", part: "fileCounter", shape: "File ##%" },
        ]
    }
    function test_numbersKeepTheirWidth(row) {
        verify(metrics.advanceWidth("1") !== metrics.advanceWidth("0"), metrics.font.family)
        const label = part(row.part)
        label.visible = true
        const widths = []
        for (let digit = 0; digit <= 9; ++digit) {
            label.text = row.shape.replace(/#/g, String(digit))
            waitForRendering(label)
            widths.push(label.implicitWidth)
        }
        compare(widths, widths.map(() => widths[0]))
    }

    function test_idle() {
        compare(part("phaseTitle").text, "Idle")
        compare(part("phaseSubtitle").text, "Configure source and press Start")
        compare(part("phaseIcon").name, "pause.circle")
        compare(part("bigPercent").text, "0%")
        compare(part("progressBar").value, 0)
        verify(!shown("elapsedLabel"))
        verify(!shown("trackCounter"))
        verify(!shown("fileCounter"))
        verify(!shown("fileRow"))
        verify(!shown("failureBlock"))
        verify(!shown("rawMessages"))
    }

    // Each row runs the simulator with a script and waits for a phase; `stop` interrupts the
    // run first. null texts mean the part is not shown.
    function test_phase_data() {
        return [{
                "tag": "starting",
                "steps": ["wait-signal", "exit 2"],
                "kind": "starting",
                "title": "Starting…",
                "subtitle": "Waking the ripper…",
                "icon": "hourglass",
                "percent": "0%",
                "track": null,
                "file": null,
                "fileName": null
            }, {
                "tag": "ripping by tracks",
                "steps": ["out Processing [01 - Intro.dsf] (1/4)\\n", "out Completed: 50%\\r",
                    "wait-signal", "exit 2"],
                "kind": "ripping",
                "waitFor": c => c.job.shown.progress.filePercent === 50,
                "title": "Ripping",
                "subtitle": null,
                "icon": "waveform",
                "percent": "12%",
                "track": "Track 1 / 4",
                "file": null,
                "fileName": "01 - Intro.dsf"
            }, {
                "tag": "ripping image with tracks",
                "steps": ["out Processing [02 - Aria.dsf] (2/4)\\n", "out Completed: 30%\\r",
                    "out Total: 40%\\r", "wait-signal", "exit 2"],
                "kind": "ripping",
                "waitFor": c => c.job.shown.progress.totalPercent === 40,
                "title": "Ripping",
                "subtitle": "Concurrent ISO + track output",
                "icon": "waveform",
                "percent": "40%",
                "track": "Track 2 / 4",
                "file": "File 30%",
                "fileName": "02 - Aria.dsf"
            }, {
                "tag": "just short of the end is truncated",
                "steps": ["out Processing [last.dsf] (1000/1000)\\n", "out Completed: 99%\\r",
                    "wait-signal", "exit 2"],
                "kind": "ripping",
                "waitFor": c => c.job.shown.progress.filePercent === 99,
                "title": "Ripping",
                "subtitle": null,
                "icon": "waveform",
                "percent": "99%",
                "track": "Track 1000 / 1000",
                "file": null,
                "fileName": "last.dsf"
            }, {
                "tag": "done with elapsed time",
                "steps": ["out Processing [01 - Intro.dsf] (1/1)\\n", "out [elapsed: 00:03:12]\\n"],
                "kind": "done",
                "title": "Done",
                "subtitle": "Finished in 00:03:12",
                "icon": "checkmark.seal.fill",
                "percent": "100%",
                "elapsed": "00:03:12",
                "track": "Track 1 / 1",
                "file": "File 100%",
                "fileName": "01 - Intro.dsf"
            }, {
                "tag": "done without elapsed time",
                "steps": [],
                "kind": "done",
                "title": "Done",
                "subtitle": "Finished",
                "icon": "checkmark.seal.fill",
                "percent": "100%",
                "elapsed": null,
                "track": null,
                "file": null,
                "fileName": null
            }, {
                "tag": "failed",
                "steps": ["out Processing [01 - Intro.dsf] (1/3)\\n", "out cannot read sector 17\\n",
                    "exit 3"],
                "kind": "failed",
                "title": "Failed",
                "subtitle": "Check details below",
                "icon": "xmark.octagon.fill",
                "exitCode": "Exit code 3",
                "message": "cannot read sector 17",
                "percent": "0%",
                "track": "Track 1 / 3",
                "file": null,
                "fileName": "01 - Intro.dsf"
            }, {
                "tag": "cancelled",
                "steps": ["out Processing [01 - Intro.dsf] (1/2)\\n", "wait-signal", "kill INT"],
                "stop": true,
                "kind": "cancelled",
                "title": "Cancelled",
                "subtitle": "Stopped by user",
                "icon": "stop.circle.fill",
                "percent": "0%",
                "track": "Track 1 / 2",
                "file": null,
                "fileName": "01 - Intro.dsf"
            }]
    }
    function test_phase(row) {
        const controller = card.controller
        Run.startScripted(Support, controller, row.steps)
        if (row.stop) {
            tryVerify(() => controller.job.progress.currentTrack !== null)
            controller.stop()
        }
        tryVerify(() => controller.job.phase.kind === row.kind)
        if (row.waitFor)
            tryVerify(() => row.waitFor(controller))

        compare(part("phaseTitle").text, row.title)
        compare(shown("phaseSubtitle"), row.subtitle !== null)
        if (row.subtitle !== null)
            compare(part("phaseSubtitle").text, row.subtitle)
        compare(part("phaseIcon").name, row.icon)
        compare(part("bigPercent").text, row.percent)

        compare(shown("trackCounter"), row.track !== null)
        if (row.track !== null)
            compare(part("trackCounter").text, row.track)
        compare(shown("fileCounter"), row.file !== null)
        if (row.file !== null)
            compare(part("fileCounter").text, row.file)
        compare(shown("fileRow"), row.fileName !== null)
        if (row.fileName !== null)
            compare(part("currentFile").text, row.fileName)

        compare(shown("failureBlock"), row.kind === "failed")
        if (row.kind === "failed") {
            compare(part("exitCode").text, row.exitCode)
            compare(part("failureMessage").text, row.message)
        }
        if (row.kind === "done") {
            compare(shown("elapsedLabel"), row.elapsed !== null)
            if (row.elapsed !== null)
                compare(part("elapsedText").text, row.elapsed)
        }
        if (row.kind === "starting" || row.kind === "ripping")
            verify(shown("elapsedLabel"))
        if (row.kind === "failed" || row.kind === "cancelled")
            verify(!shown("elapsedLabel"))
    }

    function test_elapsedTicksWhileStarting() {
        Run.startScripted(Support, card.controller, ["wait-signal", "exit 2"])
        tryVerify(() => card.controller.job.phase.kind === "starting")
        compare(part("elapsedText").text, "0:00")
        // Ticks on by itself; a loaded machine may skip a second.
        tryVerify(() => /^0:0[1-9]$/.test(part("elapsedText").text), 5000)
    }

    // The card draws the progress and the log with the run's clock: the first of each at once,
    // what follows when the clock moves on, all of the log when its box opens.
    function test_progressAndLogMoveWithTheClock() {
        Support.holdClock(card.controller, 0)
        Run.startScripted(Support, card.controller,
                          ["out Processing [01 - Intro.dsf] (1/2)\\n", "out first note\\n",
                           "sleep 200", "out Completed: 50%\\r", "out second note\\n",
                           "sleep 3000", "out third note\\n", "wait-signal", "exit 2"])
        const job = card.controller.job
        tryCompare(part("trackCounter"), "text", "Track 1 / 2")
        tryCompare(part("rawMessages"), "title", "Raw messages (1)")
        tryVerify(() => job.progress.filePercent === 50 && job.tail.length >= 2)
        // Several ticks of the run's timer, the clock held.
        wait(600)
        compare(part("bigPercent").text, "0%")
        compare(part("rawMessages").title, "Raw messages (1)")

        Support.holdClock(card.controller, 1)
        tryCompare(part("bigPercent"), "text", "25%")
        compare(part("rawMessages").title, "Raw messages (2)")

        tryVerify(() => job.tail.length === 3, 8000)
        wait(600)
        compare(part("rawMessages").title, "Raw messages (2)")
        mouseClick(findChild(part("rawMessages"), "disclosureHeader"))
        compare(part("rawMessages").title, "Raw messages (3)")
        tryCompare(findChild(part("rawMessages"), "disclosureContent"), "visible", true)
        compare(part("tailText").text, "first note\nsecond note\nthird note")
    }

    function test_silenceHintComesAndGoes() {
        Support.setStallThreshold(card.controller, 1)
        Run.startScripted(Support, card.controller,
                          ["out Processing [01 - Intro.dsf] (1/2)\\n", "sleep 2500",
                           "out Completed: 10%\\r", "wait-signal", "exit 2"])
        tryVerify(() => shown("silenceHint"))
        compare(part("silenceHint").text, "No output from the extractor for 1 s")
        tryVerify(() => card.controller.job.progress.filePercent === 10, 5000)
        verify(!shown("silenceHint"))
    }

    // From Stop until the extractor has gone, the card says it is being stopped.
    function test_stoppingLineUntilTheExtractorEnds() {
        Run.startScripted(Support, card.controller,
                          ["out ready\\n", "wait-signal", "sleep 1000", "exit 2"])
        tryVerify(() => card.controller.job.tail.length === 1)
        verify(!shown("stoppingHint"))
        card.controller.stop()
        verify(shown("stoppingHint"))
        compare(part("stoppingHint").text, "Stopping sacd_extract\u2026")
        tryCompare(card.controller, "isRunning", false)
        verify(!shown("stoppingHint"))
        compare(part("phaseTitle").text, "Cancelled")
    }

    function test_timeLeftBesideTheElapsedTime() {
        Run.startScripted(Support, card.controller,
                          ["out Processing [01 - Intro.dsf] (1/1)\\n", "out Completed: 10%\\r",
                           "wait-signal", "exit 2"])
        tryVerify(() => card.controller.job.progress.filePercent === 10)
        verify(!shown("timeLeftText"))
        Support.moveClockAhead(card.controller, 25)
        // 10 % in 25 s leaves 225 s.
        tryVerify(() => shown("timeLeftText"))
        compare(part("timeLeftText").text, "\u00b7 about 4 min left")
    }

    function test_silenceHidesTheTimeLeft() {
        Run.startScripted(Support, card.controller,
                          ["out Processing [01 - Intro.dsf] (1/1)\\n", "out Completed: 10%\\r",
                           "wait-signal", "exit 2"])
        tryVerify(() => card.controller.job.progress.filePercent === 10)
        Support.moveClockAhead(card.controller, 20)
        tryVerify(() => shown("timeLeftText"))
        Support.setStallThreshold(card.controller, 15)
        tryVerify(() => shown("silenceHint"))
        verify(card.controller.job.remainingSeconds !== null)
        verify(!shown("timeLeftText"))
    }

    // Without a file manager on the bus the folder goes to xdg-open; when that fails too, the
    // card says where the files are.
    function test_openFolderOpensTheOutputFolder_data() {
        return [{tag: "xdg-open", fails: false}, {tag: "nothing answers", fails: true}]
    }
    function test_openFolderOpensTheOutputFolder(row) {
        Support.catchOpenedFolders(card.controller.folderOpener, row.fails)
        Run.startScripted(Support, card.controller, [])
        tryVerify(() => card.controller.job.written !== null)
        verify(shown("openFolderButton"))
        verify(!shown("folderNotice"))
        mouseClick(part("openFolderButton"))
        let opened = []
        tryVerify(() => (opened = opened.concat(Support.takeOpenedFolders())).length > 0)
        compare(opened, [card.controller.outputDir])
        if (row.fails)
            tryCompare(part("folderNotice"), "text",
                       "No file manager answered; the files are in " + card.controller.outputDir)
        wait(100)
        compare(shown("folderNotice"), row.fails)
    }

    // A done rip that wrote nothing warns as the queue row does.
    function test_writtenNothingWarns() {
        Run.startScripted(Support, card.controller, ["exit 0"])
        tryVerify(() => card.controller.job.written !== null)
        compare(card.controller.job.written.files, 0)
        compare(part("writtenText").symbol, "exclamationmark.triangle.fill")
        tryVerify(() => Qt.colorEqual(part("writtenText").color, Theme.orange))
    }

    // A file that was there before the rip and that it overwrote is named, in orange.
    function test_replacedFilesAreNamed() {
        Support.installSimulator()
        const out = Support.makeTempDir()
        verify(Support.writeFile(out + "/01 - Aria.dsf", "an earlier disc's track"))
        Support.useScript(["args " + out + "/01 - Aria.dsf", "args " + out + "/02 - New.dsf",
                           "exit 0"])
        card.controller.outputDir = out
        card.controller.inputPath = "/discs/album.iso"
        card.controller.start()
        tryVerify(() => card.controller.job.written !== null)
        compare(card.controller.job.written.replaced, [out + "/01 - Aria.dsf"])
        verify(shown("replacedText"))
        compare(part("replacedText").text, "Replaced 1 file that was already there: 01 - Aria.dsf")
        verify(Qt.colorEqual(part("replacedText").color, Theme.orange))
        compare(card.controller.job.written.files, 2)
    }

    // The line says the files were checked; a damaged one turns it red and lists it.
    function test_checkedFilesLine_data() {
        return [
            {tag: "sound", damaged: 0, text: "3 files · 2.1 MB · checked", tint: "secondary",
             symbol: "doc", findings: []},
            {tag: "one cut", damaged: 2, tint: "red", symbol: "xmark.octagon.fill",
             text: "1 of 3 files damaged: 02 - Two.dsf: header promises 712.8 kB, the file "
                   + "holds 475.2 kB",
             findings: ["02 - Two.dsf: header promises 712.8 kB, the file holds 475.2 kB"]},
        ]
    }
    function test_checkedFilesLine(row) {
        Run.startDemo(Support, card.controller, row.damaged)
        tryVerify(() => card.controller.job.written !== null, 20000)
        compare(card.controller.job.written.damaged.length, row.findings.length)
        const line = part("writtenText")
        compare(line.text, row.text)
        compare(line.symbol, row.symbol)
        tryVerify(() => Qt.colorEqual(line.color, Theme.tint(row.tint)))
        compare(shown("findingsList"), row.findings.length > 0)
        if (row.findings.length === 0)
            return
        compare(part("findingsList").title, "Check findings (1)")
        mouseClick(findChild(part("findingsList"), "disclosureHeader"))
        compare(part("findingsText").text, row.findings.join("\n"))
    }

    function test_failureBeforeLaunch() {
        Support.installSimulator()
        card.controller.inputPath = "   "
        card.controller.start()
        compare(card.controller.job.phase.kind, "failed")
        verify(shown("failureBlock"))
        // -1: no extractor ran.
        verify(shown("exitCode"))
        compare(part("exitCode").text, "Exit code -1")
        compare(part("failureMessage").text, "Input not set")
        compare(part("failureMessage").readOnly, true)
        compare(part("failureMessage").selectByMouse, true)
        verify(!shown("rawMessages"))
    }

    // The title counts every line of the log; the box shows the newest 40.
    function test_rawMessagesCountWhatTheyShow() {
        const steps = []
        for (let n = 1; n <= 80; ++n)
            steps.push("out message " + n + "\\n")
        Run.startScripted(Support, card.controller, steps)
        tryVerify(() => card.controller.job.phase.kind === "done")
        compare(card.controller.job.tail.length, 80)

        const raw = part("rawMessages")
        verify(shown("rawMessages"))
        compare(raw.title, "Raw messages (80)")
        verify(!findChild(raw, "disclosureContent").visible)
        mouseClick(findChild(raw, "disclosureHeader"))
        compare(card.showDetails, true)
        tryCompare(findChild(raw, "disclosureContent"), "visible", true)

        const lines = part("tailText").text.split("\n")
        compare(lines.length, 40)
        compare(lines[0], "message 41")
        compare(lines[39], "message 80")
    }

    // Copy puts the arguments the rip ran with and every raw message on the clipboard.
    function test_copyRawMessagesForABugReport() {
        Run.startScripted(Support, card.controller, ["out first words\\n", "out last words\\n"])
        tryVerify(() => card.controller.job.phase.kind === "done")
        mouseClick(findChild(part("rawMessages"), "disclosureHeader"))
        tryCompare(findChild(part("rawMessages"), "disclosureContent"), "visible", true)
        // The button takes the click once the opening box has revealed it.
        tryVerify(() => {
            mouseClick(part("copyRawMessagesButton"))
            return Support.clipboardText() !== ""
        })
        const lines = Support.clipboardText().split("\n")
        verify(lines[0].startsWith("Tolvane "))
        verify(lines[1].startsWith("sacd_extract "))
        verify(lines[1].includes(" -o " + card.controller.outputDir))
        compare(lines.slice(2, 5), ["Raw messages:", "first words", "last words"])
    }
}

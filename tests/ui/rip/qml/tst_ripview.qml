// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtTest
import QtQuick.Controls
import QtQuick.Dialogs
import Tolvane
import RipViewTest
import "RunHelpers.js" as Run

TestCase {
    id: testCase
    name: "RipView"
    width: 900
    height: 1100
    visible: true
    when: windowShown

    Component {
        id: viewComponent
        RipView {
            width: testCase.width
            height: testCase.height
            controller: RipController {}
        }
    }

    property RipView view
    readonly property RipController controller: view ? view.controller : null

    function init() {
        Support.installSimulator()
        view = createTemporaryObject(viewComponent, testCase)
        view.controller.outputDir = Support.makeTempDir()
        // Rows that wrap settle a frame after the screen gets its width.
        waitForRendering(view)
    }
    function cleanup() {
        if (controller.isRunning) {
            controller.stop()
            tryCompare(controller, "isRunning", false)
        }
        Support.clearScript()
        Support.setEnv("TOLVANE_SIM_SECONDS", "")
        Support.setEnv("TOLVANE_SIM_DAMAGE", "")
    }

    function part(name) {
        const item = findChild(view, name)
        verify(item, name)
        return item
    }
    function makeDisc(title) {
        const path = Support.makeTempDir() + "/album.iso"
        verify(Support.writeFile(path, "#tolvane-sim-disc\n" + title + "\nTitle: " + title + "\n"
                                 + "  Track 1: Dawn (04:12)\n  Track 2: Fjord (06:40)\n"))
        return path
    }
    function typeText(text) {
        for (const c of text)
            keyClick(c)
    }

    function test_startRule_data() {
        return [{
                "tag": "empty",
                "source": "",
                "enabled": false
            }, {
                "tag": "spaces",
                "source": "   ",
                "enabled": false
            }, {
                "tag": "tabs and other space separators",
                "source": "\t\u00a0\u2003",
                "enabled": false
            }, {
                "tag": "one character",
                "source": "x",
                "enabled": true
            }, {
                "tag": "padded path",
                "source": "  /discs/a.iso ",
                "enabled": true
            }]
    }
    function test_startRule(row) {
        controller.inputPath = row.source
        const button = part("actionButton")
        mouseMove(view, 2, 2)
        compare(button.enabled, row.enabled)
        // A disabled button must not look pressable: neutral face, muted label.
        verify(Qt.colorEqual(button.faceColor, row.enabled ? Theme.accent : Theme.disabledFill),
               String(button.faceColor))
        verify(Qt.colorEqual(button.labelColor, row.enabled ? Theme.palette.highlightedText : Theme.tertiary))
    }

    // Start ↔ Stop moves the face between accent and red on the spring, not in one jump.
    function test_actionFaceSpringsBetweenAccentAndRed() {
        const button = part("actionButton")
        mouseMove(view, 2, 2)
        controller.inputPath = "/discs/album.iso"
        verify(Qt.colorEqual(button.faceColor, Theme.accent))
        Run.startScripted(Support, controller, ["wait-signal", "exit 2"])
        verify(Qt.colorEqual(button.tint, Theme.redFill))
        verify(!Qt.colorEqual(button.shownTint, Theme.redFill))
        tryVerify(() => Qt.colorEqual(button.faceColor, Theme.redFill))
        controller.stop()
        tryCompare(controller, "isRunning", false)
        verify(!Qt.colorEqual(button.shownTint, Theme.accent))
        tryVerify(() => Qt.colorEqual(button.faceColor, Theme.accent))
    }

    function test_typingWritesTheSourceOnEveryKeystroke() {
        const field = part("sourceField")
        mouseClick(field)
        typeText("ab")
        compare(controller.inputPath, "ab")
        verify(part("actionButton").enabled)
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Backspace)
        compare(controller.inputPath, "")
        verify(!part("actionButton").enabled)
    }

    // Clearing the source during a rip leaves Stop, by click and by Ctrl+Return.
    function test_stopStaysAvailableWhenTheSourceIsCleared() {
        Support.setEnv("TOLVANE_SIM_SECONDS", "60")
        controller.inputPath = makeDisc("Long Disc")
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        tryCompare(part("phaseTitle"), "text", "Ripping", 8000)
        const field = part("sourceField")
        mouseClick(field)
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        compare(controller.inputPath, "")
        const button = part("actionButton")
        compare(button.text, "Stop")
        verify(button.enabled)
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        tryCompare(part("phaseTitle"), "text", "Cancelled", 8000)
        // Busy until what it left behind is counted.
        tryCompare(controller, "isRunning", false)
        verify(!button.enabled)
    }

    // A dialog choice that is not a local file (here: none) leaves its field as it was; the
    // dialogs themselves refuse to preset a file that does not exist.
    function test_pickersTakeOnlyLocalFiles_data() {
        return [{
                "tag": "ISO, no local file",
                "dialog": "isoDialog",
                "choice": "selectedFile",
                "field": "inputPath",
                "local": false
            }, {
                "tag": "ISO, a local file",
                "dialog": "isoDialog",
                "choice": "selectedFile",
                "field": "inputPath",
                "local": true
            }, {
                "tag": "output, no local folder",
                "dialog": "outputDialog",
                "choice": "selectedFolder",
                "field": "outputDir",
                "local": false
            }]
    }
    function test_pickersTakeOnlyLocalFiles(row) {
        controller[row.field] = "/before/album.iso"
        const dialog = part(row.dialog)
        const picked = row.field === "inputPath" ? makeDisc("Picked") : Support.makeTempDir()
        if (row.local)
            dialog[row.choice] = DesktopFiles.fileUrl(picked)
        compare(DesktopFiles.localPath(dialog[row.choice]), row.local ? picked : "")
        dialog.accepted()
        compare(controller[row.field], row.local ? picked : "/before/album.iso")
    }

    function test_rescanProbesOnlyWhileNoRipRuns() {
        Run.startScripted(Support, controller, ["wait-signal", "exit 2"])
        verify(controller.isRunning)
        const disc = makeDisc("Rescanned Disc")
        // Set during the rip, so the change itself schedules no probe.
        controller.inputPath = disc
        mouseClick(part("rescanButton"))
        wait(700)
        // The rip started before its source was checked: the card names it, not checked.
        compare(controller.sourceCheck.status.kind, "unchecked")
        compare(part("statusHeadline").text, "album.iso")

        controller.stop()
        tryCompare(controller, "isRunning", false)
        Support.clearScript()
        mouseClick(part("rescanButton"))
        // At once: the probe is under way well inside the 400 ms pause after an edit.
        tryVerify(() => controller.sourceCheck.status.kind !== "unchecked", 150)
        tryVerify(() => controller.sourceCheck.status.kind === "fileReady", 8000)
        compare(part("statusHeadline").text, "Rescanned Disc")
    }

    function test_dsfNoPadFollowsTheFormat_data() {
        return [{
                "tag": "DSF",
                "enabled": true
            }, {
                "tag": "DSDIFF",
                "enabled": false
            }, {
                "tag": "DSDIFF · Edit Master",
                "enabled": false
            }, {
                "tag": "ISO",
                "enabled": false
            }, {
                "tag": "ISO + DSF",
                "enabled": true
            }, {
                "tag": "ISO + DSDIFF",
                "enabled": false
            }]
    }
    function test_dsfNoPadFollowsTheFormat(row) {
        controller.dsfNoPad = true
        mouseClick(part("formatRow_" + row.tag))
        compare(controller.format, row.tag)
        const box = part("dsfNoPadBox")
        compare(box.enabled, row.enabled)
        verify(box.checked)
        verify(controller.dsfNoPad)
        compare(badgeText(), "2 active")
    }

    function test_concatenateNeedsTracks_data() {
        return [{
                "tag": "empty",
                "tracks": "",
                "enabled": false
            }, {
                "tag": "blank",
                "tracks": "  \t",
                "enabled": false
            }, {
                "tag": "a selection",
                "tracks": "1,3",
                "enabled": true
            }]
    }
    function test_concatenateNeedsTracks(row) {
        controller.concatenate = true
        controller.trackSelection = row.tracks
        const box = part("concatenateBox")
        compare(box.enabled, row.enabled)
        verify(box.checked)
        verify(controller.concatenate)
    }

    function test_hintsShowOnHover() {
        const rescan = part("rescanButton")
        mouseMove(rescan, rescan.width / 2, rescan.height / 2)
        tryCompare(rescan.ToolTip, "visible", true)
        compare(rescan.ToolTip.text, "Re-scan input")

        // The disabled box takes no hover; the cell around it shows its hint.
        const box = part("concatenateBox")
        verify(!box.enabled)
        mouseMove(box, box.width / 2, box.height / 2)
        tryCompare(box.parent.ToolTip, "visible", true)
        compare(box.parent.ToolTip.text,
                "Merge selected tracks (-t) into a single file. Needs Tracks set.")
    }

    function test_badgeCountsTheOptionsSwitchedOn() {
        controller.convertDSTtoDSD = false
        const badge = part("activeBadge")
        verify(!badge.visible)
        for (const label of ["Export CUE sheet", "Artist in folder", "Print only (no rip)"]) {
            const box = findOption(label)
            mouseClick(box)
        }
        verify(controller.exportCUE && controller.artistInFolder && controller.printOnly)
        verify(badge.visible)
        compare(badgeText(), "3 active")
        // A disabled option still counts.
        controller.format = "DSDIFF"
        controller.dsfNoPad = true
        compare(badgeText(), "4 active")
        // The checksums are an option of Tolvane's own, in the same grid.
        mouseClick(findOption("Write checksums"))
        verify(controller.writeManifest)
        compare(badgeText(), "5 active")
    }
    function findOption(label) {
        const grid = part("optionsCard")
        const found = []
        collect(grid, item => item.text === label && item.checkable === true, found)
        verify(found.length === 1, label)
        return found[0]
    }
    function badgeText() {
        const found = []
        collect(part("activeBadge"), item => item.text !== undefined, found)
        return found[0].text
    }
    function collect(item, accept, found) {
        if (accept(item))
            found.push(item)
        const children = item.children ?? []
        for (let i = 0; i < children.length; ++i)
            collect(children[i], accept, found)
    }

    function test_clickingAFormatRowSelectsOnlyIt() {
        mouseClick(part("formatRow_ISO"))
        compare(controller.format, "ISO")
        const selected = ["DSF", "DSDIFF", "DSDIFF · Edit Master", "ISO", "ISO + DSF",
                          "ISO + DSDIFF"].filter(f => part("formatRow_" + f).selected)
        compare(selected, ["ISO"])
    }

    function test_channelPicker() {
        const segments = []
        collect(part("channelPicker"), item => item.clicked !== undefined
                                               && item.checkable === true, segments)
        compare(segments.map(segment => segment.text), ["2 ch", "Multichannel"])
        // The segments share the picker's width equally.
        waitForRendering(part("channelPicker"))
        compare(segments[0].width, segments[1].width)
        mouseClick(segments[1])
        compare(controller.channels, "Multichannel")
    }

    function test_optionsCollapseWhenARunStarts() {
        verify(view.optionsExpanded)
        verify(findChild(part("optionsCard"), "disclosureContent").visible)
        Run.startScripted(Support, controller, ["wait-signal", "exit 2"])
        verify(!view.optionsExpanded)
        tryCompare(findChild(part("optionsCard"), "disclosureContent"), "visible", false)
        controller.stop()
        tryCompare(controller, "isRunning", false)
        verify(!view.optionsExpanded)
    }

    function test_wholeSessionThroughTheWindow() {
        Support.setEnv("TOLVANE_SIM_SECONDS", "1.5")
        const disc = makeDisc("Nordic Nocturnes")
        mouseClick(part("sourceField"))
        typeText(disc)
        compare(controller.inputPath, disc)
        tryCompare(part("statusHeadline"), "text", "Nordic Nocturnes", 8000)
        compare(part("statusDetail").text, "album.iso · 2 tracks · ready to rip")
        // The badge fades in from the next frame on.
        tryVerify(() => part("readyBadge").visible)

        keyClick(Qt.Key_Return, Qt.ControlModifier)
        verify(controller.isRunning)
        compare(part("actionButton").text, "Stop")
        verify(Qt.colorEqual(part("actionButton").tint, Theme.redFill))
        tryCompare(part("phaseTitle"), "text", "Ripping", 8000)
        tryCompare(part("phaseTitle"), "text", "Done", 15000)
        // Busy until what it wrote is counted.
        tryCompare(controller, "isRunning", false)
        compare(part("actionButton").text, "Start Rip")
        compare(part("bigPercent").text, "100%")
        verify(part("elapsedLabel").visible)
        verify(/^\d\d:\d\d:\d\d$/.test(part("elapsedText").text), part("elapsedText").text)
        compare(part("phaseSubtitle").text, "Finished in " + part("elapsedText").text)
    }

    function test_stopMidRunEndsCancelled() {
        Support.setEnv("TOLVANE_SIM_SECONDS", "60")
        controller.inputPath = makeDisc("Long Disc")
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        tryCompare(part("phaseTitle"), "text", "Ripping", 8000)
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        tryCompare(part("phaseTitle"), "text", "Cancelled", 8000)
        compare(part("phaseSubtitle").text, "Stopped by user")
        tryCompare(controller, "isRunning", false)
        // The file it was writing when stopped is named as left unfinished.
        compare(part("writtenText").text.indexOf("Left behind: 01 - "), 0)
        verify(part("writtenText").text.indexOf(", incomplete)") > 0, part("writtenText").text)
    }

    function test_scanButtonIsDisabledDuringARip() {
        verify(part("scanButton").enabled)
        Run.startScripted(Support, controller, ["wait-signal", "exit 2"])
        verify(!part("scanButton").enabled)
        verify(part("browseIsoButton").enabled)
    }

    // During a queue run the settings and the source are locked and say why, the action button
    // stops the queue by click and by Ctrl+Return, the rows say which format each disc got, and
    // the user's own source text comes back at the end.
    function test_queueLocksTheSettingsAndTheActionButtonStopsIt() {
        Support.setEnv("TOLVANE_SIM_SECONDS", "60")
        controller.format = "DSDIFF"
        controller.trackSelection = "1"
        controller.inputPath = "~/my own typing.iso"
        controller.queue.add([makeDisc("First Disc"), makeDisc("Second Disc")])
        part("queueButton").clicked()
        tryCompare(part("phaseTitle"), "text", "Ripping", 8000)
        const locked = ["sourceField", "outputField", "browseOutputButton", "tracksField",
                        "channelPicker", "formatRow_DSF", "dsfNoPadBox", "concatenateBox",
                        "browseIsoButton", "addToQueueButton"]
        for (const name of locked) {
            verify(!part(name).enabled, name)
            compare(part(name).Accessible.description, "Locked while the queue runs", name)
        }
        compare(part("queueItemFormat").text, "DSDIFF")
        const button = part("actionButton")
        compare(button.text, "Stop Queue")
        verify(button.enabled)
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        tryCompare(controller.queue, "running", false, 8000)
        // The interrupted disc waits again, for the next start.
        compare(controller.queue.waitingCount, 2)
        compare(controller.queue.summary, "")
        compare(controller.inputPath, "~/my own typing.iso")
        verify(part("sourceField").enabled)
        compare(button.text, "Start Rip")
    }

    // "Add to queue" takes the source field's text, a file or a player, and empties the field,
    // where the keyboard is then, for the next; a folder queues the images directly inside it
    // in name order, or says it has none.
    function test_addToQueueAndFolders() {
        const button = part("addToQueueButton")
        verify(!button.enabled)
        compare(button.Accessible.description, "Needs a source")
        controller.inputPath = "player.local:2002"
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(controller.inputPath, "")
        verify(part("sourceField").activeFocus)
        compare(Support.queueSources(controller.queue), ["player.local:2002"])

        const folder = Support.makeTempDir()
        for (const name of ["b.ISO", "a.iso", "c.iso.part", "notes.txt"])
            verify(Support.writeFile(folder + "/" + name, "image"))
        verify(Support.dropFiles(view, 300, 300, [folder]))
        compare(Support.queueSources(controller.queue),
                ["player.local:2002", folder + "/a.iso", folder + "/b.ISO"])
        compare(controller.queue.notice, "")

        const empty = Support.makeTempDir()
        controller.queue.add([empty])
        compare(controller.queue.count, 3)
        tryCompare(part("queueNotice"), "visible", true)
        verify(part("queueNotice").text.startsWith("No ISO images in"))
    }

    function test_droppedFileBecomesTheSource() {
        const disc = makeDisc("Dropped Disc")
        compare(controller.inputPath, "")
        compare(controller.queue.count, 0)
        verify(Support.dropFiles(view, 300, 300, [disc]))
        compare(controller.inputPath, disc)
        tryVerify(() => controller.sourceCheck.status.kind === "fileReady", 8000)
    }

    function test_severalDroppedFilesJoinTheQueue() {
        const first = makeDisc("First Disc")
        const second = makeDisc("Second Disc")
        verify(Support.dropFiles(view, 300, 300, [first, second]))
        compare(controller.inputPath, "")
        compare(Support.queueSources(controller.queue), [first, second])
        tryCompare(part("queueCard"), "visible", true)
        compare(part("queueButton").text, "Rip all (2)")
        // The list lays its rows out when it is next polished.
        tryVerify(() => findChild(view, "queueItemName") !== null)
        compare(part("queueItemName").text, first.substring(first.lastIndexOf("/") + 1))
        compare(part("queueItemState").text, "Waiting")
        controller.queue.remove(1)
        compare(part("queueButton").text, "Rip all (1)")
    }

    function test_browseButtonsOpenTheirPickers() {
        const disc = makeDisc("Picked Disc")
        controller.inputPath = disc
        const isoDialog = part("isoDialog")
        mouseClick(part("browseIsoButton"))
        tryCompare(isoDialog, "visible", true)
        compare(isoDialog.title, "Select an SACD ISO image")
        compare(isoDialog.fileMode, FileDialog.OpenFiles)
        compare(isoDialog.currentFolder,
                DesktopFiles.fileUrl(disc.substring(0, disc.lastIndexOf("/"))))
        isoDialog.reject()
        tryCompare(isoDialog, "visible", false)
        compare(controller.inputPath, disc)

        const outputDialog = part("outputDialog")
        mouseClick(part("browseOutputButton"))
        tryCompare(outputDialog, "visible", true)
        compare(outputDialog.title, "Select output directory")
        compare(outputDialog.currentFolder, DesktopFiles.fileUrl(controller.outputDir))
        outputDialog.reject()
        tryCompare(outputDialog, "visible", false)
    }

    function test_everyControlHasAnAccessibleName() {
        const controls = []
        collect(view, item => item.activeFocusOnTab === true && item.visible, controls)
        verify(controls.length > 20)
        for (const control of controls)
            verify(control.Accessible.name.length > 0, control.toString())
    }

    function test_tabOrderFollowsTheLayout() {
        controller.trackSelection = "1"
        controller.inputPath = "/discs/album.iso"
        mouseClick(part("sourceField"))
        // Each radio group is one stop, its checked button.
        const expected = ["Source", "Re-scan input", "Scan network", "Browse ISO…",
                          "Add to queue", "Output directory", "Browse for output directory", "DSF",
                          "2 ch", "Tracks", "Options", "Convert DST → DSD",
                          "Export CUE sheet", "Include pauses", "DSF no-pad", "Artist in folder",
                          "Performer in filename", "Print only (no rip)",
                          "Concatenate selected", "Write checksums", "Start Rip"]
        const seen = [view.Window.activeFocusItem.Accessible.name]
        for (let i = 1; i < expected.length; ++i) {
            keyClick(Qt.Key_Tab)
            seen.push(view.Window.activeFocusItem.Accessible.name)
        }
        compare(seen, expected)
    }

    // The arrow keys move through a radio group and pick what they reach; the group's Tab stop
    // follows the pick.
    function test_arrowKeysPickInsideARadioGroup_data() {
        return [{
                "tag": "format list",
                "first": "formatRow_DSF",
                "keys": [Qt.Key_Down, Qt.Key_Down, Qt.Key_Up],
                "field": "format",
                "picked": ["DSDIFF", "DSDIFF · Edit Master", "DSDIFF"]
            }, {
                "tag": "channel picker",
                "keys": [Qt.Key_Right, Qt.Key_Right, Qt.Key_Left],
                "field": "channels",
                "picked": ["Multichannel", "Multichannel", "2 ch"]
            }]
    }
    function test_arrowKeysPickInsideARadioGroup(row) {
        const start = row.first ? part(row.first) : segmentsOf("channelPicker")[0]
        start.forceActiveFocus(Qt.TabFocusReason)
        for (let i = 0; i < row.keys.length; ++i) {
            keyClick(row.keys[i])
            compare(controller[row.field], row.picked[i])
            const focused = view.Window.activeFocusItem
            compare(focused.text, row.picked[i])
            verify(focused.checked, "checked")
            verify(focused.activeFocusOnTab, "a Tab stop")
        }
        verify(!start.activeFocusOnTab || start.checked)
    }
    function segmentsOf(name) {
        const segments = []
        collect(part(name), item => item.clicked !== undefined && item.checkable === true,
                segments)
        return segments
    }

    // The wheel scrolls the queue list, and at the list's end goes on to the page.
    function test_wheelGoesOnToThePageAtTheListsEnds() {
        view.height = 500
        const folder = Support.makeTempDir()
        const paths = []
        for (let n = 0; n < 30; ++n)
            paths.push(folder + "/disc" + n + ".iso")
        controller.queue.add(paths)
        const list = part("queueList")
        tryVerify(() => list.contentHeight > list.height)
        const page = view.flickable
        page.contentY = list.mapToItem(page.contentItem, 0, 0).y - 20
        list.positionViewAtIndex(10, ListView.Beginning)
        waitForRendering(view)
        const pageY = page.contentY
        const listY = list.contentY
        mouseWheel(list, list.width / 2, list.height / 2, 0, 120)
        tryVerify(() => list.contentY < listY)
        compare(page.contentY, pageY)

        // A quick spin: the first notches take the list to its start, the rest go on.
        list.positionViewAtIndex(1, ListView.Beginning)
        waitForRendering(view)
        for (let notch = 0; notch < 6; ++notch)
            mouseWheel(list, list.width / 2, list.height / 2, 0, 120)
        tryVerify(() => page.contentY < pageY)
        verify(list.atYBeginning)
    }

    // A skipped row waits again by its Try again button, or by Return on the row.
    function test_skippedRowCanBeTriedAgain() {
        const folder = Support.makeTempDir()
        controller.queue.add([folder + "/missing.iso"])
        const skipped = () => {
            controller.queue.start()
            tryCompare(part("queueItemState"), "text", "Skipped", 8000)
        }
        skipped()
        const retry = part("queueItemRetry")
        verify(retry.visible)
        compare(retry.Accessible.name, "Try again: missing.iso")
        // The row lays its new button out with the next frame.
        waitForRendering(view)
        mouseClick(retry)
        tryCompare(part("queueItemState"), "text", "Waiting")
        verify(!retry.visible)
        compare(controller.queue.waitingCount, 1)

        skipped()
        part("queueList").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        compare(part("queueItemState").text, "Waiting")
    }

    // However long the queue, its list is one Tab stop of bounded height with its own scroll:
    // the arrow keys move between rows, Delete removes a waiting one.
    function test_queueListIsOneTabStop() {
        const folder = Support.makeTempDir()
        const paths = []
        for (let i = 0; i < 12; ++i) {
            paths.push(folder + "/disc" + i + ".iso")
            verify(Support.writeFile(paths[i], "image"))
        }
        controller.queue.add(paths)
        tryCompare(part("queueCard"), "visible", true)
        waitForRendering(view)
        const list = part("queueList")
        compare(list.Accessible.role, Accessible.List)
        compare(list.Accessible.name, "Queue")
        verify(list.height < list.contentHeight / 1.5, list.height + " of " + list.contentHeight)

        mouseClick(part("sourceField"))
        const name = () => view.Window.activeFocusItem.Accessible.name
        const seen = []
        for (let i = 0; i < 6; ++i) {
            keyClick(Qt.Key_Tab)
            seen.push(name())
        }
        compare(seen, ["Re-scan input", "Scan network", "Browse ISO…", "disc0.iso, Waiting",
                       "Output directory", "Browse for output directory"])
        keyClick(Qt.Key_Backtab)
        keyClick(Qt.Key_Backtab)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(list.currentIndex, 2)
        compare(name(), "disc2.iso, Waiting")
        compare(view.Window.activeFocusItem.Accessible.role, Accessible.ListItem)
        keyClick(Qt.Key_Delete)
        compare(controller.queue.count, 11)
        verify(!Support.queueSources(controller.queue).some(source => source.endsWith("/disc2.iso")))
        compare(name(), "disc3.iso, Waiting")
    }

    // Without an extractor Start and Rip all cannot act and say why, and the status card says
    // what is missing; one installed meanwhile counts once the window is active again.
    function test_missingExtractorIsSaidBeforeStart() {
        controller.inputPath = makeDisc("Waiting Disc")
        controller.queue.add([makeDisc("Queued Disc")])
        Support.setEnv("TOLVANE_RESOURCE_DIR", Support.makeTempDir())
        controller.sourceCheck.extractor.refresh()
        const button = part("actionButton")
        verify(!button.enabled)
        compare(button.Accessible.description, "sacd_extract is not installed")
        verify(!part("queueButton").enabled)
        compare(part("queueButton").Accessible.description, "sacd_extract is not installed")
        compare(part("statusHeadline").text, "sacd_extract is not installed")

        Support.installSimulator()
        const other = createTemporaryObject(otherWindow, testCase)
        other.requestActivate()
        tryCompare(other, "active", true)
        view.Window.window.requestActivate()
        tryCompare(view.Window.window, "active", true)
        tryCompare(button, "enabled", true)
        compare(button.Accessible.description, "")
        verify(part("queueButton").enabled)
    }
    Component {
        id: otherWindow
        Window {
            width: 100
            height: 100
            visible: true
        }
    }

    // Ctrl+O is Browse ISO…, which offers every file: an image may have any name.
    function test_ctrlOOpensBrowseIso() {
        const isoDialog = part("isoDialog")
        mouseClick(part("sourceField"))
        keyClick(Qt.Key_O, Qt.ControlModifier)
        tryCompare(isoDialog, "visible", true)
        // Qt's own "All Files (*)" at most: no pattern narrows the choice.
        verify(isoDialog.nameFilters.every(filter => filter.endsWith("(*)")),
               JSON.stringify(isoDialog.nameFilters))
        isoDialog.reject()
        tryCompare(isoDialog, "visible", false)
    }

    // A selection naming a track the disc does not have is marked before Start.
    function test_trackPastTheDiscIsMarked() {
        controller.inputPath = makeDisc("Two Tracks")
        tryCompare(part("statusHeadline"), "text", "Two Tracks", 8000)
        const warning = part("tracksWarning")
        controller.trackSelection = "1,2"
        verify(!warning.visible)
        controller.trackSelection = "1,9"
        verify(warning.visible)
        compare(warning.text, "Track 9 is not on this disc")
        compare(part("tracksField").Accessible.description, "Track 9 is not on this disc")
        controller.inputPath = ""
        tryVerify(() => !warning.visible, 8000)
    }

    // "Add to queue" names itself wherever its line has room, beside the source field or on a
    // line of its own below it, and is its symbol alone where not; the field keeps its 20
    // characters either way.
    function test_addToQueueShowsItsTextWhereThereIsRoom_data() {
        return [{tag: "wide", width: 1600, showsText: true},
                {tag: "the default window's screen", width: 800, showsText: true},
                {tag: "too narrow for the named buttons", width: 420, showsText: false}]
    }
    function test_addToQueueShowsItsTextWhereThereIsRoom(row) {
        view.width = row.width
        waitForRendering(view)
        const button = part("addToQueueButton")
        compare(button.showsText, row.showsText)
        compare(button.Accessible.name, "Add to queue")
        const field = part("sourceField")
        fieldMetrics.font = field.font
        verify(field.width >= 20 * fieldMetrics.averageCharacterWidth, field.width)
    }
    FontMetrics {
        id: fieldMetrics
    }

    function queueOf(count, missing) {
        const folder = Support.makeTempDir()
        const paths = []
        for (let i = 0; i < count; ++i) {
            paths.push(folder + "/disc" + String(i).padStart(2, "0") + ".iso")
            if (i >= missing)
                verify(Support.writeFile(paths[i], "image"))
        }
        controller.queue.add(paths)
        tryCompare(part("queueCard"), "visible", true)
        waitForRendering(view)
        return part("queueList")
    }
    function rowInView(list, index) {
        const row = list.itemAtIndex(index)
        return row !== null && row.y >= list.contentY - 0.5
               && row.y + row.height <= list.contentY + list.height + 0.5
    }

    // Home, End, Page Up and Page Down move the keyboard's row, which is highlighted while the
    // list has the focus.
    function test_queueListKeys() {
        const list = queueOf(30, 0)
        list.forceActiveFocus()
        const highlight = () => list.currentItem.children[0].color.a > 0
        verify(highlight())
        keyClick(Qt.Key_End)
        compare(list.currentIndex, 29)
        verify(rowInView(list, 29))
        keyClick(Qt.Key_PageUp)
        verify(list.currentIndex < 29 && list.currentIndex > 20, list.currentIndex)
        verify(rowInView(list, list.currentIndex))
        keyClick(Qt.Key_Home)
        compare(list.currentIndex, 0)
        verify(rowInView(list, 0))
        keyClick(Qt.Key_PageDown)
        verify(list.currentIndex > 1, list.currentIndex)
        verify(highlight())
        mouseClick(part("sourceField"))
        verify(!highlight())
    }

    // A Delete that removes nothing says why, on screen and to the reader: on a finished row,
    // and on the row that rips.
    function test_deleteOnARowThatStaysSaysWhy_data() {
        return [{tag: "finished", seconds: "0", missing: 1,
                 notice: " is finished; Clear finished removes it"},
                {tag: "ripping", seconds: "60", missing: 0,
                 notice: " is being ripped and stays in the queue"}]
    }
    function test_deleteOnARowThatStaysSaysWhy(row) {
        Support.setEnv("TOLVANE_SIM_SECONDS", row.seconds)
        const list = queueOf(3, row.missing)
        controller.queue.start()
        if (row.missing > 0)
            tryCompare(controller.queue, "running", false, 20000)
        else
            tryVerify(() => controller.queue.currentIndex === 0 && controller.isRunning, 20000)
        list.forceActiveFocus()
        list.currentIndex = 0
        keyClick(Qt.Key_Delete)
        compare(controller.queue.count, 3)
        // The row is named as it shows: the album its check found, or the file.
        const notice = list.currentItem.title + row.notice
        compare(part("queueNotice").text, notice)
        compare(list.Accessible.description, notice)
        keyClick(Qt.Key_Down)
        compare(part("queueNotice").visible, false)
    }

    // The ripping row stays in view with the next two below it, as the discs before it finish.
    function test_rippingRowKeepsTheNextTwoInView() {
        Support.setEnv("TOLVANE_SIM_SECONDS", "60")
        const list = queueOf(20, 12)
        controller.queue.start()
        tryVerify(() => controller.queue.currentIndex === 12 && controller.isRunning, 20000)
        waitForRendering(view)
        for (const index of [12, 13, 14])
            tryVerify(() => rowInView(list, index), 3000, "row " + index)
    }

    // The action bar stays in view whatever the column's scroll; after Start its job line shows
    // the rip at once, and activating it brings the progress card into view.
    function test_actionBarShowsTheJobAndLeadsToItsCard() {
        Support.setEnv("TOLVANE_SIM_SECONDS", "60")
        view.height = 560
        waitForRendering(view)
        const flick = view.flickable
        const bar = part("actionBar")
        const insideView = item => {
            const box = item.mapToItem(view, 0, 0, item.width, item.height)
            return box.y >= -0.5 && box.y + box.height <= view.height + 0.5
        }
        verify(insideView(part("actionButton")))
        verify(!part("jobLineHolder").visible)
        controller.inputPath = makeDisc("Pinned Disc")
        flick.contentY = 0
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        compare(flick.contentY, 0)
        const line = part("jobLine")
        verify(line.visible && insideView(line))
        tryCompare(part("jobLineTitle"), "text", "Ripping", 8000)
        verify(!insideView(part("progressCard")))
        mouseClick(line)
        verify(insideView(part("progressCard")) || part("progressCard").height > flick.height)
        verify(insideView(bar))
        part("actionButton").clicked()
        tryCompare(part("jobLineTitle"), "text", "Cancelled", 8000)
    }

    // The job line shows the line that tells why: the newest one that is neither progress nor
    // the extractor's banner, which comes first.
    function test_jobLineShowsTheFailure() {
        Support.useScript(["out sacd_extract 0.9 (a banner naming the program)\\n",
                           "out Enhanced by its makers\\n",
                           "out Processing [05 - Serenade.dsf] (5/7)\\n",
                           "out sacd_extract: cannot write /music/05 - Serenade.dsf\\n",
                           "out Completed: 40%\\r", "exit 3"])
        controller.inputPath = makeDisc("Failing Disc")
        controller.start()
        tryCompare(part("jobLineTitle"), "text", "Failed", 8000)
        compare(part("jobLineFailure").text, "sacd_extract: cannot write /music/05 - Serenade.dsf")
        verify(!part("jobLineProgress").visible)
        compare(part("jobLine").Accessible.name,
                "Failed, sacd_extract: cannot write /music/05 - Serenade.dsf")
    }

    // Damaged is never green: a done rip with a damaged file says so on the card's header, on
    // the job line and in the job line's name, in the warning tint.
    function test_damagedRipIsNotAGreenDone() {
        Support.setEnv("TOLVANE_SIM_DAMAGE", "1")
        controller.inputPath = makeDisc("Damaged Disc")
        controller.start()
        tryCompare(part("phaseTitle"), "text", "Done \u00b7 1 damaged", 8000)
        compare(part("jobLineTitle").text, "Done \u00b7 1 damaged")
        compare(part("jobLine").Accessible.name.split(", ")[0], "Done \u00b7 1 damaged")
        compare(Qt.colorEqual(part("phaseIcon").color, Theme.orange), true)
        compare(Qt.colorEqual(part("jobLinePercent").color, Theme.orange), true)
    }
}

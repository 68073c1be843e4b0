// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtTest
import Tolvane
import Tolvane.Scenes
import Tolvane.Test

// The window: sections, the screen swap and the controllers that outlive it.
TestCase {
    id: testCase
    name: "Shell"
    when: windowShown
    visible: true

    Component {
        id: mainComponent
        Main {}
    }

    function makeWindow() {
        const window = createTemporaryObject(mainComponent, testCase)
        verify(window)
        waitForRendering(window.contentItem)
        return window
    }
    function title(window) {
        return findChild(window.contentItem, "navigationTitle").text
    }
    function sidebarList(window) {
        return findChild(window.contentItem, "sectionList")
    }

    function test_firstLaunchShowsRip() {
        const window = makeWindow()
        compare(window.title, "Tolvane")
        compare(window.selection, "rip")
        compare(title(window), "Rip")
        compare(sidebarList(window).currentIndex, 0)
        compare(sidebarList(window).count, 2)
        verify(window.screen.controller === window.ripController)
    }

    function test_sidebarClickShowsFixISO() {
        const window = makeWindow()
        const list = sidebarList(window)
        mouseClick(list.itemAtIndex(1))
        compare(window.selection, "fixISO")
        compare(title(window), "Fix ISO")
        verify(window.screen.controller === window.fixController)
        keyClick(Qt.Key_Up)
        compare(window.selection, "rip")
        compare(title(window), "Rip")
    }

    // About opens from F1 and from the sidebar, and says the version and the extractor.
    function test_aboutFromF1AndTheSidebar() {
        const window = makeWindow()
        const about = findChild(window.contentItem, "aboutDialog") ?? findChild(window, "aboutDialog")
        verify(about)
        keyClick(Qt.Key_F1)
        tryCompare(about, "opened", true)
        verify(findChild(about.contentItem, "aboutName").text.startsWith("Tolvane "))
        verify(findChild(about.contentItem, "aboutExtractor").text.includes("sacd_extract"))
        keyClick(Qt.Key_Escape)
        tryCompare(about, "visible", false)
        mouseClick(findChild(window.contentItem, "aboutButton"))
        tryCompare(about, "opened", true)
        mouseClick(findChild(about.contentItem, "aboutCloseButton"))
        tryCompare(about, "visible", false)
    }

    // Like every other control, the sidebar rings its current row when reached by Tab, not
    // when clicked.
    function test_sidebarShowsKeyboardFocus() {
        const window = makeWindow()
        const list = sidebarList(window)
        const row = list.itemAtIndex(0)
        mouseClick(row)
        compare(row.background.border.width, 0)
        const field = findChild(window.screen, "sourceField")
        field.forceActiveFocus()
        keyClick(Qt.Key_Backtab)
        verify(row.background.border.width > 0)
        keyClick(Qt.Key_Down)
        compare(window.selection, "fixISO")
        verify(list.itemAtIndex(1).background.border.width > 0)
        compare(row.background.border.width, 0)
    }

    // Files named at launch or handed over go where drops go: one becomes the source, several
    // or a folder's images join the queue. Whatever qualifies is taken, and the window names
    // the rest and why.
    function test_launchFilesAreADrop_data() {
        return [
            {tag: "one file", names: ["one.iso"], source: "one.iso", queued: 0, refusal: ""},
            {tag: "several files", names: ["a.iso", "b.iso", "c.iso"], source: "", queued: 3,
             refusal: ""},
            {tag: "a missing file", missing: ["missing.iso"], source: "", queued: 0,
             refusal: "1 file could not be opened: missing.iso (not found)"},
            {tag: "a folder queues the images in it", names: ["shelf/x.iso", "shelf/y.ISO"],
             urls: ["file://" + SceneKit.pathFor("shelf")], source: "", queued: 2, refusal: ""},
            {tag: "not a local file", urls: ["https://example.invalid/disc.iso"], source: "",
             queued: 0,
             refusal: "1 file could not be opened: https://example.invalid/disc.iso (not a local file)"},
            {tag: "one missing file and a web address among them", missing: ["missing.iso"],
             names: ["b.iso"], more: ["http://example.invalid/disc.iso"], source: "b.iso",
             queued: 0, refusal: "2 files could not be opened: missing.iso (not found), "
                                 + "http://example.invalid/disc.iso (not a local file)"},
        ]
    }
    function test_launchFilesAreADrop(data) {
        const window = makeWindow()
        window.selection = "fixISO"
        const missing = (data.missing ?? []).map(name => "file://" + SceneKit.pathFor(name))
        const files = (data.names ?? []).map(name => "file://" + SceneKit.makeEmptyFile(name))
        const urls = data.urls ?? missing.concat(files, data.more ?? [])
        window.openFiles(urls)
        compare(window.selection, "rip")
        compare(window.ripController.inputPath, data.source ? SceneKit.pathFor(data.source) : "")
        compare(window.ripController.queue.count, data.queued)
        compare(window.handOver.refusal, data.refusal)
        const notice = findChild(window.contentItem, "handOverRefusal")
        compare(notice.visible, data.refusal !== "")
        // A later hand-over that takes everything clears the notice.
        window.openFiles(["file://" + SceneKit.makeEmptyFile("later.iso")])
        verify(!notice.visible)
    }

    // Typing right after launch fills the source field.
    function test_sourceFieldHasTheFocusAtFirstShow() {
        const window = makeWindow()
        window.requestActivate()
        tryCompare(window, "active", true)
        tryCompare(findChild(window.screen, "sourceField"), "activeFocus", true)
        keyClick(Qt.Key_A)
        compare(window.ripController.inputPath, "a")
    }

    // Keys typed as the window first shows are not lost: the field has the focus from the
    // moment the window takes the keyboard, whether or not a frame was shown by then.
    function test_sourceFieldHasTheFocusWhenTheWindowFirstTakesKeys() {
        const window = createTemporaryObject(mainComponent, testCase, {visible: false})
        const field = findChild(window.screen, "sourceField")
        let focusedWhenActive = null
        window.activeChanged.connect(() => {
            if (window.active && focusedWhenActive === null)
                focusedWhenActive = window.activeFocusItem === field
        })
        window.visible = true
        window.requestActivate()
        tryCompare(window, "active", true)
        verify(focusedWhenActive)
    }

    // Ctrl+Q goes the way of the close button.
    function test_ctrlQClosesTheWindow() {
        const window = makeWindow()
        let closings = 0
        window.closing.connect(() => ++closings)
        window.requestActivate()
        tryCompare(window, "active", true)
        keyClick(Qt.Key_Q, Qt.ControlModifier)
        compare(closings, 1)
        verify(!window.visible)
    }

    // Ctrl+Q during a repair asks; Cancel keeps it going, Stop and Quit cancels it (the output
    // stays as it was) and the window stays until the repair has ended.
    function test_ctrlQDuringARepairAsks_data() {
        return [{tag: "Stop and Quit", stop: true}, {tag: "Cancel", stop: false}]
    }
    function test_ctrlQDuringARepairAsks(data) {
        const window = makeWindow()
        const fix = window.fixController
        window.selection = "fixISO"
        fix.inputPath = SceneKit.makeSectorImage("quit-input.iso", 40000)
        fix.outputPath = SceneKit.makeEmptyFile("quit-output.iso")
        fix.start()
        fix.replaceAndStart()
        verify(fix.isRunning)
        window.requestActivate()
        tryCompare(window, "active", true)

        keyClick(Qt.Key_Q, Qt.ControlModifier)
        const dialog = window.quitQuestion
        tryCompare(dialog, "opened", true)
        verify(window.visible)
        compare(findChild(dialog.contentItem, "quitQuestionText").text,
                "A repair is running. Stop it and quit?")
        const button = findChild(dialog.contentItem, data.stop ? "stopAndQuitButton"
                                                                : "quitCancelButton")
        let closedWhileRunning = false
        window.visibleChanged.connect(() => closedWhileRunning = closedWhileRunning
                                                                || fix.isRunning)
        mouseClick(button)
        if (!data.stop) {
            tryCompare(dialog, "visible", false)
            verify(fix.isRunning)
            verify(window.visible)
            fix.cancel()
            tryCompare(fix, "isRunning", false, 20000)
            verify(window.visible)
            return
        }
        tryCompare(window, "visible", false, 20000)
        verify(!closedWhileRunning)
        compare(fix.status, "Cancelled")
        compare(SceneKit.fileSize(SceneKit.pathFor("quit-output.iso")), 0)
    }

    function test_minimumSizeAndSidebarLimitsHold() {
        const window = makeWindow()
        compare(window.minimumWidth, 720)
        compare(window.minimumHeight, 560)
        window.width = 500
        window.height = 400
        tryVerify(() => window.width >= 720 && window.height >= 560)
        const sidebar = window.sidebar
        compare(sidebar.width, 240)
        // Dragged by its divider, the sidebar keeps to 220…280.
        mouseDrag(window.contentItem, sidebar.width, 300, 300, 0)
        tryCompare(sidebar, "width", 280)
        mouseDrag(window.contentItem, sidebar.width, 300, -200, 0)
        tryCompare(sidebar, "width", 220)
    }

    TextMetrics {
        id: metrics
    }

    // At the size the window opens with, the source hint shows whole beside its buttons.
    function test_defaultWidthShowsTheWholeSourceHint() {
        const window = makeWindow()
        const field = findChild(window.screen, "sourceField")
        metrics.font = field.font
        metrics.text = field.placeholderText
        verify(metrics.advanceWidth <= field.width,
               metrics.advanceWidth + " > " + field.width)
    }

    // At the smallest window the channel picker stays inside its card, labels whole.
    function test_channelPickerFitsTheSmallestWindow() {
        const window = makeWindow()
        window.width = 720
        window.height = 560
        const picker = findChild(window.screen, "channelPicker")
        const card = findChild(window.screen, "channelsCard")
        tryCompare(window.contentItem, "width", 720)
        waitForRendering(window.contentItem)
        const right = picker.mapToItem(card, picker.width, 0).x
        verify(right <= card.width - card.padding, right + " > " + (card.width - card.padding))
        verify(picker.width >= picker.compactWidth)
        const labels = []
        collectNamed(picker, "segmentLabel", labels)
        compare(labels.length, 2)
        for (const label of labels)
            verify(!label.truncated, label.text)
    }
    function collectNamed(item, name, found) {
        if (item.objectName === name)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            collectNamed(item.children[i], name, found)
    }

    function test_repairKeepsRunningAcrossSectionSwitches() {
        const window = makeWindow()
        const fix = window.fixController
        window.selection = "fixISO"
        const firstScreen = window.screen
        fix.inputPath = SceneKit.makeSectorImage("shell-input.iso", 3000)
        fix.outputPath = SceneKit.pathFor("shell-output.iso")
        fix.start()
        verify(fix.isRunning)

        window.selection = "rip"
        verify(fix.isRunning)
        compare(fix, window.fixController)
        // Away from the screen the repair goes on to its end.
        tryCompare(fix, "status", "Done", 20000)
        compare(SceneKit.fileSize(fix.outputPath), 3000 * 2048)

        window.selection = "fixISO"
        verify(window.screen !== firstScreen)
        const button = findChild(window.screen, "primaryButton")
        compare(button.text, "Fix ISO")
        compare(findChild(window.screen, "statusText").text, "Done")
        compare(findChild(window.screen, "writtenText").text, "5.9 MiB written")
        compare(findChild(window.screen, "statusIcon").name, "checkmark.circle.fill")
        compare(findChild(window.screen, "progressBar").value, 1.0)
    }

    function test_returningDuringARunShowsItsLiveState() {
        const window = makeWindow()
        const fix = window.fixController
        fix.inputPath = SceneKit.makeSectorImage("live-input.iso", 20000)
        fix.outputPath = SceneKit.pathFor("live-output.iso")
        window.selection = "fixISO"
        fix.start()
        window.selection = "rip"
        window.selection = "fixISO"
        // Nothing has reached the event loop yet, so the run is certainly still going.
        compare(findChild(window.screen, "primaryButton").text, "Cancel")
        verify(findChild(window.screen, "progressBar").visible)
        tryCompare(fix, "isRunning", false, 20000)
        compare(fix.status, "Done")
        compare(findChild(window.screen, "statusText").text, "Done")
    }

    // The repair screen takes drops as its open dialog takes picks: one local file only.
    function test_droppedFileBecomesTheRepairInput() {
        const window = makeWindow()
        window.selection = "fixISO"
        const drop = findChild(window.screen, "fileDrop")
        const image = SceneKit.makeSectorImage("dropped.iso", 4)
        const other = SceneKit.makeSectorImage("other.iso", 4)
        const folder = image.substring(0, image.lastIndexOf("/"))
        verify(!drop.take(["https://example.invalid/disc.iso"]))
        verify(!drop.take(["file://" + folder]))
        verify(!drop.take(["file://" + image, "file://" + other]))
        compare(window.fixController.inputPath, "")
        verify(drop.take(["file://" + image]))
        compare(window.fixController.inputPath, image)
        compare(window.fixController.outputPath, SceneKit.pathFor("dropped.fixed.iso"))
    }

    // Whether the focused control, or the frame it sits in, draws its focus ring.
    function ringShown(item) {
        for (let up = item; up; up = up.parent) {
            if (up.focusRingVisible !== undefined)
                return up.focusRingVisible
        }
        return false
    }

    // Tabs once round the window, and returns the names of the controls that showed no ring.
    function tabRound(window, label) {
        const missing = []
        keyClick(Qt.Key_Tab)
        const first = window.activeFocusItem
        let visited = 0
        do {
            const item = window.activeFocusItem
            verify(item, "Tab leaves focus somewhere")
            if (!ringShown(item))
                missing.push(item + " " + (item.Accessible.name ?? item.text ?? ""))
            ++visited
            keyClick(Qt.Key_Tab)
        } while (window.activeFocusItem !== first && visited < 100)
        verify(visited > 5 && visited < 100, label + ": " + visited + " Tab stops")
        return missing
    }

    function test_everyTabStopShowsAFocusRing_data() {
        return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
    }
    function test_everyTabStopShowsAFocusRing(data) {
        Palettes.use(data.dark)
        const window = makeWindow()
        window.ripController.queue.add(["/music/first.iso", "/music/second.iso"])
        window.ripController.inputPath = "/music/first.iso"
        // The list's focus and its ring go to its current row, which comes with the next polish.
        tryVerify(() => findChild(window.contentItem, "queueList").currentItem !== null)
        findChild(window.contentItem, "sectionList").forceActiveFocus(Qt.TabFocusReason)
        const missing = tabRound(window, data.tag + "-rip")
        window.selection = "fixISO"
        waitForRendering(window.contentItem)
        missing.push(...tabRound(window, data.tag + "-fix"))
        Palettes.use(false)
        compare(missing.join("\n"), "")
    }
}

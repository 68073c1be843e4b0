// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtTest
import Tolvane
import Tolvane.Scenes

// The repair screen's rules, driven through its own controls and a real controller.
TestCase {
    id: testCase
    name: "FixISOView"
    when: windowShown
    visible: true
    width: 800
    height: 700

    Component {
        id: screenComponent
        Item {
            width: 800
            height: 700
            property alias controller: fix
            property alias view: view
            FixISOController { id: fix }
            FixISOView { id: view; anchors.fill: parent; controller: fix }
        }
    }

    function makeScreen() {
        const screen = createTemporaryObject(screenComponent, testCase)
        waitForRendering(screen)
        return screen
    }
    function part(screen, name) {
        const item = findChild(screen.view, name)
        verify(item, name)
        return item
    }
    function fields(screen) {
        const found = []
        collect(screen.view, (item) => item.placeholderText !== undefined
                                        && item.echoMode !== undefined, found)
        compare(found.length, 2)
        return found
    }
    function collect(item, accept, found) {
        if (accept(item))
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            collect(item.children[i], accept, found)
    }
    function typeInto(field, text) {
        mouseClick(field)
        field.selectAll()
        if (text.length === 0)
            keyClick(Qt.Key_Backspace)
        for (const ch of text)
            keyClick(ch)
    }
    function verifyButton(screen, running) {
        const button = part(screen, "primaryButton")
        compare(button.text, running ? "Cancel" : "Fix ISO")
        compare(button.symbol, running ? "stop.circle.fill" : "wand.and.stars")
        verify(Qt.colorEqual(button.tint, running ? Theme.redFill : Theme.accent))
        verify(Qt.colorEqual(button.labelColor, Theme.palette.highlightedText))
    }

    function test_firstDisplay() {
        const screen = makeScreen()
        const [input, output] = fields(screen)
        compare(input.text, "")
        compare(input.placeholderText, "Faulty ISO file")
        compare(output.text, "")
        compare(output.placeholderText, "Fixed ISO file")
        verifyButton(screen, false)
        verify(!part(screen, "progressBar").visible)
        verify(!part(screen, "statusRow").visible)
    }

    // A refusal or an error shows in the error colour with the warning symbol.
    function verifyFailureShown(screen) {
        compare(part(screen, "statusIcon").name, "exclamationmark.triangle.fill")
        verify(Qt.colorEqual(part(screen, "statusIcon").color, Theme.red))
        verify(Qt.colorEqual(part(screen, "statusText").color, Theme.red))
        verify(!part(screen, "openFolderButton").visible)
    }

    function test_startWithoutPathsShowsAWarningAndNoBar() {
        const screen = makeScreen()
        mouseClick(part(screen, "primaryButton"))
        compare(screen.controller.status, "Set input and output")
        verify(part(screen, "statusRow").visible)
        compare(part(screen, "statusText").text, "Set input and output")
        verifyFailureShown(screen)
        verify(!part(screen, "progressBar").visible)
    }

    function test_fullRepairFromTheScreenEndsWithDone() {
        const screen = makeScreen()
        const source = SceneKit.makeSectorImage("screen-input.iso", 1500)
        const target = SceneKit.pathFor("screen-output.iso")
        const [input, output] = fields(screen)
        typeInto(input, source)
        typeInto(output, target)
        compare(screen.controller.inputPath, source)
        compare(screen.controller.outputPath, target)

        mouseClick(part(screen, "primaryButton"))
        // Until the event loop runs again the run is under way: Cancel on red, bar from 0.
        verifyButton(screen, true)
        verify(part(screen, "progressBar").visible)
        compare(part(screen, "statusText").text, "Starting…")

        tryCompare(screen.controller, "status", "Done", 20000)
        verifyButton(screen, false)
        verify(part(screen, "progressBar").visible)
        compare(part(screen, "progressBar").value, 1.0)
        compare(part(screen, "statusIcon").name, "checkmark.circle.fill")
        verify(Qt.colorEqual(part(screen, "statusIcon").color, Theme.green))
        compare(SceneKit.fileSize(target), 1500 * 2048)
        // The size written, and the way to the image.
        compare(part(screen, "writtenText").text, "2.9 MiB written")
        verify(part(screen, "openFolderButton").visible)

        // The status says what happened last: a later refusal warns, whatever the progress.
        typeInto(output, "")
        mouseClick(part(screen, "primaryButton"))
        compare(screen.controller.status, "Set input and output")
        verifyFailureShown(screen)
        verify(!part(screen, "writtenText").visible)
    }

    function test_emptyInputEndsInErrorWithoutBar() {
        const screen = makeScreen()
        screen.controller.inputPath = SceneKit.makeEmptyFile("empty-input.iso")
        screen.controller.outputPath = SceneKit.pathFor("empty-output.iso")
        mouseClick(part(screen, "primaryButton"))
        tryCompare(screen.controller, "isRunning", false, 20000)
        compare(screen.controller.status, "Error: Input is empty")
        verifyFailureShown(screen)
        verify(!part(screen, "progressBar").visible)
    }

    // An output that is there is replaced only after the question: Replace starts the repair,
    // Cancel and Escape leave the file and start nothing.
    function test_existingOutputIsAskedFirst_data() {
        return [
            { tag: "Replace", answer: "replace", size: 600 * 2048, status: "Done" },
            { tag: "Cancel", answer: "cancel", size: 0, status: "" },
            { tag: "Escape", answer: "escape", size: 0, status: "" },
        ]
    }
    function test_existingOutputIsAskedFirst(data) {
        const screen = makeScreen()
        const target = SceneKit.makeEmptyFile("existing-output.iso")
        screen.controller.inputPath = SceneKit.makeSectorImage("replace-input.iso", 600)
        screen.controller.outputPath = target
        mouseClick(part(screen, "primaryButton"))
        const dialog = part(screen, "replaceQuestion")
        tryCompare(dialog, "opened", true)
        verify(!screen.controller.isRunning)
        const text = findChild(dialog.contentItem, "questionText")
        compare(text.text, "existing-output.iso exists. Replace it?")
        compare(dialog.contentItem.Accessible.name, text.text)
        const replace = findChild(dialog.contentItem, "questionConfirmButton")
        compare(replace.text, "Replace")
        // The keyboard starts on Cancel, so Return does not replace by accident.
        verify(findChild(dialog.contentItem, "questionCancelButton").activeFocus)

        if (data.answer === "replace")
            mouseClick(replace)
        else if (data.answer === "cancel")
            mouseClick(findChild(dialog.contentItem, "questionCancelButton"))
        else
            keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(screen.controller.replaceQuestion, "")
        tryCompare(screen.controller, "isRunning", false, 20000)
        compare(screen.controller.status, data.status)
        compare(SceneKit.fileSize(target), data.size)
    }

    // Escape cancels a running repair, as the Cancel button does; the output stays as it was.
    function test_escapeCancelsARunningRepair() {
        const screen = makeScreen()
        screen.controller.inputPath = SceneKit.makeSectorImage("escape-input.iso", 40000)
        screen.controller.outputPath = SceneKit.pathFor("escape-output.iso")
        screen.controller.start()
        verify(screen.controller.isRunning)
        keyClick(Qt.Key_Escape)
        tryCompare(screen.controller, "status", "Cancelled", 20000)
        compare(SceneKit.fileSize(SceneKit.pathFor("escape-output.iso")), -1)
    }

    function test_ctrlReturnActsLikeTheButton_data() {
        return [
            { tag: "idle starts", running: false, outcome: "Set input and output" },
            { tag: "running cancels", running: true, outcome: "Cancelled" },
        ]
    }
    function test_ctrlReturnActsLikeTheButton(data) {
        const screen = makeScreen()
        if (data.running) {
            screen.controller.inputPath = SceneKit.makeSectorImage("large-input.iso", 40000)
            screen.controller.outputPath = SceneKit.pathFor("large-output.iso")
            screen.controller.start()
            verifyButton(screen, true)
        }
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        tryCompare(screen.controller, "status", data.outcome, 20000)
        tryCompare(screen.controller, "isRunning", false, 20000)
        if (data.running)
            compare(SceneKit.fileSize(SceneKit.pathFor("large-output.iso")), -1)
    }

    function test_tabWalksTheControlsInReadingOrderWithNames() {
        const screen = makeScreen()
        const [input, output] = fields(screen)
        input.forceActiveFocus()
        const visited = [input]
        for (let i = 0; i < 4; ++i) {
            keyClick(Qt.Key_Tab)
            visited.push(screen.Window.activeFocusItem)
        }
        compare(visited[2], output)
        compare(visited[4], part(screen, "primaryButton"))
        compare(visited.map((item) => item.Accessible.name),
                ["Input ISO", "Input ISO: Browse…", "Output ISO", "Output ISO: Browse…", "Fix ISO"])
    }

    // A dialog choice that is not a local file (here: none) changes neither path.
    function test_dialogsTakeOnlyLocalFiles_data() {
        return [
            { tag: "open", dialog: "openDialog" },
            { tag: "save", dialog: "saveDialog" },
        ]
    }
    function test_dialogsTakeOnlyLocalFiles(data) {
        const screen = makeScreen()
        screen.controller.inputPath = "/images/disc.iso"
        screen.controller.outputPath = "/images/mine.iso"
        const dialog = part(screen, data.dialog)
        compare(DesktopFiles.localPath(dialog.selectedFile), "")
        dialog.accepted()
        compare(screen.controller.inputPath, "/images/disc.iso")
        compare(screen.controller.outputPath, "/images/mine.iso")
    }

    // The save dialog proposes the suggested name in the output's folder, else at home.
    function test_saveDialogProposesAFullPath_data() {
        const home = SceneKit.homePath()
        return [
            { tag: "no output yet", output: "", file: home + "/fixed.iso" },
            { tag: "bare name", output: "mine.iso", file: home + "/mine.iso" },
            { tag: "in a folder", output: SceneKit.pathFor("out/disc.fixed.iso"),
              file: SceneKit.pathFor("out/disc.fixed.iso") },
        ]
    }
    function test_saveDialogProposesAFullPath(data) {
        const screen = makeScreen()
        screen.controller.outputPath = data.output
        const browse = part(screen, "outputBrowse")
        mouseClick(browse)
        const dialog = part(screen, "saveDialog")
        tryCompare(dialog, "visible", true)
        compare(DesktopFiles.localPath(dialog.selectedFile), data.file)
        compare(DesktopFiles.localPath(dialog.currentFolder),
                data.file.substring(0, data.file.lastIndexOf("/")))
        dialog.reject()
        tryCompare(dialog, "visible", false)
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtTest
import Tolvane
import Tolvane.Test
import RipViewTest

// Both screens at the minimum window size, in English and in German: a label German elides
// where English does not, or a text that runs out of its card, is a translation that does
// not fit. And both screens with the fonts desktops hand Qt, at the minimum and the default
// size: no control leaves its card, no card leaves the screen, the source stays readable.
TestCase {
    id: testCase
    name: "GermanLayout"
    when: windowShown
    visible: true
    // While set, each state of surveyScreens is handed to these instead of surveyed for texts.
    property var looks: null

    Component {
        id: mainComponent
        Main {}
    }

    // The enclosing card of an item, or null.
    function cardOf(item) {
        for (let up = item.parent; up; up = up.parent) {
            if (up instanceof Card)
                return up
        }
        return null
    }

    // The rectangle a text paints, from its own width and the width of its text.
    function paintedRect(text, card) {
        const width = Math.max(text.width, text.contentWidth)
        const alignment = text.effectiveHorizontalAlignment
        const shift = alignment === Text.AlignRight ? text.width - width
                    : alignment === Text.AlignHCenter ? (text.width - width) / 2 : 0
        return text.mapToItem(card, shift, 0, width, Math.max(text.height, text.contentHeight))
    }

    // Every shown text under `item`, keyed by its place in the tree, which is the same in
    // every language: its text, whether it is elided, and whether it leaves its card.
    function survey(item, key, texts) {
        // A text that shows only where there is room for it is no misfit where there is none.
        if (!item.visible || item.showsWhereRoom === true)
            return
        if (item.truncated !== undefined && item.contentWidth !== undefined && item.text !== "") {
            const card = cardOf(item)
            const rect = card ? paintedRect(item, card) : null
            texts[key] = {
                text: item.text,
                // A one-line summary of a text shown whole elsewhere may be cut short.
                truncated: item.truncated && item.summarises !== true,
                overflows: rect !== null && (rect.x < -0.5 || rect.y < -0.5
                                             || rect.x + rect.width > card.width + 0.5
                                             || rect.y + rect.height > card.height + 0.5)
            }
        }
        for (let i = 0; i < item.children.length; ++i)
            survey(item.children[i], key + "/" + i, texts)
    }

    // The survey once the window has settled: reveals and fades run when a text's length
    // changes a height, so two surveys a moment apart must agree.
    function settledSurvey(window, key, texts) {
        if (testCase.looks) {
            testCase.looks.forEach(look => look(window, key))
            return
        }
        let last = ""
        for (let attempt = 0; attempt < 40; ++attempt) {
            // What the clock's next tick would show, shown now: the survey does not wait for it.
            if (window.ripController.job)
                window.ripController.job.showNow()
            // A waiting window draws no frames of its own: the survey asks for one.
            window.update()
            waitForRendering(window.contentItem)
            const now = {}
            survey(window.contentItem, key, now)
            const shown = JSON.stringify(now)
            if (shown === last) {
                Object.assign(texts, now)
                return
            }
            last = shown
            wait(100)
        }
        fail("the " + key + " screen never settled")
    }

    // The window at its minimum in the states that show the most text: a rip that failed and an
    // invalid source; a finished queue with an item in each
    // outcome and its last rip's written files; a queue item ripping with the extractor silent;
    // the repair screen with its status.
    function surveyScreens(language, looks) {
        testCase.looks = looks ?? null
        verify(Language.use(language), language)
        const window = createTemporaryObject(mainComponent, testCase, {width: 720, height: 560})
        verify(window)
        const c = window.ripController
        const texts = {}
        c.start()
        tryCompare(c.job.phase, "kind", "failed")
        c.inputPath = "not a source"
        c.sourceCheck.schedule(0)
        tryCompare(c.sourceCheck.status, "kind", "invalid")
        settledSurvey(window, "rip", texts)

        // A folder queues the image in it; a missing image is skipped.
        const folder = Support.makeTempDir()
        const disc = folder + "/Nordic Nocturnes.iso"
        verify(Support.writeFile(disc, "image"))
        c.outputDir = Support.makeTempDir()
        Support.setEnv("TOLVANE_SIM_SECONDS", "0")
        c.queue.add([folder, folder + "/missing.iso", disc])
        c.queue.start()
        tryVerify(() => !c.queue.running && c.queue.hasFinished, 20000)
        Support.setEnv("TOLVANE_SIM_SECONDS", "")
        compare(c.job.phase.kind, "done")
        const player = "127.0.0.1:" + Support.listen("127.0.0.1", 0)
        c.queue.add([player])
        settledSurvey(window, "queue", texts)

        // The player's check prints the disc with the same script until its time limit ends it;
        // then the rip plays it.
        Support.useScript(["out Processing [01 - Dawn over Lofoten.dsf] (1/2)\\n",
                           "out Completed: 40%\\r", "wait-signal", "exit 2"])
        c.queue.start()
        tryVerify(() => c.job !== null && c.job.progress.filePercent === 40, 25000)
        Support.moveClockAhead(c, 40)
        tryVerify(() => c.job.isStalled)
        settledSurvey(window, "queueRipping", texts)
        c.queue.stop()
        tryVerify(() => !c.isRunning)
        Support.clearScript()
        Support.closeListeners()

        window.selection = "fixISO"
        window.fixController.start()
        settledSurvey(window, "fixISO", texts)
        window.destroy()
        return texts
    }

    function initTestCase() {
        Support.installSimulator()
    }

    function cleanup() {
        Language.use("en")
    }

    function test_germanFitsWhereEnglishFits() {
        if (DesktopFont.family !== "")
            skip("compared in the pictures' font")
        const english = surveyScreens("en")
        const german = surveyScreens("de")
        compare(Object.keys(german).length, Object.keys(english).length)
        for (const text of ["Fehlgeschlagen", "Übersprungen", "Fertig", "Wartet", "Ordner öffnen"])
            verify(Object.values(german).some(shown => shown.text === text), text)
        const misfits = []
        for (const key in german) {
            const shown = german[key]
            if (shown.truncated && !english[key].truncated)
                misfits.push("elided: " + shown.text + " (" + english[key].text + ")")
            if (shown.overflows)
                misfits.push("leaves its card: " + shown.text)
        }
        compare(misfits.join("\n"), "")
        verify(!Object.values(english).some(shown => shown.overflows))
    }

    // Closing the smallest window mid-rip asks first, in each language: the question and its
    // buttons fit, the keyboard starts on Cancel and reaches Stop and Quit, Escape keeps the
    // rip going, and Stop and Quit ends it before the window closes.
    function test_quitQuestion_data() {
        return [{tag: "en", language: "en", question: "A rip is running. Stop it and quit?",
                 stop: "Stop and Quit"},
                {tag: "de", language: "de", question: "Es wird gerade gerippt. Stoppen und beenden?",
                 stop: "Stoppen und beenden"}]
    }
    function test_quitQuestion(data) {
        verify(Language.use(data.language))
        const window = createTemporaryObject(mainComponent, testCase, {width: 720, height: 560})
        const c = window.ripController
        const folder = Support.makeTempDir()
        c.inputPath = folder + "/disc.iso"
        verify(Support.writeFile(c.inputPath, "image"))
        c.outputDir = folder
        Support.useScript(["out Processing [01 - Aria.dsf] (1/2)\\n", "wait-signal", "exit 2"])
        c.start()
        tryVerify(() => c.isRunning)
        window.requestActivate()
        tryCompare(window, "active", true)

        keyClick(Qt.Key_Q, Qt.ControlModifier)
        const dialog = window.quitQuestion
        tryCompare(dialog, "opened", true)
        verify(window.visible)
        const cancel = findChild(dialog.contentItem, "quitCancelButton")
        const stop = findChild(dialog.contentItem, "stopAndQuitButton")
        const text = findChild(dialog.contentItem, "quitQuestionText")
        compare(text.text, data.question)
        compare(dialog.contentItem.Accessible.name, data.question)
        compare(stop.text, data.stop)
        for (const item of [text, cancel, stop]) {
            const rect = item.mapToItem(window.contentItem, 0, 0, item.width, item.height)
            verify(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= 720
                   && rect.y + rect.height <= 560, item.objectName)
            const inDialog = item.mapToItem(dialog.contentItem, 0, 0, item.width, item.height)
            verify(inDialog.x >= -0.5 && inDialog.x + inDialog.width <= dialog.contentItem.width + 0.5,
                   item.objectName + " leaves the question")
        }
        verify(!text.truncated && text.lineCount <= 2)
        verify(cancel.implicitWidth <= cancel.width + 0.5 && stop.implicitWidth <= stop.width + 0.5)

        compare(window.activeFocusItem, cancel)
        keyClick(Qt.Key_Tab)
        compare(window.activeFocusItem, stop)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        verify(window.visible)
        verify(c.isRunning)

        window.close()
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Space)
        tryVerify(() => !c.isRunning)
        compare(c.job.phase.kind, "cancelled")
        tryCompare(window, "visible", false)
        Support.clearScript()
    }

    TextMetrics {
        id: hintMetrics
    }

    FontMetrics {
        id: sourceMetrics
    }

    // Where `item` lies in `ancestor`, by the width it paints for a text.
    function extent(item, ancestor) {
        if (item.truncated !== undefined && item.contentWidth !== undefined)
            return paintedRect(item, ancestor)
        return item.mapToItem(ancestor, 0, 0, item.width, item.height)
    }

    function findItem(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findItem(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function describe(item) {
        const name = item.objectName !== "" ? item.objectName : String(item).split("(")[0]
        return item.text ? name + " \"" + item.text + "\"" : name
    }

    // Every shown item under `item` that leaves its card sideways, and every card that leaves
    // the screen.
    function misfitsUnder(item, screen, found) {
        if (!item.visible || item.opacity === 0 || item.width <= 0)
            return
        const card = item instanceof Card ? null : cardOf(item)
        const outer = card ?? screen
        const rect = extent(item, outer)
        if (rect.x < -0.5 || rect.x + rect.width > outer.width + 0.5)
            found.push(describe(item) + (card ? " leaves its card " + describe(card)
                                              : " leaves the screen") + " by "
                       + Math.round(Math.max(-rect.x, rect.x + rect.width - outer.width)))
        for (let i = 0; i < item.children.length; ++i)
            misfitsUnder(item.children[i], screen, found)
    }

    function fitsTheWindow(window, key, found) {
        const screen = window.screen
        const misfits = []
        if (screen.flickable.contentWidth > screen.flickable.width + 0.5)
            misfits.push("the screen scrolls sideways")
        const cards = screen.flickable.contentItem
        for (let i = 0; i < cards.children.length; ++i)
            misfitsUnder(cards.children[i], screen, misfits)
        // The action bar is pinned under the column: wholly inside the window, its controls
        // inside it, and while a rip runs its job line shows it, readable.
        const bar = findItem(screen, "actionBar")
        if (bar) {
            misfitsUnder(bar, screen, misfits)
            const box = bar.mapToItem(window.contentItem, 0, 0, bar.width, bar.height)
            if (box.y < -0.5 || box.y + box.height > window.height + 0.5)
                misfits.push("the action bar leaves the window: " + JSON.stringify(box))
            const button = findItem(bar, "actionButton")
            const buttonBox = button.mapToItem(bar, 0, 0, button.width, button.height)
            if (buttonBox.y < -0.5 || buttonBox.y + buttonBox.height > bar.height + 0.5)
                misfits.push("the action button leaves the action bar")
            const line = findItem(bar, "jobLine")
            if (key === "queueRipping") {
                if (!line || !line.visible)
                    misfits.push("the job line does not show the running rip")
                else if (findItem(line, "jobLineTitle").truncated)
                    misfits.push("the job line cuts its title short")
                else if (line.mapToItem(bar, 0, 0).y + line.height > bar.height + 0.5)
                    misfits.push("the job line leaves the action bar")
            }
        }
        const source = findItem(screen, "sourceField")
        if (source) {
            sourceMetrics.font = source.font
            // The start and the end of a path, "/home/me/…/Album.iso", stay in view.
            if (source.width < 20 * sourceMetrics.averageCharacterWidth)
                misfits.push("the source field is " + Math.round(source.width) + " wide")
            sourceHintReads(window, source, misfits)
        }
        misfits.forEach(misfit => found.push(key + " at " + window.width + " × " + window.height
                                             + ": " + misfit))
    }

    // The source field's hint is whole at the size the window opens with. Where it cannot be,
    // it is cut in the middle, so both its ends stay readable, and the field tells it whole.
    function sourceHintReads(window, source, misfits) {
        hintMetrics.font = source.font
        hintMetrics.text = source.placeholderText
        const whole = hintMetrics.advanceWidth <= source.width
        if (!whole && window.width >= 1040)
            misfits.push("the source hint is cut: " + Math.ceil(hintMetrics.advanceWidth) + " > "
                         + Math.floor(source.width))
        const hint = findItem(source, "fieldHint")
        if (!hint || hint.elide !== Text.ElideMiddle || hint.text !== source.placeholderText)
            misfits.push("the source hint is not cut in the middle")
        if (!whole && source.ToolTip.text !== source.placeholderText)
            misfits.push("the cut source hint is not the tooltip")
        if (source.enabled && source.Accessible.description !== source.placeholderText)
            misfits.push("the source hint is not the field's description")
    }

    // In the font this run was given (see CMakeLists.txt), in both languages.
    function test_fitsTheDesktopFonts_data() {
        return [{tag: "en", language: "en"}, {tag: "de", language: "de"}]
    }

    function test_fitsTheDesktopFonts(data) {
        if (DesktopFont.family === "")
            skip("run once in each font, the pictures' one too, beside the other cases")
        verify(DesktopFont.installed, DesktopFont.family)
        const found = []
        const atEachSize = (window, key) => {
            for (const size of [[720, 560], [1040, 760], [720, 560]]) {
                window.width = size[0]
                window.height = size[1]
                waitForRendering(window.contentItem)
                wait(Theme.revealDuration + 100)
                fitsTheWindow(window, key, found)
                // At the default size "Add to queue" has the room for its text.
                const addToQueue = findItem(window.screen, "addToQueueButton")
                if (size[0] === 1040 && addToQueue && addToQueue.visible && !addToQueue.showsText)
                    found.push(key + " at 1040: \"Add to queue\" shows only its symbol")
            }
            window.width = 720
            window.height = 560
        }
        surveyScreens(data.language, [atEachSize])
        compare(found.join("\n"), "")
    }
}

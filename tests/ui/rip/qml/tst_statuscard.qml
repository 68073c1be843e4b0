// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtTest
import Tolvane
import RipViewTest

TestCase {
    id: testCase
    name: "StatusCard"
    width: 640
    height: 800
    visible: true
    when: windowShown

    Component {
        id: liveComponent
        Item {
            readonly property RipController controller: RipController {}
            readonly property alias card: card
            width: 600
            height: card.height
            StatusCard {
                id: card
                width: parent.width
                status: parent.controller.sourceCheck.status
            }
        }
    }
    Component {
        id: fixedComponent
        StatusCard {
            width: 600
        }
    }

    readonly property string discDescription: "#tolvane-sim-disc\nNordic Nocturnes\nTitle: Nordic Nocturnes\n"
                                              + "Artist: Aurora String Quartet\n"
                                              + "  Track 1: Dawn (04:12)\n  Track 2: Fjord (06:40)\n"
                                              + "  Track 3: Aurora (05:03)\n"

    function init() {
        Support.installSimulator()
    }
    function cleanup() {
        Support.clearScript()
        Support.closeListeners()
    }

    function shown(card, name) {
        const item = findChild(card, name)
        verify(item, name)
        return item.visible && item.opacity > 0
    }

    // Each row checks a source through the real probe; `source` builds the text from the
    // fixture { dir, port (a listener), closedPort }.
    function test_status_data() {
        return [{
                "tag": "idle",
                "source": f => "",
                "kind": "idle",
                "headline": f => "No source selected",
                "detail": f => null,
                "icon": "tray",
                "ready": false,
                "details": false
            }, {
                "tag": "invalid",
                "source": f => "no-such-source-here",
                "kind": "invalid",
                "headline": f => "Invalid input · use /path/to.iso or host:port",
                "detail": f => null,
                "icon": "exclamationmark.triangle",
                "ready": false,
                "details": false
            }, {
                "tag": "file missing",
                "source": f => f.dir + "/missing.iso",
                "kind": "fileMissing",
                "headline": f => "File not found",
                "detail": f => null,
                "icon": "exclamationmark.triangle",
                "ready": false,
                "details": false
            }, {
                "tag": "file ready with disc details",
                "source": f => f.dir + "/album.iso",
                "kind": "fileReady",
                "headline": f => "Nordic Nocturnes",
                "detail": f => "album.iso · 3 tracks · ready to rip",
                "icon": "opticaldisc",
                "ready": true,
                "details": true
            }, {
                "tag": "file ready without disc details",
                "script": [],
                "source": f => f.dir + "/album.iso",
                "kind": "fileReady",
                "headline": f => "album.iso",
                "detail": f => f.dir + "/album.iso",
                "icon": "opticaldisc",
                "ready": true,
                "details": false
            }, {
                "tag": "player unreachable",
                "source": f => "127.0.0.1:" + f.closedPort,
                "kind": "netUnreachable",
                "headline": f => "Cannot reach 127.0.0.1:" + f.closedPort,
                "detail": f => null,
                "icon": "wifi.exclamationmark",
                "ready": false,
                "details": false
            }, {
                "tag": "player ready with disc details",
                "source": f => "127.0.0.1:" + f.port,
                "kind": "netReady",
                "headline": f => "Title: Disc at 127.0.0.1:" + f.port,
                "detail": null,
                "icon": "opticaldisc.fill",
                "ready": true,
                "details": true
            }, {
                "tag": "player ready without disc details",
                "script": [],
                "source": f => "127.0.0.1:" + f.port,
                "kind": "netReady",
                "headline": f => "SACD detected",
                "detail": f => "127.0.0.1:" + f.port + " · ready to rip",
                "icon": "opticaldisc.fill",
                "ready": true,
                "details": false
            }]
    }
    function test_status(row) {
        const fixture = {
            "dir": Support.makeTempDir(),
            "port": Support.listen("127.0.0.1", 0),
            "closedPort": Support.listen("127.0.0.1", 0)
        }
        Support.closeListeners()
        verify(Support.listen("127.0.0.1", fixture.port) === fixture.port)
        verify(Support.writeFile(fixture.dir + "/album.iso", discDescription))
        if (row.script)
            Support.useScript(row.script)

        const live = createTemporaryObject(liveComponent, testCase)
        live.controller.inputPath = row.source(fixture)
        live.controller.sourceCheck.schedule(0)
        tryVerify(() => live.controller.sourceCheck.status.kind === row.kind, 8000,
                  JSON.stringify(live.controller.sourceCheck.status))

        const card = live.card
        compare(findChild(card, "statusHeadline").text, row.headline(fixture))
        // Absent values reach QML as null, never as undefined.
        compare(live.controller.sourceCheck.status.discInfo === null, !row.details)
        if (row.detail !== null) {
            const detail = row.detail(fixture)
            compare(live.controller.sourceCheck.status.detail === null, detail === null)
            // Without a detail its line stays, empty.
            verify(shown(card, "statusDetail"))
            compare(findChild(card, "statusDetail").text, detail ?? "")
        }
        compare(findChild(card, "statusIcon").name, row.icon)
        tryCompare(findChild(card, "readyBadge"), "visible", row.ready)
        tryCompare(findChild(card, "discDetails"), "visible", row.details)
        if (row.details) {
            const content = findChild(findChild(card, "discDetails"), "disclosureContent")
            verify(!content.visible)
            mouseClick(findChild(card, "disclosureHeader"))
            tryCompare(content, "visible", true)
            const preview = findChild(card, "discPreview")
            compare(preview.text, live.controller.sourceCheck.status.discInfo.preview)
            compare(preview.font.family, Theme.monoFamily)
            verify(preview.readOnly && preview.selectByMouse)
        }
    }

    function test_detailsStayOpenFromOneReadyStatusToTheNext() {
        const dir = Support.makeTempDir()
        verify(Support.writeFile(dir + "/first.iso", discDescription))
        verify(Support.writeFile(dir + "/second.iso", discDescription.replace("Nordic", "Arctic")))
        const live = createTemporaryObject(liveComponent, testCase)
        live.controller.inputPath = dir + "/first.iso"
        live.controller.sourceCheck.schedule(0)
        tryVerify(() => live.controller.sourceCheck.status.kind === "fileReady", 8000)
        tryCompare(findChild(live.card, "discDetails"), "visible", true)
        mouseClick(findChild(live.card, "disclosureHeader"))
        verify(live.card.expanded)

        live.controller.inputPath = dir + "/second.iso"
        live.controller.sourceCheck.schedule(0)
        tryCompare(findChild(live.card, "statusHeadline"), "text", "Arctic Nocturnes", 8000)
        verify(live.card.expanded)
        compare(findChild(live.card, "discPreview").text,
                live.controller.sourceCheck.status.discInfo.preview)
    }

    function busyStatus() {
        return {
            "kind": "netProbing",
            "headline": "Connecting to 10.0.0.5:2002…",
            "detail": null,
            "tint": "yellow",
            "icon": "antenna.radiowaves.left.and.right",
            "isBusy": true,
            "isReady": false,
            "discInfo": null
        }
    }

    function plainStatus(kind, busy) {
        const status = busyStatus()
        status.kind = kind
        status.isBusy = busy
        return status
    }

    // The loop belongs to the card's appearance: it breathes through busy statuses and ends
    // for good at the first other one; later statuses only move the dot to the rule's values.
    function test_pulseLoopsFromAppearanceWhileBusy() {
        const card = createTemporaryObject(fixedComponent, testCase, {
                                               "status": busyStatus()
                                           })
        const dot = findChild(card, "pulseDot")
        const loop = findChild(card, "pulseAnimation")
        verify(card.pulse)
        verify(loop.running)
        tryVerify(() => dot.scale > 1.3 && dot.opacity < 0.5)
        tryVerify(() => dot.scale < 1.05 && dot.opacity > 0.95)

        card.status = plainStatus("netConnected", true)
        verify(loop.running)

        card.status = plainStatus("netUnreachable", false)
        verify(!loop.running)
        tryCompare(dot, "scale", 1)
        tryCompare(dot, "opacity", 1)

        card.status = busyStatus()
        verify(!loop.running)
        tryCompare(dot, "scale", 1.35)
        tryCompare(dot, "opacity", 0.4)
        verify(!loop.running)
    }

    function test_cardAppearingIdleSpringsToTheBusyValuesAndStays() {
        const card = createTemporaryObject(fixedComponent, testCase, {
                                               "status": plainStatus("idle", false)
                                           })
        const dot = findChild(card, "pulseDot")
        const loop = findChild(card, "pulseAnimation")
        verify(card.pulse)
        verify(!loop.running)
        compare(dot.scale, 1)

        card.status = busyStatus()
        tryCompare(dot, "scale", 1.35)
        tryCompare(dot, "opacity", 0.4)
        verify(!loop.running)
        wait(300)
        compare(dot.scale, 1.35)
    }

    // Long texts end in an ellipsis on their one line; the whole text is in the tooltip and in
    // what a reader hears.
    function test_longTextsElideOnOneLineWithTheWholeTextAtHand() {
        const status = busyStatus()
        status.headline = "Connecting to a player whose name goes on and on ".repeat(8)
        status.detail = "A detail line that is far too long to fit on one line of the card ".repeat(8)
        const card = createTemporaryObject(fixedComponent, testCase, {
                                               "status": status
                                           })
        for (const name of ["statusHeadline", "statusDetail"]) {
            const text = findChild(card, name)
            tryCompare(text, "lineCount", 1)
            verify(text.truncated, name)
        }
        const whole = status.headline + ". " + status.detail
        const tip = findChild(card, "statusToolTip")
        compare(tip.text, whole)
        mouseMove(findChild(card, "statusHeadline"))
        tryCompare(tip, "visible", true)
        compare(card.Accessible.description, whole)
    }

    function readyStatus() {
        const status = plainStatus("fileReady", false)
        status.headline = "Nordic Nocturnes"
        status.detail = "album.iso · 3 tracks · ready to rip"
        status.tint = "green"
        status.isReady = true
        status.discInfo = {"preview": "Title: Nordic Nocturnes", "trackCount": 3}
        return status
    }
    readonly property var missingExtractor: ({
        "found": false,
        "missingText": "sacd_extract is not installed",
        "advice": "Put it in a folder on PATH",
        "details": "/opt/tolvane/sacd_extract\nthe folders on PATH: /usr/bin"
    })

    // Finding a disc, losing it or clearing the field moves nothing below the card.
    function test_oneHeightForEveryStatus() {
        const card = createTemporaryObject(fixedComponent, testCase, {"status": plainStatus("idle", false)})
        const settledHeight = () => {
            waitForRendering(card)
            wait(Theme.revealDuration + 100)
            return card.height
        }
        const idle = settledHeight()
        const shows = [["scanning", plainStatus("fileScanning", true), null],
                       ["ready with details", readyStatus(), null],
                       ["failure", plainStatus("invalid", false), null],
                       ["no extractor", readyStatus(), missingExtractor]]
        for (const [what, status, extractor] of shows) {
            card.extractor = extractor
            card.status = status
            compare(settledHeight(), idle, what)
        }
    }

    // Without an extractor the card says so, and where it looked, whatever the source.
    function test_missingExtractorIsSaidInsteadOfReady() {
        const card = createTemporaryObject(fixedComponent, testCase, {
                                               "status": readyStatus(),
                                               "extractor": missingExtractor
                                           })
        compare(findChild(card, "statusHeadline").text, "sacd_extract is not installed")
        compare(findChild(card, "statusDetail").text, missingExtractor.advice)
        compare(findChild(card, "statusIcon").name, "exclamationmark.triangle.fill")
        tryCompare(findChild(card, "readyBadge"), "visible", false)
        const details = findChild(card, "discDetails")
        compare(details.title, "Where Tolvane looked")
        mouseClick(findChild(details, "disclosureHeader"))
        tryCompare(findChild(details, "disclosureContent"), "visible", true)
        compare(findChild(card, "discPreview").text, missingExtractor.details)
        verify(card.Accessible.description.includes("/opt/tolvane/sacd_extract"))

        // Found later, the disc shows again, its details closed as the user left them.
        card.extractor = {"found": true, "missingText": "", "advice": "", "details": ""}
        compare(findChild(card, "statusHeadline").text, "Nordic Nocturnes")
        compare(details.title, "Disc details")
        tryCompare(findChild(card, "readyBadge"), "visible", true)
        verify(!card.expanded)
    }

    Component {
        id: referenceText
        ThemedText {
            textStyle: Theme.callout
        }
    }

    // A disc listing is outside input: markup in it shows as typed and loads nothing.
    function test_markupInDiscTextsStaysText() {
        const status = busyStatus()
        status.headline = "<img src=\"file:///nonexistent/cover.png\" width=300>Disc"
        status.detail = "<b>bold</b>"
        const card = createTemporaryObject(fixedComponent, testCase, {
                                               "status": status
                                           })
        const detail = findChild(card, "statusDetail")
        const bold = createTemporaryObject(referenceText, testCase, {
                                               "text": "bold"
                                           })
        verify(detail.implicitWidth > 2 * bold.implicitWidth)
        verify(findChild(card, "statusHeadline").text.startsWith("<img"))
    }

    function test_previewOf18LinesShowsWhole() {
        const lines = []
        for (let n = 1; n <= 18; ++n)
            lines.push("  Track " + n + ": Movement " + n)
        const card = createTemporaryObject(fixedComponent, testCase, {
                                               "status": {
                                                   "kind": "fileReady",
                                                   "headline": "Eighteen Movements",
                                                   "detail": "/discs/eighteen.iso",
                                                   "tint": "green",
                                                   "icon": "opticaldisc",
                                                   "isBusy": false,
                                                   "isReady": true,
                                                   "discInfo": {
                                                       "raw": lines.join("\n"),
                                                       "headline": "Eighteen Movements",
                                                       "preview": lines.join("\n"),
                                                       "trackCount": 18
                                                   }
                                               },
                                               "expanded": true
                                           })
        const preview = findChild(card, "discPreview")
        tryCompare(preview, "lineCount", 18)
        const content = findChild(card, "disclosureContent")
        tryVerify(() => content.height >= preview.y + preview.implicitHeight)
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtTest
import Tolvane
import RipViewTest

TestCase {
    id: testCase
    name: "ScanArea"
    width: 900
    height: 900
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
    Component {
        id: listComponent
        ScanResultsList {
            width: 600
        }
    }

    property RipView view
    readonly property RipController controller: view ? view.controller : null
    property string prefix

    function init() {
        Support.installSimulator()
        view = createTemporaryObject(viewComponent, testCase)
        prefix = Support.privateLoopbackPrefix()
    }
    function cleanup() {
        Support.closeListeners()
        Support.clearScript()
    }

    function part(name) {
        const item = findChild(view, name)
        verify(item, name)
        return item
    }
    function shown(name) {
        const item = findChild(view, name)
        return item !== null && item.visible
    }
    // Players on the given host numbers of this run's loopback /24, all on one port.
    function startPlayers(hosts) {
        let port = 0
        for (const host of hosts) {
            port = Support.listen(prefix + "." + host, port)
            verify(port > 0, "listener on ." + host)
        }
        return port
    }
    function scan(port) {
        Support.setScanTarget(controller, [prefix], port)
        mouseClick(part("scanButton"))
    }

    function test_foundDevicesHeader_data() {
        return [{
                "tag": "one",
                "count": 1,
                "text": "Found 1 device"
            }, {
                "tag": "three",
                "count": 3,
                "text": "Found 3 devices"
            }]
    }
    function test_foundDevicesHeader(row) {
        const hits = []
        for (let n = 1; n <= row.count; ++n)
            hits.push({
                          "host": "10.0.0." + n,
                          "port": 2002,
                          "id": "10.0.0." + n + ":2002"
                      })
        const list = createTemporaryObject(listComponent, testCase, {
                                               "results": hits
                                           })
        compare(findChild(list, "foundHeader").text, row.text)
    }

    function test_scanShowsProgressThenThreePlayersInAddressOrder() {
        const port = startPlayers([100, 7, 20])
        scan(port)
        verify(controller.networkScan.scanning)
        verify(shown("scanProgressRow"))
        compare(part("scanButton").text, "Scanning…")
        verify(part("scanSpinner").visible)
        verify(!part("browseIsoButton").enabled)

        tryCompare(controller.networkScan, "scanning", false, 10000)
        verify(!shown("scanProgressRow"))
        compare(part("foundHeader").text, "Found 3 devices")
        const ids = controller.networkScan.results.map(hit => hit.id)
        compare(ids, [7, 20, 100].map(n => prefix + "." + n + ":" + port))
        for (const id of ids)
            verify(shown("scanHit_" + id), id)
        verify(part("browseIsoButton").enabled)
        compare(part("scanButton").text, "Scan network")

        // Clicking the row anywhere uses that player and clears the list.
        const row = part("scanHit_" + ids[1])
        mouseClick(row, 4, row.height / 2)
        compare(controller.inputPath, ids[1])
        compare(part("sourceField").text, ids[1])
        compare(controller.networkScan.results.length, 0)
        verify(!shown("scanHit_" + ids[0]))
        verify(!shown("scanEmptyRow"))
        verify(!findChild(view, "foundHeader").visible)
    }

    function test_aSinglePlayerBecomesTheSourceAtOnce() {
        const port = startPlayers([42])
        scan(port)
        tryCompare(controller.networkScan, "scanning", false, 10000)
        compare(controller.inputPath, prefix + ".42:" + port)
        verify(!shown("scanProgressRow"))
        verify(!shown("scanEmptyRow"))
        verify(!findChild(view, "foundHeader").visible)
    }

    function test_noPlayerShowsTheEmptyRowUntilDismissed() {
        // A port that was free a moment ago, with nobody listening any more.
        const port = startPlayers([9])
        Support.closeListeners()
        scan(port)
        tryCompare(controller.networkScan, "scanning", false, 10000)
        verify(shown("scanEmptyRow"))
        mouseClick(findChild(part("scanEmptyRow"), "dismissScanButton"))
        verify(!shown("scanEmptyRow"))
        verify(!controller.networkScan.finished)
    }

    function test_scanButtonCancelsARunningScan() {
        Support.setScanTarget(controller, [prefix], startPlayers([3, 4]))
        const button = part("scanButton")
        button.clicked()
        verify(controller.networkScan.scanning)
        button.clicked()
        verify(!controller.networkScan.scanning)
        verify(!shown("scanProgressRow"))
        wait(1000)
        compare(controller.networkScan.results.length, 0)
        verify(!controller.networkScan.finished)
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtTest
import Tolvane

// The digits of a TabularText change in place: a percentage that counts up makes no items.
TestCase {
    id: testCase
    name: "TabularText"
    when: windowShown
    visible: true
    width: 400
    height: 100

    Component {
        id: tabularComponent
        TabularText {}
    }

    // The row's text cells as they stand, and the text they show.
    function cells(tabular) {
        return Array.from(tabular.children[0].children).filter(item => item.text !== undefined)
    }
    // The width once the row has laid out its cells.
    function laidOutWidth(tabular) {
        verify(waitForItemPolished(tabular.children[0]))
        return tabular.implicitWidth
    }
    function shownText(tabular) {
        return cells(tabular).filter(cell => cell.visible).map(cell => cell.text).join("")
    }

    function test_updatesMakeNoItems() {
        const tabular = createTemporaryObject(tabularComponent, testCase,
                                              { text: "Track 12 of 12 · 100%" })
        verify(tabular)
        const before = cells(tabular)
        const width = laidOutWidth(tabular)
        for (let percent = 0; percent <= 100; ++percent) {
            tabular.text = "Track " + (percent % 12 + 1) + " of 12 · " + percent + "%"
            compare(shownText(tabular), tabular.text)
        }
        const after = cells(tabular)
        compare(after.length, before.length)
        for (let i = 0; i < after.length; ++i)
            verify(after[i] === before[i], "cell " + i + " was made anew")
        tabular.text = "Track 12 of 12 · 100%"
        compare(laidOutWidth(tabular), width)
    }

    // Equal digit counts take equal widths, and a longer text still shows whole.
    function test_digitsKeepTheirWidth() {
        const tabular = createTemporaryObject(tabularComponent, testCase, { text: "11%" })
        const narrow = laidOutWidth(tabular)
        tabular.text = "88%"
        compare(laidOutWidth(tabular), narrow)
        tabular.text = "Completed: 1 000 %"
        compare(shownText(tabular), "Completed: 1 000 %")
        tabular.text = "5%"
        compare(shownText(tabular), "5%")
        verify(laidOutWidth(tabular) < narrow)
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Layouts
import QtTest
import Tolvane
import Tolvane.Test

// The card and heading every screen is built from, and the symbol images.
TestCase {
    id: testCase
    name: "DesignSystem"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: headerComponent
        SectionHeader {}
    }
    Component {
        id: cardColumn
        ColumnLayout {
            width: 400
            property alias card: card
            property alias narrow: narrow
            Card {
                id: card
                Rectangle { id: narrow; width: 40; height: 20 }
            }
        }
    }
    Component {
        id: symbolComponent
        SymbolIcon { size: 32 }
    }

    // WCAG relative luminance and contrast ratio, and `top` painted over an opaque `bottom`.
    function luminance(c) {
        const linear = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
    }
    function contrast(a, b) {
        const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x)
        return (hi + 0.05) / (lo + 0.05)
    }
    function over(top, bottom) {
        const mixed = channel => top[channel] * top.a + bottom[channel] * (1 - top.a)
        return Qt.rgba(mixed("r"), mixed("g"), mixed("b"), 1)
    }

    // Small accent text on an accent tint (the options badge, the Use of a scan result) is
    // legible, and the selected segment of a picker stands clearly off its track, in both
    // palettes. Everything sits on a card.
    function test_contrastOfAccentTextAndSelectedSegment_data() {
        return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
    }
    function test_contrastOfAccentTextAndSelectedSegment(data) {
        Palettes.use(data.dark)
        compare(Theme.dark, data.dark)
        const card = over(Theme.cardBackground, Theme.background)
        for (const tint of [0.15, 0.08]) {
            const ratio = contrast(Theme.accentText, over(Theme.alpha(Theme.accent, tint), card))
            verify(ratio >= 4.5, "accent text on a " + tint + " tint: " + ratio.toFixed(2))
        }
        const track = over(Theme.segmentTrack, card)
        const ratio = contrast(over(Theme.segmentFace, track), track)
        verify(ratio >= 1.3, "selected segment on its track: " + ratio.toFixed(2))
    }
    function cleanupTestCase() {
        Palettes.use(false)
    }

    function test_headerShowsTitleUpperCased_data() {
        return [
            { tag: "no icon", title: "Input ISO", icon: "", shown: "INPUT ISO" },
            { tag: "with icon", title: "Output ISO", icon: "square.and.arrow.down", shown: "OUTPUT ISO" },
        ]
    }
    function test_headerShowsTitleUpperCased(data) {
        const header = createTemporaryObject(headerComponent, testCase,
                                             { title: data.title, icon: data.icon })
        compare(header.displayedText, data.shown)
        compare(findChild(header, "headerIcon").visible, data.icon.length > 0)
    }

    function test_cardSpansItsColumnWithContentAtLeadingEdge() {
        const column = createTemporaryObject(cardColumn, testCase)
        waitForRendering(column)
        compare(column.card.width, 400)
        compare(column.card.radius, 14)
        const origin = column.narrow.mapToItem(column.card, 0, 0)
        compare(origin.x, 16)
        compare(origin.y, 16)
        compare(column.card.height, 20 + 32)
    }

    function test_symbolIsDrawnInItsColor() {
        const symbol = createTemporaryObject(symbolComponent, testCase,
                                             { name: "stop.fill", color: "#ff0000" })
        waitForRendering(symbol)
        const image = grabImage(symbol)
        const centre = image.pixel(16, 16)
        verify(centre.r > 0.9 && centre.g < 0.1 && centre.b < 0.1, "centre " + centre)
        const corner = image.pixel(1, 1)
        verify(!(corner.r > 0.9 && corner.g < 0.1), "corner " + corner)
    }

    Component {
        id: bordered
        BorderedButton { text: "Browse…" }
    }
    Component {
        id: prominent
        ProminentButton { text: "Start Rip" }
    }
    Component {
        id: iconOnly
        IconButton { text: "Re-scan input"; symbol: "arrow.clockwise" }
    }
    Component {
        id: disclosure
        Disclosure { title: "Disc details" }
    }

    // A screen reader's Press clicks every kit push button, unless it is disabled; a hidden one
    // leaves the reader's tree.
    function test_pushButtonsAnswerAReadersPress_data() {
        return [{tag: "bordered", component: bordered}, {tag: "prominent", component: prominent},
                {tag: "symbol alone", component: iconOnly},
                {tag: "disclosure header", component: disclosure, part: "disclosureHeader"}]
    }
    function test_pushButtonsAnswerAReadersPress(data) {
        const made = createTemporaryObject(data.component, testCase)
        const button = data.part ? findChild(made, data.part) : made
        let clicks = 0
        button.clicked.connect(() => ++clicks)
        button.Accessible.pressAction()
        compare(clicks, 1)
        button.enabled = false
        button.Accessible.pressAction()
        compare(clicks, 1)
        verify(!button.Accessible.ignored)
        made.visible = false
        verify(button.Accessible.ignored)
    }
}

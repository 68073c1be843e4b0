import QtQuick
import QtQuick.Layouts
import QtTest
import Tolvane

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

    function test_symbolIsDrawnInItsColour() {
        const symbol = createTemporaryObject(symbolComponent, testCase,
                                             { name: "stop.fill", color: "#ff0000" })
        waitForRendering(symbol)
        const image = grabImage(symbol)
        const centre = image.pixel(16, 16)
        verify(centre.r > 0.9 && centre.g < 0.1 && centre.b < 0.1, "centre " + centre)
        const corner = image.pixel(1, 1)
        verify(!(corner.r > 0.9 && corner.g < 0.1), "corner " + corner)
    }
}

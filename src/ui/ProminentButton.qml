import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The filled, large action button of a screen: a symbol in the title-3 size and a semibold
// text on the tint colour.
Button {
    id: root
    property string symbol
    property color tint: Theme.accent
    property real minimumContentWidth: 140

    font: Theme.weighted(Theme.body, Font.DemiBold)
    padding: 8
    leftPadding: 16
    rightPadding: 16
    Accessible.name: text
    activeFocusOnTab: true

    contentItem: Item {
        implicitWidth: Math.max(label.implicitWidth, root.minimumContentWidth)
        implicitHeight: label.implicitHeight
        RowLayout {
            id: label
            anchors.centerIn: parent
            spacing: 8
            SymbolIcon {
                name: root.symbol
                color: "white"
                size: Theme.symbolSize(Theme.title3)
            }
            Text {
                text: root.text
                font: root.font
                color: "white"
            }
        }
    }
    background: Rectangle {
        implicitHeight: 36
        radius: 9
        color: root.down ? Qt.darker(root.tint, 1.18) : root.hovered ? Qt.lighter(root.tint, 1.07)
                                                                      : root.tint
        Rectangle {
            // Focus ring just outside the face.
            anchors.fill: parent
            anchors.margins: -3
            radius: parent.radius + 3
            color: "transparent"
            border.width: 2
            border.color: Theme.alpha(root.tint, 0.55)
            visible: root.visualFocus
        }
    }
}

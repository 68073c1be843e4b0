import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// A row of mutually exclusive segments; `options` holds {value, label, symbol} entries.
Rectangle {
    id: root
    required property var options
    property string value
    property string accessibleName
    signal picked(string value)

    implicitWidth: segments.implicitWidth + 4
    implicitHeight: segments.implicitHeight + 4
    radius: 8
    color: Theme.alpha(Theme.primary, 0.06)
    Accessible.role: Accessible.Grouping
    Accessible.name: accessibleName

    RowLayout {
        id: segments
        anchors.fill: parent
        anchors.margins: 2
        spacing: 2
        Repeater {
            model: root.options
            delegate: AbstractButton {
                id: segment
                required property var modelData
                readonly property bool current: root.value === modelData.value
                Layout.fillWidth: true
                text: modelData.label
                leftPadding: 12
                rightPadding: 12
                topPadding: 5
                bottomPadding: 5
                onClicked: root.picked(modelData.value)
                Accessible.name: text
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: current
                background: Rectangle {
                    radius: 6
                    color: segment.current ? Theme.controlBackground : Theme.alpha(Theme.controlBackground, 0)
                    border.width: segment.visualFocus ? 1 : segment.current ? 0.5 : 0
                    border.color: segment.visualFocus ? Theme.focusRing : Theme.controlBorder
                    Behavior on color {
                        ColorAnimation {
                            duration: Theme.switchDuration
                        }
                    }
                }
                contentItem: RowLayout {
                    spacing: 6
                    Item {
                        Layout.fillWidth: true
                    }
                    SymbolIcon {
                        name: segment.modelData.symbol
                        color: segment.current ? Theme.primary : Theme.secondary
                    }
                    RipText {
                        text: segment.text
                        color: segment.current ? Theme.primary : Theme.secondary
                        weight: segment.current ? Font.Medium : Font.Normal
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// One selectable entry of the format list: a radio mark, the format's symbol and its title.
AbstractButton {
    id: root
    required property string format
    property bool selected: false

    readonly property var symbols: ({
            "DSF": "waveform",
            "DSDIFF": "waveform.path",
            "DSDIFF · Edit Master": "waveform.path.ecg",
            "ISO": "opticaldisc",
            "ISO + DSF": "square.stack.3d.up",
            "ISO + DSDIFF": "square.stack.3d.up"
        })

    Layout.fillWidth: true
    text: format
    leftPadding: 10
    rightPadding: 10
    topPadding: 8
    bottomPadding: 8
    Accessible.name: format
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: selected

    background: Rectangle {
        radius: 9
        color: Theme.alpha(Theme.accent, root.selected ? 0.12 : root.hovered ? 0.05 : 0)
        border.width: root.visualFocus ? 1 : 0
        border.color: Theme.accent
        Behavior on color {
            ColorAnimation {
                duration: Theme.springDuration(0.25)
                easing.type: Easing.OutCubic
            }
        }
    }
    contentItem: RowLayout {
        spacing: 10
        SymbolIcon {
            name: root.selected ? "largecircle.fill.circle" : "circle"
            color: root.selected ? Theme.accent : Theme.secondary
        }
        FramedSymbol {
            name: root.symbols[root.format] ?? ""
            color: root.selected ? Theme.primary : Theme.secondary
        }
        RipText {
            Layout.fillWidth: true
            text: root.format
            weight: root.selected ? Font.DemiBold : Font.Normal
        }
    }
}

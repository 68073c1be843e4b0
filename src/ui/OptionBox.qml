import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// A rip option's checkbox; the boxes of the grid share the width equally.
CheckBox {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    font: Theme.body
    padding: 0
    Accessible.name: text
}

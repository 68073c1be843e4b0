import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A borderless text field in the monospaced body font, for the field rows.
TextField {
    id: root
    Layout.fillWidth: true
    font: Theme.bodyMono
    color: Theme.primary
    placeholderTextColor: Theme.tertiary
    selectionColor: Theme.selectionFill
    selectedTextColor: Theme.primary
    padding: 0
    leftPadding: 0
    rightPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    background: null
    Accessible.name: placeholderText
}

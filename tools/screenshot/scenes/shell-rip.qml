import QtQuick

// The window at launch: the Rip section selected.
QtObject {
    required property var window
    required property var ripController
    required property var fixController
    property bool ready: true
}

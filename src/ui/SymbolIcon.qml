import QtQuick

// A symbol by its name, drawn in one colour at any size.
Item {
    id: root
    property string name
    property color color: Theme.primary
    property real size: 16
    implicitWidth: size
    implicitHeight: size
}

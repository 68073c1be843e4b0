import QtQuick
import QtQuick.Layouts

// The rounded panel every screen groups its controls in.
Rectangle {
    id: root
    default property alias content: inner.data
    Layout.fillWidth: true
    implicitHeight: inner.childrenRect.height + 32
    radius: 14
    Item { id: inner; x: 16; y: 16; width: root.width - 32; height: childrenRect.height }
}

import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: root
    title: "Tolvane"
    minimumWidth: 720
    minimumHeight: 560
    width: 960
    height: 720
    visible: true
}

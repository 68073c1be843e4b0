import QtQuick
import Tolvane

Item {
    id: root
    required property RipController controller
}

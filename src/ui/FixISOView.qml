import QtQuick
import Tolvane

Item {
    id: root
    required property FixISOController controller
}

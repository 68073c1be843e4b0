import QtQuick
import Tolvane

// Hides the scan area.
IconButton {
    objectName: "dismissScanButton"
    symbol: "xmark.circle.fill"
    text: qsTr("Dismiss scan results")
}

import QtQuick
import Tolvane

// Text in one of the theme's type styles, optionally at another weight.
Text {
    id: root
    property font textStyle: Theme.body
    property int weight: textStyle.weight
    font: weight === textStyle.weight ? textStyle : Theme.weighted(textStyle, weight)
    color: Theme.primary
}

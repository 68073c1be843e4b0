import QtQuick
import QtTest
import Tolvane

TestCase {
    name: "Smoke"
    RipController { id: rip }
    FixISOController { id: fix }
    Card { id: card }
    function test_controllersExist() {
        verify(rip !== null)
        verify(fix !== null)
    }
}

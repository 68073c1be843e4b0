// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include <QGuiApplication>
#include <QQmlEngine>

#include "picturefont.h"
#include "quicktest.h"
#include "ripviewsupport.h"

// The interface font of the pictures, whose digits differ in width, and the RipViewTest.Support
// helpers for the rip screen tests.
void prepareQuickTest() {
    usePictureFont();
    auto *support = new RipViewSupport(qApp);
    qmlRegisterSingletonInstance("RipViewTest", 1, 0, "Support", support);
}

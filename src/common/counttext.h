#pragma once

#include <QString>

// A translated count text such as "%n file(s)". Without a translation that gives the forms, the
// English ones are made from the source text: "1 file", "3 files".
QString countText(const char *context, const char *sourceText, int n);

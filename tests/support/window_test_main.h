#pragma once
// The main() of a window's Qt Test program, as QTEST_MAIN writes it, with the program's font
// substitutions installed as the program installs them at start-up, so that the window
// lays out its texts in the faces it has in the program.

#include <QApplication>
#include <QTest>

#include "resources/font_substitutions.h"

#define MORX_WINDOW_TEST_MAIN(TestClass)        \
    int main(int argc, char** argv) {           \
        QApplication app(argc, argv);           \
        morx::InstallFontSubstitutions();       \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }

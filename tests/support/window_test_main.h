#pragma once
// The one main() of the window tests' Qt Test programs, as QTEST_MAIN writes it, under the
// application object the windows are tested in:
//   - morx::Application, for the program's own windows as they run (the program's style,
//     palette, font, translation and error box);
//   - morx::WindowTestApplication, for a window tested on its own: the toolkit's application
//     with the program's font substitutions, so that the window lays out its texts in the
//     faces it has in the program.

#include <QApplication>
#include <QTest>

#include "files/process_start.h"
#include "resources/font_substitutions.h"

namespace morx {

class WindowTestApplication : public QApplication {
public:
    WindowTestApplication(int& argc, char** argv) : QApplication(argc, argv) { InstallFontSubstitutions(); }
};

}  // namespace morx

#define MORX_WINDOW_TEST_MAIN(ApplicationClass, TestClass) \
    int main(int argc, char** argv) {                      \
        morx::PrepareProcess();                            \
        ApplicationClass application(argc, argv);          \
        TestClass test;                                    \
        return QTest::qExec(&test, argc, argv);            \
    }

#pragma once
// One window of each of the program's forms, made under whatever palette and font are in force,
// for the tests that look at every window at once.

#include <QHash>
#include <QTemporaryDir>
#include <memory>

#include "app/designation_finder_dialog.h"
#include "app/tform1_d.h"
#include "calc/main_state.h"
#include "docs/tform2.h"
#include "docs/tform3_d.h"
#include "docs/tform4.h"
#include "settings/tform5.h"

namespace morx::test_support {

struct WindowSet {
    QTemporaryDir dir;
    MainState editorState;
    std::unique_ptr<TForm1_d> main = std::make_unique<TForm1_d>(dir.filePath(QStringLiteral("MORX.CFG")));
    std::unique_ptr<TForm2> about = std::make_unique<TForm2>();
    std::unique_ptr<TForm3_d> splash = std::make_unique<TForm3_d>();
    std::unique_ptr<TForm4> viewer = std::make_unique<TForm4>([](const QString&) {});
    std::unique_ptr<TForm5> editor = std::make_unique<TForm5>(editorState, [] {});
    std::unique_ptr<DesignationFinderDialog> finder = std::make_unique<DesignationFinderDialog>(true);

    QList<QWidget*> All() const {
        return {main.get(), about.get(), splash.get(), viewer.get(), editor.get(), finder.get()};
    }
    // The windows by the short names the tests' rows use.
    QHash<QString, QWidget*> ByName() const {
        return {{"main", main.get()},     {"about", about.get()},   {"splash", splash.get()},
                {"viewer", viewer.get()}, {"editor", editor.get()}, {"finder", finder.get()}};
    }
};

}  // namespace morx::test_support

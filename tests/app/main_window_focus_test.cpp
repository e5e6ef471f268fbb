// The diameter field, the tree's mouse buttons and the toolkit's own texts as a user meets them
// under a real desktop: menus and pop-ups only lend the focus, so typed text stays as typed
// until the focus moves to another control; the right button over the tree only opens its
// pop-up; the field's standard context menu speaks Russian whatever the locale.

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/application.h"
#include "app/tform1_d.h"
#include "tests/support/window_test_main.h"
#include "window_driver.h"

using namespace morx;
using namespace morx::test_support;

namespace {

const QString kOutOfRange = QString::fromUtf8("Значение диаметра за пределами доп-го.");
constexpr int kNode11 = 11;  // a series with the range 20 to 150

struct Window {
    QTemporaryDir dir;
    std::unique_ptr<TForm1_d> w = std::make_unique<TForm1_d>(dir.filePath(QStringLiteral("MORX.CFG")));

    Window() { ShowActive(*w); }
};

// Types into the field the way a user does after clicking into it.
void TypeIntoField(TForm1_d& w, const QString& text) {
    w.SpinEdit1->setFocus(Qt::MouseFocusReason);
    TypeDiameter(w, text);
}

// Clicks the menu bar title of the submenu, as a user does with the mouse.
QMenu* OpenMenuBarMenu(TForm1_d& w, QMenu* submenu) {
    QTest::mouseClick(w.MainMenu1, Qt::LeftButton, {},
                      w.MainMenu1->actionGeometry(submenu->menuAction()).center());
    if (!QTest::qWaitForWindowExposed(submenu)) return nullptr;
    return submenu;
}

// A mouse click through the window system, so that the right button raises the context menu
// event exactly as on a desktop.
void ClickThroughWindow(QWidget* target, Qt::MouseButton button, QPoint at) {
    QWidget* window = target->window();
    QTest::mouseClick(window->windowHandle(), button, {}, target->mapTo(window, at));
}

QPoint NodeCentre(TForm1_d& w, QTreeWidgetItem* node) {
    for (QTreeWidgetItem* up = node->parent(); up; up = up->parent()) up->setExpanded(true);
    w.TreeView1->scrollToItem(node);
    return w.TreeView1->visualItemRect(node).center();
}

QTreeWidgetItem* NodeNamed(QTreeWidget* tree, const char* caption) {
    const auto found = tree->findItems(QString::fromUtf8(caption), Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Runs `user` on the pop-up menu once the toolkit has opened it (some menus are run modally).
void OnNextPopup(std::function<void(QMenu*)> user) {
    QTimer::singleShot(0, [user] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            user(menu);
            return;
        }
        OnNextPopup(user);
    });
}

using LendFocus = std::function<void(TForm1_d&)>;

}  // namespace

Q_DECLARE_METATYPE(LendFocus)

class MainWindowFocusTest : public QObject {
    Q_OBJECT

private slots:
    void choosingResultFromTheMenuBarSeesTheTypedText();
    void focusLentAwayKeepsTheTypedText_data();
    void focusLentAwayKeepsTheTypedText();
    void focusMovedToAnotherControlClamps_data();
    void focusMovedToAnotherControlClamps();
    void openingAMenuWithDynamicOutputRewritesNothing();
    void rightButtonOnTheTreeOnlyOpensThePopup();
    void framesPassEveryKeyOn();
    void toolkitTextsAreRussianWhateverTheLocale();
};

// The worked case of the fault: the menu's Result command runs on the typed text.
void MainWindowFocusTest::choosingResultFromTheMenuBarSeesTheTypedText() {
    Window f;
    TForm1_d& w = *f.w;
    ClickNode(w, kNode11);
    TypeIntoField(w, QStringLiteral("999"));
    QMenu* menu = OpenMenuBarMenu(w, w.N3);
    QVERIFY(menu);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(w.N17).center());
    QCOMPARE(w.Label1->text(), kOutOfRange);
    QCOMPARE(w.SpinEdit1->Text(), QStringLiteral("999"));
}

void MainWindowFocusTest::focusLentAwayKeepsTheTypedText_data() {
    QTest::addColumn<LendFocus>("lend");
    QTest::newRow("menu bar opened and closed with the mouse") << LendFocus([](TForm1_d& w) {
        QMenu* menu = OpenMenuBarMenu(w, w.N4);
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(w.MainMenu1, Qt::Key_Escape);
    });
    QTest::newRow("menu opened with Alt and its letter, Result chosen with Enter")
        << LendFocus([](TForm1_d& w) {
               // Alt+У, the access key of "&Управление"
               QTest::sendKeyEvent(QTest::Click, w.SpinEdit1, Qt::Key(0x0423), QString::fromUtf8("у"),
                                   Qt::AltModifier);
               QVERIFY(QTest::qWaitForWindowExposed(w.N3));
               QTest::keyClick(w.N3, Qt::Key_Return);  // the first item, "&Результат"
           });
    QTest::newRow("the tree's pop-up, Show all chosen") << LendFocus([](TForm1_d& w) {
        ClickThroughWindow(w.TreeView1->viewport(), Qt::RightButton,
                           w.TreeView1->viewport()->rect().center());
        QVERIFY(QTest::qWaitForWindowExposed(w.PopupMenu1));
        QTest::mouseClick(w.PopupMenu1, Qt::LeftButton, {}, w.PopupMenu1->actionGeometry(w.N2).center());
    });
    QTest::newRow("the field's own context menu") << LendFocus([](TForm1_d& w) {
        OnNextPopup([](QMenu* menu) { menu->close(); });
        ClickThroughWindow(w.SpinEdit1, Qt::RightButton, w.SpinEdit1->rect().center());
        // The offscreen platform leaves no window active once a deleted pop-up was; a desktop
        // gives the activation back to the window.
        if (!w.isActiveWindow()) ShowActive(w);
    });
    QTest::newRow("another application's window activated") << LendFocus([](TForm1_d& w) {
        QWidget other;
        other.setGeometry(0, 0, 120, 80);
        ShowActive(other);
        QVERIFY(!w.isActiveWindow());
        ShowActive(w);
    });
}

void MainWindowFocusTest::focusLentAwayKeepsTheTypedText() {
    QFETCH(LendFocus, lend);
    Window f;
    TForm1_d& w = *f.w;
    ClickNode(w, kNode11);
    TypeIntoField(w, QStringLiteral("999"));
    lend(w);
    QCOMPARE(w.SpinEdit1->Text(), QStringLiteral("999"));
    QTRY_VERIFY(w.SpinEdit1->hasFocus());  // back where the user left it
    QTest::keyClick(w.SpinEdit1, Qt::Key_Return);
    QCOMPARE(w.Label1->text(), kOutOfRange);
}

void MainWindowFocusTest::focusMovedToAnotherControlClamps_data() {
    QTest::addColumn<LendFocus>("move");
    QTest::newRow("Tab") << LendFocus([](TForm1_d& w) { QTest::keyClick(w.SpinEdit1, Qt::Key_Tab); });
    QTest::newRow("Shift+Tab") << LendFocus(
        [](TForm1_d& w) { QTest::keyClick(w.SpinEdit1, Qt::Key_Backtab); });
    QTest::newRow("click on a fit button") << LendFocus([](TForm1_d& w) {
        ClickThroughWindow(w.RadioButton2, Qt::LeftButton, w.RadioButton2->rect().center());
        QVERIFY(w.RadioButton2->isChecked());
    });
    QTest::newRow("left click on the tree's selected node") << LendFocus([](TForm1_d& w) {
        ClickThroughWindow(w.TreeView1->viewport(), Qt::LeftButton,
                           NodeCentre(w, NodeAt(w.TreeView1, kNode11)));
        QVERIFY(w.TreeView1->hasFocus());
    });
}

void MainWindowFocusTest::focusMovedToAnotherControlClamps() {
    QFETCH(LendFocus, move);
    Window f;
    TForm1_d& w = *f.w;
    ClickNode(w, kNode11);
    TypeIntoField(w, QStringLiteral("999"));
    move(w);
    QVERIFY(!w.SpinEdit1->hasFocus());
    QCOMPARE(w.SpinEdit1->Text(), QStringLiteral("150"));
}

// With dynamic output, opening and closing a menu while typing used to rewrite "3" as "20".
void MainWindowFocusTest::openingAMenuWithDynamicOutputRewritesNothing() {
    Window f;
    TForm1_d& w = *f.w;
    Choose(w.N6);
    ClickNode(w, kNode11);
    TypeIntoField(w, QStringLiteral("3"));
    const QString line = w.Label1->text();
    QMenu* menu = OpenMenuBarMenu(w, w.N3);
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTest::keyClick(w.MainMenu1, Qt::Key_Escape);
    QTRY_VERIFY(w.SpinEdit1->hasFocus());
    QCOMPARE(w.SpinEdit1->Text(), QStringLiteral("3"));
    QCOMPARE(w.Label1->text(), line);
    QTest::keyClick(w.SpinEdit1, Qt::Key_5);
    QCOMPARE(w.SpinEdit1->Text(), QStringLiteral("35"));
}

void MainWindowFocusTest::rightButtonOnTheTreeOnlyOpensThePopup() {
    Window f;
    TForm1_d& w = *f.w;
    ClickNode(w, kNode11);
    TypeIntoField(w, QStringLiteral("20"));
    QTreeWidgetItem* wide = NodeNamed(w.TreeView1, "Легкая широкая серия");
    QVERIFY(wide);
    const QPoint at = NodeCentre(w, wide);
    struct Seen {
        QTreeWidgetItem* current;
        QString field, result, designations, designationsHint, fitHint;
        int node;
        bool operator==(const Seen&) const = default;
    };
    const auto seen = [&w] {
        return Seen{w.TreeView1->currentItem(), w.SpinEdit1->Text(), w.Label1->text(),
                    w.Label3->text(),           w.Label3->toolTip(), w.RadioButton1->toolTip(),
                    w.State().NodeIndex};
    };
    const Seen before = seen();

    ClickThroughWindow(w.TreeView1->viewport(), Qt::RightButton, at);
    QVERIFY(QTest::qWaitForWindowExposed(w.PopupMenu1));
    QCOMPARE(w.PopupMenu1->actions(), (QList<QAction*>{w.N1, w.N2}));
    QVERIFY(seen() == before);
    QVERIFY(w.SpinEdit1->hasFocus() || QApplication::activePopupWidget() == w.PopupMenu1);
    QTest::keyClick(w.PopupMenu1, Qt::Key_Escape);
    QVERIFY(seen() == before);
    QCOMPARE(w.TreeView1->currentItem(), NodeAt(w.TreeView1, kNode11));

    // The left button selects as before.
    ClickThroughWindow(w.TreeView1->viewport(), Qt::LeftButton, at);
    QCOMPARE(w.TreeView1->currentItem(), wide);
    QVERIFY(w.State().NodeIndex != before.node);
}

// Enter in the diameter field reaches the window through the field's frame, whichever keys
// the desktop counts as pressing a button (a group box takes them for its check box).
void MainWindowFocusTest::framesPassEveryKeyOn() {
    Window f;
    TForm1_d& w = *f.w;
    for (QWidget* frame : {static_cast<QWidget*>(w.RadioGroup1), static_cast<QWidget*>(w.GroupBox1),
                           static_cast<QWidget*>(w.GroupBox2)}) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            w.Label1->clear();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(frame, &press);
            QCOMPARE(w.Label1->text(),
                     QString::fromUtf8("Не верно выбран тип или серия подш-ка."));  // Result ran
        }
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Select}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(frame, &press);
            QVERIFY2(!press.isAccepted(), qPrintable(frame->objectName()));  // nobody took it
        }
    }
}

// The tests run with LANG=C: the translation is loaded whatever the locale.
void MainWindowFocusTest::toolkitTextsAreRussianWhateverTheLocale() {
    Window f;
    TForm1_d& w = *f.w;
    QStringList texts;
    OnNextPopup([&texts](QMenu* menu) {
        for (const QAction* item : menu->actions())
            if (!item->isSeparator()) texts << item->text();
        menu->close();
    });
    ClickThroughWindow(w.SpinEdit1, Qt::RightButton, w.SpinEdit1->rect().center());
    QTRY_VERIFY(!texts.isEmpty());
    const QRegularExpression cyrillic(QStringLiteral("[А-Яа-я]"));
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (const QString& text : texts) {
        QVERIFY2(text.contains(cyrillic), qPrintable(text));
        QVERIFY2(!text.section(QLatin1Char('\t'), 0, 0).contains(latin), qPrintable(text));  // shortcut aside
    }
    QVERIFY(texts.size() >= 8);  // undo, redo, cut, copy, paste, delete, select all, step up, step down

#ifndef _WIN32
    // The toolkit's descriptions of a failed file operation too. (Windows describes them itself,
    // in the language of the user's Windows.)
    QTemporaryDir dir;
    QFile missing(dir.filePath(QStringLiteral("no such folder/MORX.CFG")));
    QVERIFY(!missing.open(QIODevice::WriteOnly));
    QVERIFY2(missing.errorString().contains(cyrillic), qPrintable(missing.errorString()));
#endif
}

MORX_WINDOW_TEST_MAIN(Application, MainWindowFocusTest)

#include "main_window_focus_test.moc"

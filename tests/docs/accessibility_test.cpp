// The About box's links and the viewer's printing as a screen reader meets them, through the
// toolkit's accessibility interfaces: each link a link that names its target and opens with
// its action, as with a click or Enter; the print dialog gone once it has closed.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "docs/llabel.h"
#include "docs/tform2.h"
#include "docs/tform4.h"
#include "tests/support/accessible_walk.h"
#include "tests/support/window_test_main.h"

using namespace morx;
using namespace morx::test_support;

namespace {

// The About box shown, each link's openings recorded instead of handed to the desktop.
struct AboutBox {
    AboutBox() {
        for (TLLabel* link : {box.LLabel1, box.LLabel2})
            link->setOpener([this](const QUrl& url) {
                opened << url.toString();
                return true;
            });
        box.show();
        box.activateWindow();
        if (!QTest::qWaitForWindowActive(&box)) qWarning("About box not active");
    }
    TForm2 box;
    QStringList opened;
};

using Open = std::function<void(TLLabel*)>;

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void linksAreLinksNamedAndDescribed_data();
    void linksAreLinksNamedAndDescribed();
    void eachWayOfOpeningALinkOpensIt_data();
    void eachWayOfOpeningALinkOpensIt();
    void tabReachesTheLinksAfterOk();
    void focusedLinkShowsItsFrame();
    void linkMenuIsReachedThroughItsAction();
    void printDialogIsGoneOnceItHasClosed_data();
    void printDialogIsGoneOnceItHasClosed();
};

void AccessibilityTest::linksAreLinksNamedAndDescribed_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("e-mail") << "LLabel1"
                            << "info@morx.example"
                            << "mailto:info@morx.example";
    QTest::newRow("web") << "LLabel2"
                         << "https://morx.example"
                         << "https://morx.example";
}

void AccessibilityTest::linksAreLinksNamedAndDescribed() {
    QFETCH(QString, link);
    QFETCH(QString, name);
    QFETCH(QString, description);
    AboutBox about;
    QAccessibleInterface* node = Accessible(about.box.findChild<TLLabel*>(link));
    QVERIFY(node);
    QCOMPARE(node->role(), QAccessible::Link);
    QCOMPARE(node->text(QAccessible::Name), name);
    QCOMPARE(node->text(QAccessible::Description), description);
    QVERIFY(node->state().focusable);
    QVERIFY(node->state().linked);
    QAccessibleActionInterface* actions = node->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // The link sits in the box's tree where a screen reader walking down from the box finds it.
    QAccessibleInterface* box = Accessible(&about.box);
    bool found = false;
    Walk(box, [&](QAccessibleInterface* seen) { found = found || seen->object() == node->object(); });
    QVERIFY(found);
    QVERIFY(node->parent()->indexOfChild(node) >= 0);
}

void AccessibilityTest::eachWayOfOpeningALinkOpensIt_data() {
    QTest::addColumn<Open>("open");
    QTest::newRow("press action") << Open([](TLLabel* link) {
        Accessible(link)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    });
    QTest::newRow("click") << Open(
        [](TLLabel* link) { QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center()); });
    QTest::newRow("Enter on the focused link") << Open([](TLLabel* link) {
        link->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::newRow("Space on the focused link") << Open([](TLLabel* link) {
        link->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
}

// Every way opens the same target, once, and the box stays open: Enter on a focused link
// opens the link instead of pressing OK.
void AccessibilityTest::eachWayOfOpeningALinkOpensIt() {
    QFETCH(Open, open);
    AboutBox about;
    open(about.box.LLabel1);
    open(about.box.LLabel2);
    QCOMPARE(about.opened, (QStringList{"mailto:info@morx.example", "https://morx.example"}));
    QVERIFY(about.box.isVisible());
}

void AccessibilityTest::tabReachesTheLinksAfterOk() {
    AboutBox about;
    QCOMPARE(QApplication::focusWidget(), about.box.BitBtn1);  // Enter closes the box at first
    QWidgetList reached;
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    QCOMPARE(reached, (QWidgetList{about.box.LLabel1, about.box.LLabel2, about.box.BitBtn1}));
}

// The keyboard's place can be seen: the focused link is drawn with a frame round it that
// the unfocused one lacks, and its text is unchanged.
void AccessibilityTest::focusedLinkShowsItsFrame() {
    AboutBox about;
    TLLabel* link = about.box.LLabel2;
    const QImage plain = link->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(link->hasFocus());
    const QImage focused = link->grab().toImage();
    QCOMPARE(focused.size(), plain.size());
    int changedOnTheEdge = 0;
    for (int x = 0; x < plain.width(); ++x)
        for (int y : {0, plain.height() - 1})
            if (qGray(plain.pixel(x, y)) - qGray(focused.pixel(x, y)) > 40) ++changedOnTheEdge;
    QVERIFY2(changedOnTheEdge >= plain.width() / 3, qPrintable(QString::number(changedOnTheEdge)));
}

// The menu action opens the copy menu, which a screen reader then finds under the
// application with its item, and whose item copies the caption.
void AccessibilityTest::linkMenuIsReachedThroughItsAction() {
    AboutBox about;
    TLLabel* link = about.box.LLabel1;
    Accessible(link)->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAccessibleInterface* application = Accessible(qApp);
    QAccessibleInterface* menuNode = Accessible(menu);
    QCOMPARE(menuNode->role(), QAccessible::PopupMenu);
    QCOMPARE(menuNode->parent(), application);
    QVERIFY(application->indexOfChild(menuNode) >= 0);
    QCOMPARE(application->child(application->indexOfChild(menuNode)), menuNode);
    QCOMPARE(menuNode->childCount(), 1);
    QAccessibleInterface* copy = menuNode->child(0);
    QCOMPARE(copy->role(), QAccessible::MenuItem);
    QCOMPARE(copy->text(QAccessible::Name), QString::fromUtf8("Копировать"));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    copy->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("info@morx.example"));
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(application->indexOfChild(menuNode), -1);
}

void AccessibilityTest::printDialogIsGoneOnceItHasClosed_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("cancelled") << false;
    QTest::newRow("printed") << true;
}

void AccessibilityTest::printDialogIsGoneOnceItHasClosed() {
    QFETCH(bool, accept);
#ifdef _WIN32
    QSKIP("the Windows print dialog is the system's own window, which no toolkit test can drive");
#endif
    QTemporaryDir dir;
    QFile document(dir.filePath(QStringLiteral("Help.rtf")));
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.write("{\\rtf1 A page to print.\\par}");
    document.close();
    TForm4 viewer([](const QString&) {});
    viewer.documentDir = dir.path();
    viewer.ShowDocument(nullptr, QStringLiteral("Help.rtf"), QString::fromUtf8("Помощь."));
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.Printer().setOutputFormat(QPrinter::PdfFormat);
    viewer.Printer().setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));

    for (int printing = 0; printing < 2; ++printing) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            shown = true;
            accept ? dialog->accept() : dialog->reject();
        });
        viewer.N3->trigger();
        QVERIFY(shown);
        QCOMPARE(viewer.findChildren<QPrintDialog*>().size(), 0);
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<QPrintDialog*>(window), "a print dialog is left behind");
        bool inTree = false;
        Walk(Accessible(qApp), [&](QAccessibleInterface* node) {
            inTree = inTree || qobject_cast<QPrintDialog*>(node->object());
        });
        QVERIFY(!inTree);
    }
    QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("out.pdf"))), accept);
}

MORX_WINDOW_TEST_MAIN(morx::WindowTestApplication, AccessibilityTest)

#include "accessibility_test.moc"

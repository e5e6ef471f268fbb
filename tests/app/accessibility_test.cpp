// The main window as a screen reader and a keyboard user meet it, through the toolkit's
// accessibility interfaces: the tree's pop-up an accessible menu while it is open, each
// control's hint its description, the tree's hidden header named; and the look faults a
// reader of the screen meets: fit captions clear of the next button, the error box wide
// enough for its title.

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/application.h"
#include "app/tform1_d.h"
#include "tests/support/accessible_walk.h"
#include "tests/support/window_test_main.h"
#include "window_driver.h"

using namespace morx;
using namespace morx::test_support;

namespace {

// The main window over a settings file of its own, shown and active.
struct Shown {
    Shown() { ShowActive(w); }
    QTemporaryDir dir;
    TForm1_d w{dir.filePath(QStringLiteral("MORX.CFG"))};
};

// The columns of a strip of a picture that hold anything but the background colour.
QList<bool> InkColumns(const QImage& picture, int left, int right, int top, int bottom) {
    const QColor background = picture.pixelColor(left, top);
    QList<bool> ink;
    for (int x = left; x <= right; ++x) {
        bool any = false;
        for (int y = top; y <= bottom && !any; ++y) {
            const QColor c = picture.pixelColor(x, y);
            any = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                      std::abs(c.blue() - background.blue()) >
                  60;
        }
        ink << any;
    }
    return ink;
}

using OpenPopUp = std::function<void(TForm1_d&)>;

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void treePopUpIsAnAccessibleMenuWhileOpen_data();
    void treePopUpIsAnAccessibleMenuWhileOpen();
    void treePopUpItemsWorkThroughTheirActions_data();
    void treePopUpItemsWorkThroughTheirActions();
    void everyHintIsItsControlsDescription();
    void descriptionsFollowTheHints();
    void treeHeaderIsNamed();
    void fitCaptionsKeepClearOfTheNextButton();
    void errorBoxIsAsWideAsItsTitleNeeds_data();
    void errorBoxIsAsWideAsItsTitleNeeds();
};

void AccessibilityTest::treePopUpIsAnAccessibleMenuWhileOpen_data() {
    QTest::addColumn<OpenPopUp>("open");
    QTest::newRow("right button") << OpenPopUp([](TForm1_d& w) {
        QWidget* viewport = w.TreeView1->viewport();
        QTest::mouseClick(w.windowHandle(), Qt::RightButton, {},
                          viewport->mapTo(&w, viewport->rect().center()));
    });
    QTest::newRow("menu key") << OpenPopUp([](TForm1_d& w) {
        w.TreeView1->setFocus();
        QContextMenuEvent key(QContextMenuEvent::Keyboard, w.TreeView1->viewport()->rect().center());
        QApplication::sendEvent(w.TreeView1->viewport(), &key);
    });
}

// While the pop-up is open the application lists it, it names the application as its
// parent, it holds its two items, and Down gives the first of them the focus.
void AccessibilityTest::treePopUpIsAnAccessibleMenuWhileOpen() {
    QFETCH(OpenPopUp, open);
    Shown shown;
    TForm1_d& w = shown.w;
    QAccessibleInterface* application = Accessible(qApp);
    const int windows = application->childCount();
    open(w);
    QVERIFY(QTest::qWaitForWindowExposed(w.PopupMenu1));
    QAccessibleInterface* menu = Accessible(w.PopupMenu1);
    QCOMPARE(menu->role(), QAccessible::PopupMenu);
    QCOMPARE(menu->text(QAccessible::Name), QString::fromUtf8("Меню каталога"));
    QCOMPARE(application->childCount(), windows + 1);
    QCOMPARE(menu->parent(), application);
    const int index = application->indexOfChild(menu);
    QVERIFY(index >= 0);
    QCOMPARE(application->child(index), menu);

    QStringList items;
    for (int i = 0; i < menu->childCount(); ++i) {
        QCOMPARE(menu->child(i)->role(), QAccessible::MenuItem);
        QVERIFY(menu->child(i)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        items << menu->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(items, (QStringList{QString::fromUtf8("Свернуть все"), QString::fromUtf8("Показать все")}));

    QTest::keyClick(w.PopupMenu1, Qt::Key_Down);
    QCOMPARE(w.PopupMenu1->activeAction(), w.N1);
    QVERIFY(menu->child(0)->state().focused);
    QVERIFY(!menu->child(1)->state().focused);
    QTest::keyClick(w.PopupMenu1, Qt::Key_Down);
    QVERIFY(menu->child(1)->state().focused);

    QTest::keyClick(w.PopupMenu1, Qt::Key_Escape);
    QTRY_VERIFY(!w.PopupMenu1->isVisible());
    QCOMPARE(application->childCount(), windows);
    QCOMPARE(application->indexOfChild(menu), -1);
}

void AccessibilityTest::treePopUpItemsWorkThroughTheirActions_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("expanded");
    QTest::newRow("Показать все") << 1 << true;
    QTest::newRow("Свернуть все") << 0 << false;
}

// An item's press action does what choosing it does, and closes the menu.
void AccessibilityTest::treePopUpItemsWorkThroughTheirActions() {
    QFETCH(int, item);
    QFETCH(bool, expanded);
    Shown shown;
    TForm1_d& w = shown.w;
    if (!expanded) w.TreeView1->expandAll();
    w.PopupMenu1->popup(w.TreeView1->viewport()->mapToGlobal(QPoint(20, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(w.PopupMenu1));
    Accessible(w.PopupMenu1)
        ->child(item)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!w.PopupMenu1->isVisible());
    QTreeWidgetItem* branch = w.TreeView1->topLevelItem(0)->child(0);
    QCOMPARE(branch->isExpanded(), expanded);
    QCOMPARE(w.TreeView1->topLevelItem(0)->isExpanded(), expanded);
}

// Every node of the window's tree whose control has a hint reports the hint as its
// description, the tree's too; Label2, which never shows a hint, has none.
void AccessibilityTest::everyHintIsItsControlsDescription() {
    Shown shown;
    TForm1_d& w = shown.w;
    ClickNode(w, 10);
    TypeDiameter(w, QStringLiteral("40"));
    int described = 0;
    Walk(Accessible(&w), [&described](QAccessibleInterface* node) {
        const auto* control = qobject_cast<const QWidget*>(node->object());
        if (!control || control->toolTip().isEmpty()) return;
        QCOMPARE(node->text(QAccessible::Description), control->toolTip());
        ++described;
    });
    QCOMPARE(described, 7);
    QCOMPARE(Accessible(w.TreeView1)->text(QAccessible::Description),
             QString::fromUtf8("Область выбора типа и серии подшипника"));
    QCOMPARE(Accessible(w.Label3)->text(QAccessible::Description), QString::fromUtf8("ГОСТ  8338-75"));
    QCOMPARE(Accessible(w.Label2)->text(QAccessible::Description), QString());
}

// A hint that changes with the diameter changes the description with it. The hint switch
// decides only whether hints pop up over the controls: the texts, and so the descriptions,
// stay while it is off.
void AccessibilityTest::descriptionsFollowTheHints() {
    Shown shown;
    TForm1_d& w = shown.w;
    QAccessibleInterface* fit = Accessible(w.RadioButton1);
    QCOMPARE(fit->text(QAccessible::Description), QStringLiteral("+0,016; +0,008"));
    ClickNode(w, 10);
    TypeDiameter(w, QStringLiteral("40"));
    QCOMPARE(fit->text(QAccessible::Description), QStringLiteral("+0,033; +0,017"));
    QCOMPARE(w.RadioButton1->accessibleDescription(), QStringLiteral("+0,033; +0,017"));
    TypeDiameter(w, QStringLiteral("3"));  // in no row of the deviations: no hint
    QCOMPARE(fit->text(QAccessible::Description), QString());
    Choose(w.N7);
    QVERIFY(!w.N7->isChecked());
    TypeDiameter(w, QStringLiteral("40"));
    QCOMPARE(fit->text(QAccessible::Description), QStringLiteral("+0,033; +0,017"));
    QCOMPARE(Accessible(w.TreeView1)->text(QAccessible::Description),
             QString::fromUtf8("Область выбора типа и серии подшипника"));
}

void AccessibilityTest::treeHeaderIsNamed() {
    Shown shown;
    TForm1_d& w = shown.w;
    QVERIFY(w.TreeView1->isHeaderHidden());
    int headers = 0;
    Walk(Accessible(w.TreeView1), [&headers](QAccessibleInterface* node) {
        if (node->role() != QAccessible::ColumnHeader) return;
        QCOMPARE(node->text(QAccessible::Name), QString::fromUtf8("Каталог подшипников"));
        ++headers;
    });
    QCOMPARE(headers, 1);
}

// In the drawn window each caption ends at least three background columns before the next
// button's circle, and starts clear of its own; the last stays inside its frame.
void AccessibilityTest::fitCaptionsKeepClearOfTheNextButton() {
    Shown shown;
    TForm1_d& w = shown.w;
    const QImage picture = w.RadioGroup1->grab().toImage();
    const QRadioButton* fits[] = {w.RadioButton1, w.RadioButton2, w.RadioButton3};
    for (int k = 0; k < 3; ++k) {
        const QRect button = fits[k]->geometry();
        const int right = k < 2 ? fits[k + 1]->x() + 4 : w.RadioGroup1->width() - 3;
        const QList<bool> ink = InkColumns(picture, button.left(), right, button.top(), button.bottom());
        // Runs of ink from the left: the circle, the caption's glyphs, then the next circle.
        QList<std::pair<int, int>> runs;
        for (int x = 0; x < ink.size(); ++x) {
            if (!ink[x]) continue;
            if (!runs.isEmpty() && runs.last().second == x - 1)
                runs.last().second = x;
            else
                runs.append({x, x});
        }
        QVERIFY2(runs.size() >= 3, qPrintable(fits[k]->text()));
        QVERIFY2(runs[1].first - runs[0].second > 1, qPrintable(fits[k]->text() + " touches its circle"));
        if (k < 2) {
            const int captionEnd = runs[runs.size() - 2].second;
            const int nextCircle = runs.last().first;
            const int gap = nextCircle - captionEnd - 1;
            qInfo("%s: %d clear columns before the next circle", qPrintable(fits[k]->text()), gap);
            QVERIFY2(gap >= 3, qPrintable(fits[k]->text() + QStringLiteral(": %1").arg(gap)));
        } else {
            QVERIFY2(!ink.last(), "the last caption runs into the frame");
        }
    }
    QCOMPARE(w.RadioButton1->pos(), QPoint(8, 16));
    QCOMPARE(w.RadioButton2->pos(), QPoint(64, 16));
    QCOMPARE(w.RadioButton3->pos(), QPoint(120, 16));
}

void AccessibilityTest::errorBoxIsAsWideAsItsTitleNeeds_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << "Disk full";
    QTest::newRow("a file name") << QString::fromUtf8("«Help.rtf»: это папка, а не документ");
    QTest::newRow("long") << QString(400, u'ш');
}

// The box leaves its title the width of the desktop's face in bold, with room for the title
// bar's icon and three buttons beside it; a long text still leaves the box on the screen.
void AccessibilityTest::errorBoxIsAsWideAsItsTitleNeeds() {
    QFETCH(QString, text);
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const int needed = title.horizontalAdvance(QApplication::applicationName()) + 3 * title.height();
    int width = 0;
    QString shownTitle;
    QStringList unnamed;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        width = box->width();
        shownTitle = box->windowTitle();
        Walk(Accessible(box), [&unnamed](QAccessibleInterface* node) {
            if (node->text(QAccessible::Name).isEmpty() && node->childCount() == 0)
                unnamed << QString::number(node->role());
        });
        box->accept();
    });
    ShowStandardError(text);
    QCOMPARE(shownTitle, QApplication::applicationName());
    QCOMPARE(unnamed, QStringList());  // the error icon is named too
    qInfo("box %d px wide, the title needs at least %d", width, needed);
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
    QVERIFY(width <= QApplication::primaryScreen()->availableGeometry().width());
}

MORX_WINDOW_TEST_MAIN(morx::Application, AccessibilityTest)

#include "accessibility_test.moc"

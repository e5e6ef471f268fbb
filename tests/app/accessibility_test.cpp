// The main window as a screen reader and a keyboard user meet it, through the toolkit's
// accessibility interfaces: the tree's pop-up an accessible menu while it is open, each
// control's hint its description, the tree's hidden header named; and the look faults a
// reader of the screen meets: fit captions clear of the next button, the error box wide
// enough for its title.

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/application.h"
#include "app/tform1_d.h"
#include "calc/result_texts.h"
#include "resources/window_placement.h"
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
    void diameterFieldIsAValue();
    void resultLineIsALiveRegion();
    void treeItemsTellTheirLevelAndParent();
    void windowsKeepTheirTitleBarOnTheScreen();
    void keyboardsMenuTitleIsHighlighted();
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

// A screen reader reads the field as a value: the typed one (the series' least for a text
// that is no integer), the series' range and the step 5; setting the value, as its increase
// and decrease actions do, steps as the arrows do.
void AccessibilityTest::diameterFieldIsAValue() {
    Shown shown;
    TForm1_d& w = shown.w;
    ClickNode(w, 10);
    TypeDiameter(w, QStringLiteral("42"));
    QAccessibleValueInterface* value = Accessible(w.SpinEdit1)->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 42);
    QCOMPARE(value->minimumValue().toInt(), w.SpinEdit1->MinValue());
    QCOMPARE(value->maximumValue().toInt(), w.SpinEdit1->MaxValue());
    QVERIFY(w.SpinEdit1->MinValue() < w.SpinEdit1->MaxValue());
    QCOMPARE(value->minimumStepSize().toInt(), 5);
    value->setCurrentValue(value->currentValue().toInt() + value->minimumStepSize().toInt());
    QCOMPARE(w.SpinEdit1->Text(), QStringLiteral("47"));
    QTest::keyClick(w.SpinEdit1, Qt::Key_Down);
    QCOMPARE(value->currentValue().toInt(), 42);
    value->setCurrentValue(w.SpinEdit1->MaxValue() + 5);  // clamped, as stepping is
    QCOMPARE(w.SpinEdit1->Text(), QString::number(w.SpinEdit1->MaxValue()));
    TypeDiameter(w, QStringLiteral("4") + QLocale::system().decimalPoint() + QStringLiteral("5"));
    QCOMPARE(value->currentValue().toInt(), w.SpinEdit1->MinValue());
}

// The result line is spoken when it changes: a status line for a result, a notification
// for the Result command's errors, its text read through its text interface. (The events
// themselves only go out over a desktop's accessibility bus; the AT-SPI walk hears them.)
void AccessibilityTest::resultLineIsALiveRegion() {
    Shown shown;
    TForm1_d& w = shown.w;
    ClickNode(w, 10);
    const std::pair<const char*, QAccessible::Role> cases[] = {
        {"41", QAccessible::Notification},
        {"40", QAccessible::StatusBar},
        {"999", QAccessible::Notification},
    };
    QAccessibleInterface* line = Accessible(w.Label1);
    for (const auto& [typed, role] : cases) {
        TypeDiameter(w, QString::fromUtf8(typed));
        w.bbOk->click();
        QVERIFY(!w.Label1->text().isEmpty());
        QCOMPARE(line->role(), role);
        QCOMPARE(line->text(QAccessible::Name), w.Label1->text());
        QVERIFY(line->textInterface());
        QCOMPARE(line->textInterface()->text(0, line->textInterface()->characterCount()), w.Label1->text());
        QCOMPARE(role == QAccessible::Notification, IsInputFault(w.Label1->text().toStdString()));
    }
}

// Series of the same name under different types are told apart by their level and the node
// above them; a leaf is never reported expanded, also after "Показать все".
void AccessibilityTest::treeItemsTellTheirLevelAndParent() {
    Shown shown;
    TForm1_d& w = shown.w;
    w.TreeView1->expandAll();
    QStringList light;
    int leaves = 0;
    Walk(Accessible(w.TreeView1), [&](QAccessibleInterface* node) {
        if (node->role() != QAccessible::TreeItem) return;
        QVERIFY(!node->text(QAccessible::Description).isEmpty());
        if (node->text(QAccessible::Name) == QString::fromUtf8("Легкая серия"))
            light << node->text(QAccessible::Description);
        if (!node->state().expandable) {
            ++leaves;
            QVERIFY2(!node->state().expanded, qPrintable(node->text(QAccessible::Name)));
        }
    });
    QVERIFY(leaves > 20);
    QVERIFY(light.size() > 1);
    QCOMPARE(QSet<QString>(light.begin(), light.end()).size(), light.size());
    QVERIFY2(light.front().startsWith(QString::fromUtf8("уровень 3, в «")), qPrintable(light.front()));
    QTreeWidgetItem* top = w.TreeView1->topLevelItem(0);
    QCOMPARE(top->data(0, Qt::AccessibleDescriptionRole).toString(), QString::fromUtf8("уровень 1"));
    QCOMPARE(top->child(0)->data(0, Qt::AccessibleDescriptionRole).toString(),
             QString::fromUtf8("уровень 2, в «%1»").arg(top->text(0)));
}

// A window larger than the screen (the main window at twice the scale on a 800 x 600 screen)
// keeps its title bar and its top-left corner on the screen; one that fits stays centred.
// Run also at QT_SCALE_FACTOR=2.
void AccessibilityTest::windowsKeepTheirTitleBarOnTheScreen() {
    Shown shown;
    QWidget& main = shown.w;
    const QRect screen = main.screen()->availableGeometry();
    // The main window as the window system framed it: its title bar and corner on the screen.
    QTRY_VERIFY2(screen.contains(main.frameGeometry().topLeft()),
                 qPrintable(QStringLiteral("frame at %1,%2, client area at %3,%4")
                                .arg(main.frameGeometry().x())
                                .arg(main.frameGeometry().y())
                                .arg(main.x())
                                .arg(main.y())));
    for (const QSize size :
         {main.size(), screen.size() * 2, QSize(screen.width() / 2, screen.height() + 50)}) {
        QWidget window;
        window.resize(size);
        CentreOnScreen(&window);
        const QMargins frame = EstimatedFrame(&window);
        QVERIFY(frame.top() > frame.left());  // the title bar
        const QRect room = screen.marginsRemoved(frame);
        QVERIFY2(room.contains(window.geometry().topLeft()),
                 qPrintable(QStringLiteral("%1x%2 at %3,%4 on %5x%6")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(window.x())
                                .arg(window.y())
                                .arg(screen.width())
                                .arg(screen.height())));
        if (room.width() >= size.width()) QCOMPARE(window.geometry().center().x(), screen.center().x());
    }
}

// Esc out of an open menu leaves the keyboard on its title, which then shows in the selection
// colour, as the open title does.
void AccessibilityTest::keyboardsMenuTitleIsHighlighted() {
    Shown shown;
    TForm1_d& w = shown.w;
    QMenuBar* bar = w.menuBar();
    QAction* title = bar->actions().at(1);
    const QRect place = bar->actionGeometry(title);
    const auto highlighted = [&] {
        const QImage picture = bar->grab().toImage();
        const QColor selection = bar->palette().color(QPalette::Active, QPalette::Highlight);
        int hits = 0;
        for (int x = place.left(); x <= place.right(); ++x)
            for (int y = place.top(); y <= place.bottom(); ++y)
                if (picture.pixelColor(x * picture.devicePixelRatio(), y * picture.devicePixelRatio()) ==
                    selection)
                    ++hits;
        return hits > place.width() * place.height() / 3;
    };
    QVERIFY(!highlighted());
    bar->setActiveAction(title);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(bar->hasFocus());
    QCOMPARE(bar->activeAction(), title);
    QVERIFY(highlighted());
    QTest::keyClick(bar, Qt::Key_Right);  // on to the next title, still closed
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(bar->activeAction(), bar->actions().at(2));
    QVERIFY(!highlighted());
    QTest::keyClick(bar, Qt::Key_Escape);
}

MORX_WINDOW_TEST_MAIN(morx::Application, AccessibilityTest)

#include "accessibility_test.moc"

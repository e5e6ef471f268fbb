// The main window driven through its real widgets on the offscreen platform: the worked
// example, the layout, every row of the event table, the diameter field's rules, the hint
// switch, the keys, the tree's commands, the documents, the About box, the series editor and
// the stored settings.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <functional>
#include <memory>

#include "app/application.h"
#include "app/tform1_d.h"
#include "docs/tform2.h"
#include "docs/tform4.h"
#include "main_window_fixture.h"
#include "settings/settings_file.h"
#include "settings/tform5.h"
#include "tests/support/window_test_main.h"
#include "window_driver.h"

using namespace morx;
using namespace morx::test_support;

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void layoutFollowsTheTable_data();
    void layoutFollowsTheTable();
    void startsAsTheLayoutSays();
    void workedExampleEndToEnd();
    void eventTableThenResult_data();
    void eventTableThenResult();
    void switchingDynamicOutputOnRecomputesNothing();
    void typingIntoAnEmptyFieldRecomputesPerKeystroke();
    void fieldTakesOnlyItsCharacters_data();
    void fieldTakesOnlyItsCharacters();
    void steppingClamps_data();
    void steppingClamps();
    void focusLossClamps_data();
    void focusLossClamps();
    void hintSwitch();
    void escapeEndsTheProgramFromEveryControl_data();
    void escapeEndsTheProgramFromEveryControl();
    void enterPressesTheFocusedButton();
    void treeCommandsCollapseAndExpand();
    void helpAndMethodOpenTheViewer();
    void aboutBoxIsCreatedShownAndDestroyedAtEachOpening();
    void seriesEditorWorksOnTheWindowState();
    void storedSettingsReachTheMenus_data();
    void storedSettingsReachTheMenus();
};

void MainWindowTest::layoutFollowsTheTable_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    // clang-format off
    QTest::newRow("TreeView1")    << "TreeView1"    << QRect(0,   0,   532, 273);
    QTest::newRow("Label2")       << "Label2"       << QRect(8,   280, 201, 13);
    QTest::newRow("RadioGroup1")  << "RadioGroup1"  << QRect(0,   296, 185, 41);
    QTest::newRow("RadioButton1") << "RadioButton1" << QRect(8,   312, 57,  17);
    QTest::newRow("RadioButton2") << "RadioButton2" << QRect(64,  312, 57,  17);
    QTest::newRow("RadioButton3") << "RadioButton3" << QRect(120, 312, 57,  17);
    QTest::newRow("GroupBox1")    << "GroupBox1"    << QRect(192, 296, 65,  41);
    QTest::newRow("SpinEdit1")    << "SpinEdit1"    << QRect(192, 315, 65,  22);
    QTest::newRow("GroupBox2")    << "GroupBox2"    << QRect(264, 296, 265, 41);
    QTest::newRow("bbOk")         << "bbOk"         << QRect(0,   344, 257, 25);
    QTest::newRow("bbClose")      << "bbClose"      << QRect(264, 344, 265, 25);
    // clang-format on
}

void MainWindowTest::layoutFollowsTheTable() {
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    Fixture f;
    auto* widget = f.w().findChild<QWidget*>(control);
    QVERIFY(widget);
    // Positions in the client area, whichever frame a control stands in.
    QCOMPARE(QRect(widget->mapTo(f.w().centralWidget(), QPoint(0, 0)), widget->size()), geometry);
    QCOMPARE(f.w().centralWidget()->size(), QSize(532, 369));
    QCOMPARE(f.w().minimumSize(), f.w().maximumSize());  // fixed border
    QVERIFY(!(f.w().windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.w().windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(f.w().windowTitle(), kTitle);
}

void MainWindowTest::startsAsTheLayoutSays() {
    Fixture f;
    TForm1_d& w = f.w();
    QCOMPARE(w.TreeView1->topLevelItemCount(), 2);
    int nodes = 0;
    for (QTreeWidgetItemIterator it(w.TreeView1); *it; ++it) ++nodes;
    QCOMPARE(nodes, 69);
    QCOMPARE(NodeAt(w.TreeView1, 34)->text(0), QString::fromUtf8("Роликоподшипники"));
    QCOMPARE(NodeAt(w.TreeView1, 60)->childCount(), 0);
    QCOMPARE(w.TreeView1->currentItem(), nullptr);  // no node selected by the program
    QCOMPARE(w.SpinEdit1->Text(), QStringLiteral("5"));
    QCOMPARE(w.Label1->text(), QString());
    QCOMPARE(w.Label3->text(), QStringLiteral("--  --  --  --"));
    QVERIFY(w.RadioButton1->isChecked());
    QVERIFY(!w.N6->isChecked());
    QVERIFY(w.N7->isChecked());
    QVERIFY(w.N15->isChecked());
    QVERIFY(!w.N16->isChecked());
    QCOMPARE(w.RadioButton1->toolTip(), QStringLiteral("+0,016; +0,008"));
    QCOMPARE(w.RadioButton2->toolTip(), QStringLiteral("+0,012; +0,004"));
    QCOMPARE(w.RadioButton3->toolTip(), QStringLiteral("+0,009; +0,001"));
    for (const QPushButton* button : {w.bbOk, w.bbClose}) {
        QVERIFY(!button->icon().pixmap(QSize(18, 18), QIcon::Disabled).isNull());
        QCOMPARE(button->iconSize(), QSize(18, 18));
    }
    QCOMPARE(QFile(f.dir.filePath("MORX.CFG")).size(), 68);  // a first start creates the file
    // The first Result without a selection refuses the category node 0.
    QTest::mouseClick(w.bbOk, Qt::LeftButton);
    QCOMPARE(w.Label1->text(), QString::fromUtf8("Не верно выбран тип или серия подш-ка."));
}

void MainWindowTest::workedExampleEndToEnd() {
    Fixture f;
    TForm1_d& w = f.w();
    ClickNode(w, 10);
    QCOMPARE(w.SpinEdit1->Text(), QStringLiteral("20"));
    QCOMPARE(w.SpinEdit1->MinValue(), 20);
    QCOMPARE(w.SpinEdit1->MaxValue(), 220);
    TypeDiameter(w, QStringLiteral("40"));
    QTest::keyClick(w.SpinEdit1, Qt::Key_Return);
    QCOMPARE(w.Label1->text(), QString::fromUtf8("Необходим съемник 3 т."));
    QCOMPARE(w.Label3->text(), QStringLiteral("208  "));
    QCOMPARE(w.Label3->toolTip(), QString::fromUtf8("ГОСТ  8338-75"));
    QCOMPARE(w.RadioButton1->toolTip(), QStringLiteral("+0,033; +0,017"));

    Choose(w.N16);
    QVERIFY(w.N16->isChecked());
    QVERIFY(!w.N15->isChecked());
    QTest::keyClick(w.SpinEdit1, Qt::Key_Return);
    QCOMPARE(w.Label1->text(),
             QString::fromUtf8("Сила распрессовки P=2") + Separator() + QString::fromUtf8("600 т."));
}

// Each row acts once on a window with node 10 selected and 40 in the field; the figures are
// the runs of the Result command with dynamic output on and off.
using Action = std::function<void(TForm1_d&)>;
Q_DECLARE_METATYPE(Action)

void MainWindowTest::eventTableThenResult_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("runsDynamic");
    QTest::addColumn<int>("runsStatic");
    auto key = [](auto widget, Qt::Key k, Qt::KeyboardModifiers m = {}) {
        return Action([=](TForm1_d& w) { QTest::keyClick(w.*widget, k, m); });
    };
    // clang-format off
    QTest::newRow("select a series with another minimum: field change, then selection")
        << Action([](TForm1_d& w) { ClickNode(w, 29); })  << 2 << 0;
    QTest::newRow("select a node whose minimum is the text in the field")
        << Action([](TForm1_d& w) { ClickNode(w, 27); }) << 1 << 0;
    QTest::newRow("select a node with the keyboard")
        << key(&TForm1_d::TreeView1, Qt::Key_Down)         << 2 << 0;
    QTest::newRow("type a digit")          << key(&TForm1_d::SpinEdit1, Qt::Key_5)    << 1 << 0;
    QTest::newRow("delete a digit")        << key(&TForm1_d::SpinEdit1, Qt::Key_Backspace) << 1 << 0;
    QTest::newRow("Up key steps")          << key(&TForm1_d::SpinEdit1, Qt::Key_Up)   << 1 << 0;
    QTest::newRow("another fit by mouse")
        << Action([](TForm1_d& w) { QTest::mouseClick(w.RadioButton2, Qt::LeftButton); }) << 1 << 0;
    QTest::newRow("the checked fit by mouse")
        << Action([](TForm1_d& w) { QTest::mouseClick(w.RadioButton1, Qt::LeftButton); }) << 0 << 0;
    QTest::newRow("another fit by arrow key") << Action([](TForm1_d& w) {
        w.RadioButton1->setFocus();
        QTest::keyClick(w.RadioButton1, Qt::Key_Right);
        QVERIFY(w.RadioButton2->isChecked());
    }) << 1 << 0;
    QTest::newRow("bbOk")
        << Action([](TForm1_d& w) { QTest::mouseClick(w.bbOk, Qt::LeftButton); }) << 1 << 1;
    QTest::newRow("Enter in the field")    << key(&TForm1_d::SpinEdit1, Qt::Key_Return) << 1 << 1;
    QTest::newRow("Enter in the tree")     << key(&TForm1_d::TreeView1, Qt::Key_Enter)  << 1 << 1;
    QTest::newRow("N17")  << Action([](TForm1_d& w) { Choose(w.N17); }) << 1 << 1;
    QTest::newRow("N15, already checked") << Action([](TForm1_d& w) { Choose(w.N15); }) << 1 << 0;
    QTest::newRow("N16")  << Action([](TForm1_d& w) { Choose(w.N16); }) << 1 << 0;
    QTest::newRow("N6")   << Action([](TForm1_d& w) { Choose(w.N6); })  << 0 << 0;
    QTest::newRow("N7")   << Action([](TForm1_d& w) { Choose(w.N7); })  << 0 << 0;
    QTest::newRow("N8")   << Action([](TForm1_d& w) { Choose(w.N8); })  << 0 << 0;
    QTest::newRow("N10")  << Action([](TForm1_d& w) { Choose(w.N10); }) << 0 << 0;
    QTest::newRow("Ctrl+H") << key(&TForm1_d::TreeView1, Qt::Key_H, Qt::ControlModifier) << 0 << 0;
    QTest::newRow("Ctrl+S") << key(&TForm1_d::TreeView1, Qt::Key_S, Qt::ControlModifier) << 0 << 0;
    QTest::newRow("N1")   << Action([](TForm1_d& w) { Choose(w.N1); })  << 0 << 0;
    QTest::newRow("N2")   << Action([](TForm1_d& w) { Choose(w.N2); })  << 0 << 0;
    QTest::newRow("N25")  << Action([](TForm1_d& w) { Choose(w.N25); }) << 0 << 0;
    QTest::newRow("F1 without a viewer document") << key(&TForm1_d::SpinEdit1, Qt::Key_F1) << 0 << 0;
    // clang-format on
}

void MainWindowTest::eventTableThenResult() {
    QFETCH(Action, action);
    QFETCH(int, runsDynamic);
    QFETCH(int, runsStatic);
    for (const bool dynamic : {true, false}) {
        Fixture f;
        TForm1_d& w = f.w();
        ClickNode(w, 10);
        TypeDiameter(w, QStringLiteral("40"));
        if (dynamic) Choose(w.N6);
        QCOMPARE(w.N6->isChecked(), dynamic);
        f.runs = 0;
        action(w);
        QCOMPARE(f.runs, dynamic ? runsDynamic : runsStatic);
    }
}

void MainWindowTest::switchingDynamicOutputOnRecomputesNothing() {
    Fixture f;
    TForm1_d& w = f.w();
    ClickNode(w, 10);
    TypeDiameter(w, QStringLiteral("40"));
    QCOMPARE(w.Label1->text(), QString());
    Choose(w.N6);
    QCOMPARE(w.Label1->text(), QString());  // unchanged until the next change
    QTest::mouseClick(w.RadioButton2, Qt::LeftButton);
    QCOMPARE(w.Label1->text(), QString::fromUtf8("Необходим съемник 3 т."));
    Choose(w.N6);  // off again: the line keeps its last text
    TypeDiameter(w, QStringLiteral("17"));
    QCOMPARE(w.Label1->text(), QString::fromUtf8("Необходим съемник 3 т."));
}

void MainWindowTest::typingIntoAnEmptyFieldRecomputesPerKeystroke() {
    Fixture f;
    TForm1_d& w = f.w();
    ClickNode(w, 10);
    Choose(w.N6);
    QTest::keyClick(w.SpinEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.SpinEdit1, Qt::Key_Backspace);
    QCOMPARE(w.SpinEdit1->Text(), QString());
    QCOMPARE(w.Label3->text(), QStringLiteral("204  "));  // empty counts as the minimum 20
    QTest::keyClick(w.SpinEdit1, Qt::Key_3);
    QCOMPARE(w.Label1->text(), QString::fromUtf8("Значение диаметра за пределами доп-го."));
    QCOMPARE(w.RadioButton1->toolTip(), QString());  // 3 is in no row
    QTest::keyClick(w.SpinEdit1, Qt::Key_5);
    QCOMPARE(w.Label1->text(), QString::fromUtf8("Необходим съемник 3 т."));
    QCOMPARE(w.RadioButton1->toolTip(), QStringLiteral("+0,033; +0,017"));
}

void MainWindowTest::fieldTakesOnlyItsCharacters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    const QString sep = Separator();
    QTest::newRow("digits") << "40"
                            << "40";
    QTest::newRow("at most three characters") << "12345"
                                              << "123";
    QTest::newRow("letters and blanks refused") << "4a b0"
                                                << "40";
    QTest::newRow("signs and the separator taken") << ("+-" + sep) << ("+-" + sep);
    QTest::newRow("other punctuation refused") << "1;/*2"
                                               << "12";
}

void MainWindowTest::fieldTakesOnlyItsCharacters() {
    QFETCH(QString, typed);
    QFETCH(QString, text);
    Fixture f;
    TypeDiameter(f.w(), typed);
    QCOMPARE(f.w().SpinEdit1->Text(), text);
}

// Clicks on the field's own step buttons, which stand at its right edge, up above down.
constexpr int kUpButton = -1, kDownButton = -2;

void MainWindowTest::steppingClamps_data() {
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("text");
    const int up = Qt::Key_Up, down = Qt::Key_Down;
    QTest::newRow("up by 5") << 10 << "40" << QList<int>{up} << "45";
    QTest::newRow("up stops at the maximum") << 29 << "190" << QList<int>{up, up, up, up} << "200";
    QTest::newRow("down stops at the minimum") << 10 << "25" << QList<int>{down, down, down} << "20";
    QTest::newRow("from a typed value off the grid") << 10 << "17" << QList<int>{up} << "22";
    QTest::newRow("from an empty field: the minimum") << 10 << "" << QList<int>{up} << "25";
    QTest::newRow("from beyond the maximum") << 10 << "999" << QList<int>{down} << "220";
    QTest::newRow("the step buttons")
        << 29 << "190" << QList<int>{kUpButton, kUpButton, kUpButton, kDownButton} << "195";
}

void MainWindowTest::steppingClamps() {
    QFETCH(int, node);
    QFETCH(QString, start);
    QFETCH(QList<int>, keys);
    QFETCH(QString, text);
    Fixture f;
    ClickNode(f.w(), node);
    TypeDiameter(f.w(), start);
    TSpinEdit* field = f.w().SpinEdit1;
    for (int k : keys) {
        if (k == kUpButton || k == kDownButton)
            QTest::mouseClick(field, Qt::LeftButton, {},
                              QPoint(field->width() - 5, k == kUpButton ? 4 : field->height() - 4));
        else
            QTest::keyClick(field, Qt::Key(k));
    }
    QCOMPARE(f.w().SpinEdit1->Text(), text);
}

void MainWindowTest::focusLossClamps_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterFocusLoss");
    QTest::newRow("above the range") << "999"
                                     << "220";
    QTest::newRow("below the range") << "7"
                                     << "20";
    QTest::newRow("in the range, off the grid") << "23"
                                                << "23";
    QTest::newRow("not an integer counts as the minimum") << ""
                                                          << "";
}

void MainWindowTest::focusLossClamps() {
    QFETCH(QString, typed);
    QFETCH(QString, afterFocusLoss);
    Fixture f;
    TForm1_d& w = f.w();
    ClickNode(w, 10);
    w.SpinEdit1->setFocus();
    TypeDiameter(w, typed);
    QTest::keyClick(w.SpinEdit1, Qt::Key_Return);  // the command sees the typed text
    QCOMPARE(w.SpinEdit1->Text(), typed);
    if (typed == QLatin1String("999") || typed == QLatin1String("7"))
        QCOMPARE(w.Label1->text(), QString::fromUtf8("Значение диаметра за пределами доп-го."));
    QTest::keyClick(w.SpinEdit1, Qt::Key_Tab);
    QVERIFY(!w.SpinEdit1->hasFocus());
    QCOMPARE(w.SpinEdit1->Text(), afterFocusLoss);
}

void MainWindowTest::hintSwitch() {
    Fixture f;
    TForm1_d& w = f.w();
    ClickNode(w, 10);
    TypeDiameter(w, QStringLiteral("40"));
    QTest::mouseClick(w.bbOk, Qt::LeftButton);
    const QList<std::pair<QWidget*, QString>> hints = {
        {w.TreeView1, QString::fromUtf8("Область выбора типа и серии подшипника")},
        {w.GroupBox2, QString::fromUtf8("Область вывода результата")},
        {w.Label1, QString::fromUtf8("Область вывода результата")},  // follows its frame
        {w.SpinEdit1, QString::fromUtf8("Область ввода диаметра внутреннего кольца подшипника")},
        {w.RadioButton1, QStringLiteral("+0,033; +0,017")},
        {w.RadioButton2, QStringLiteral("+0,025; +0,009")},
        {w.RadioButton3, QStringLiteral("+0,018; +0,002")},
        {w.Label3, QString::fromUtf8("ГОСТ  8338-75")},
    };
    for (const auto& [control, hint] : hints) QCOMPARE(RestMouseOn(control), hint);
    QCOMPARE(RestMouseOn(w.Label2), QString());  // never a hint

    Choose(w.N7);
    QVERIFY(!w.N7->isChecked());
    for (const auto& [control, hint] : hints) QCOMPARE(RestMouseOn(control), QString());
    QCOMPARE(w.RadioButton1->toolTip(), QStringLiteral("+0,033; +0,017"));  // kept while off

    Choose(w.N7);
    QVERIFY(w.N7->isChecked());
    for (const auto& [control, hint] : hints) QCOMPARE(RestMouseOn(control), hint);
}

void MainWindowTest::escapeEndsTheProgramFromEveryControl_data() {
    QTest::addColumn<QString>("control");
    for (const char* name : {"TreeView1", "SpinEdit1", "RadioButton1", "bbOk", "bbClose"})
        QTest::newRow(name) << name;
}

void MainWindowTest::escapeEndsTheProgramFromEveryControl() {
    QFETCH(QString, control);
    Fixture f;
    int closed = 0;
    QObject::connect(f.window.get(), &TForm1_d::Closed, [&closed] { ++closed; });
    auto* widget = f.w().findChild<QWidget*>(control);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Escape);
    QVERIFY(!f.w().isVisible());
    QCOMPARE(closed, 1);
}

void MainWindowTest::enterPressesTheFocusedButton() {
    Fixture f;
    TForm1_d& w = f.w();
    w.bbClose->setFocus();
    QTest::keyClick(w.bbClose, Qt::Key_Return);
    QVERIFY(!w.isVisible());
    QCOMPARE(f.runs, 0);
}

void MainWindowTest::treeCommandsCollapseAndExpand() {
    Fixture f;
    TForm1_d& w = f.w();
    QFile settings(f.dir.filePath("MORX.CFG"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray stored = settings.readAll();
    settings.close();
    auto allExpanded = [&w](bool expanded) {
        for (QTreeWidgetItemIterator it(w.TreeView1); *it; ++it)
            if ((*it)->childCount() && (*it)->isExpanded() != expanded) return false;
        return true;
    };
    ClickNode(w, 40);
    Choose(w.N6);  // a changed switch that Ctrl+S must not store
    QTest::keyClick(w.TreeView1, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(allExpanded(false));
    QTest::keyClick(w.TreeView1, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(allExpanded(true));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), stored);
    settings.close();

    // The pop-up opens on the right button over the tree; its commands keep the line.
    const QString line = w.Label3->text();
    const QPoint at = w.TreeView1->viewport()->rect().center();
    QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, at, w.TreeView1->viewport()->mapToGlobal(at));
    QApplication::sendEvent(w.TreeView1->viewport(), &menuRequest);
    QVERIFY(QTest::qWaitForWindowExposed(w.PopupMenu1));
    QTest::mouseClick(w.PopupMenu1, Qt::LeftButton, {}, w.PopupMenu1->actionGeometry(w.N1).center());
    QVERIFY(allExpanded(false));
    Choose(w.N2);
    QVERIFY(allExpanded(true));
    QCOMPARE(w.Label3->text(), line);
    QCOMPARE(w.TreeView1->currentItem(), NodeAt(w.TreeView1, 40));  // the program never moves it
}

// The viewers among the top-level windows.
QList<TForm4*> Viewers() {
    QList<TForm4*> viewers;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<TForm4*>(window)) viewers << viewer;
    return viewers;
}

// The viewer is built at the first document that is shown, from the program's folder (the
// settings file's), and reused for every later one.
void MainWindowTest::helpAndMethodOpenTheViewer() {
    Fixture f;
    TForm1_d& w = f.w();
    QFile help(f.dir.filePath("Help.rtf"));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.write("{\\rtf1\\ansi Help text\\par}");
    help.close();
    QVERIFY(Viewers().isEmpty());

    Choose(w.N20);  // no Metod.rtf: nothing happens
    QVERIFY(w.isEnabled());
    for (const TForm4* viewer : Viewers()) QVERIFY(!viewer->isVisible());

    TForm4* first = nullptr;
    for (int opening = 0; opening < 2; ++opening) {
        QTest::keyClick(w.SpinEdit1, Qt::Key_F1);
        QCOMPARE(Viewers().size(), 1);
        TForm4* viewer = Viewers().front();
        if (!first) first = viewer;
        QCOMPARE(viewer, first);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), QString::fromUtf8("Помощь."));
        QCOMPARE(viewer->RichEdit1->toPlainText().trimmed(), QStringLiteral("Help text"));
        QVERIFY(!w.isEnabled());
        viewer->close();
        QVERIFY(w.isEnabled());
    }

    // A folder named Help.rtf is reported in the error box by its name, and nothing opens.
    QVERIFY(help.remove());
    QVERIFY(QDir(f.dir.path()).mkdir("Help.rtf"));
    SeenBox seen;
    CloseNextBox(seen);
    QTest::keyClick(w.SpinEdit1, Qt::Key_F1);
    QVERIFY(seen.shown);
    QCOMPARE(seen.text, QString::fromUtf8("«Help.rtf»: это папка, а не документ."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QVERIFY(!first->isVisible());
    QVERIFY(w.isEnabled());
}

void MainWindowTest::aboutBoxIsCreatedShownAndDestroyedAtEachOpening() {
    Fixture f;
    int shown = 0;
    for (int opening = 0; opening < 2; ++opening) {
        OnNextModal<TForm2>([&shown](TForm2* about) {
            ++shown;
            QTest::keyClick(about, Qt::Key_Return);  // OK is its default button
        });
        Choose(f.w().N9);
        QCOMPARE(shown, opening + 1);
        QTRY_VERIFY(f.w().findChildren<TForm2*>().isEmpty());  // destroyed once closed
    }
}

void MainWindowTest::seriesEditorWorksOnTheWindowState() {
    Fixture f;
    TForm1_d& w = f.w();
    ClickNode(w, 10);
    TypeDiameter(w, QStringLiteral("40"));
    Choose(w.N6);
    f.runs = 0;
    // A user series of one 5 t puller; closing with "&Закрыть" runs the Result command.
    OnNextModal<TForm5>([](TForm5* editor) {
        QTest::keyClicks(editor->Edit1, QStringLiteral("5"));
        QTest::mouseClick(editor->BitBtn2, Qt::LeftButton);
        QTest::mouseClick(editor->BitBtn3, Qt::LeftButton);
    });
    Choose(w.N23);
    QCOMPARE(f.runs, 1);
    QVERIFY(!w.State().StandardSeries);
    QCOMPARE(w.State().PullerCount, 1);
    QCOMPARE(w.Label1->text(), QString::fromUtf8("Необходим съемник 5 т."));
    QTRY_VERIFY(w.findChildren<TForm5*>().isEmpty());

    // A fresh editor at the next opening: nothing typed before survives.
    QString typed = QStringLiteral("not looked at");
    OnNextModal<TForm5>([&typed](TForm5* editor) {
        typed = editor->Edit1->text();
        QTest::keyClick(editor, Qt::Key_Escape);
    });
    Choose(w.N23);
    QCOMPARE(typed, QString());
}

void MainWindowTest::storedSettingsReachTheMenus_data() {
    QTest::addColumn<bool>("dynamic");
    QTest::addColumn<bool>("hints");
    QTest::addColumn<bool>("pullerMode");
    QTest::addColumn<bool>("forceMode");
    QTest::addColumn<bool>("n15");
    QTest::addColumn<bool>("n16");
    //                                          stored: N6     N7     N15    N16  -> N15    N16
    QTest::newRow("defaults") << false << true << true << false << true << false;
    QTest::newRow("dynamic on, hints off") << true << false << true << false << true << false;
    QTest::newRow("force mode") << false << true << false << true << false << true;
    QTest::newRow("both modes: force mode wins") << false << true << true << true << false << true;
    QTest::newRow("neither mode") << false << true << false << false << false << false;
}

void MainWindowTest::storedSettingsReachTheMenus() {
    QFETCH(bool, dynamic);
    QFETCH(bool, hints);
    QFETCH(bool, pullerMode);
    QFETCH(bool, forceMode);
    QFETCH(bool, n15);
    QFETCH(bool, n16);
    Fixture f(QStringLiteral("MORX.CFG"), [&](const QDir& dir) {
        MainState stored;
        stored.DynamicOutput = dynamic;
        stored.N7Checked = hints;
        stored.N15Checked = pullerMode;
        stored.N16Checked = forceMode;
        SaveSettings(stored, dir.filePath(QStringLiteral("MORX.CFG")));
    });
    TForm1_d& w = f.w();
    QCOMPARE(w.N6->isChecked(), dynamic);
    QCOMPARE(w.N7->isChecked(), hints);
    QCOMPARE(w.N15->isChecked(), n15);
    QCOMPARE(w.N16->isChecked(), n16);
    QCOMPARE(RestMouseOn(w.SpinEdit1).isEmpty(), !hints);
    QCOMPARE(w.RadioButton1->toolTip(), QStringLiteral("+0,016; +0,008"));
    QCOMPARE(w.Label1->text(), QString());  // nothing computed at start
    ClickNode(w, 10);
    TypeDiameter(w, QStringLiteral("40"));
    QTest::keyClick(w.SpinEdit1, Qt::Key_Return);
    QCOMPARE(w.Label1->text().startsWith(QString::fromUtf8("Сила")), n16);
    QCOMPARE(f.runs, dynamic ? 6 : 1);  // selection twice; emptying, 4 and 0; then Enter
}

MORX_WINDOW_TEST_MAIN(Application, MainWindowTest)

#include "main_window_test.moc"

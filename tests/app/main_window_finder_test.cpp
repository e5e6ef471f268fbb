// The finder through the main window: Ctrl+F, typing, and choosing a bearing, which selects
// its series and bore exactly as the user's own selection and typing would.

#include <QApplication>
#include <QTest>
#include <QTreeView>
#include <cstring>
#include <memory>
#include <set>

#include "../reference/line_designations.h"
#include "app/application.h"
#include "app/designation_finder_dialog.h"
#include "app/tform1_d.h"
#include "calc/catalogue.h"
#include "calc/result_command.h"
#include "main_window_fixture.h"
#include "tests/support/window_test_main.h"
#include "window_driver.h"

using namespace morx;
using namespace morx::test_support;

class MainWindowFinderTest : public QObject {
    Q_OBJECT

private slots:
    void findItemFollowsResultInTheControlMenu();
    void choosingAFoundBearingSelectsItsSeriesAndBore();
    void choosingWithDynamicOutputComputesTheResult();
    void choosingWhatIsShownComputesTheResult();
    void doubleClickChoosesThroughTheWindow();
    void closingTheFinderChangesNothing_data();
    void closingTheFinderChangesNothing();
    void finderHintsFollowTheHintSwitch();
    void everyRuleIsFoundThroughTheWindow();
};

// Opens the finder with Ctrl+F and, once it is up, types the text and presses the key.
// Returns what the finder showed when the key was pressed: its rows' designations.
QStringList FindWithKeys(TForm1_d& w, const QString& text, Qt::Key key) {
    QStringList rows;
    bool shown = false;
    OnNextModal<DesignationFinderDialog>([&](DesignationFinderDialog* finder) {
        shown = true;
        QTest::keyClicks(finder->DesignationEdit, text);
        for (int row = 0; row < finder->MatchList->model()->rowCount(); ++row)
            rows << finder->MatchList->model()->index(row, 0).data().toString();
        QTest::keyClick(finder->DesignationEdit, key);
        if (finder->isVisible()) finder->reject();  // a key that chose nothing: close it all the same
    });
    w.activateWindow();  // a shortcut of the window acts while the window is active
    if (!QTest::qWaitForWindowActive(&w)) qWarning("main window not active");
    QTest::keyClick(w.TreeView1, Qt::Key_F, Qt::ControlModifier);
    if (!shown) qWarning("Ctrl+F opened no finder");
    return rows;
}

// The line the Result command writes for a series, a bore and a fit, computed apart from the window.
QString ExpectedResult(std::int32_t node, std::int32_t d, Fit fit) {
    MainState state;
    state.DecimalSeparator = Separator().toStdString();
    state.NodeIndex = node;
    state.MinValue = Catalogue()[node].dMin;
    state.MaxValue = Catalogue()[node].dMax;
    state.SpinEdit1Text = std::to_string(d);
    state.SelectedFit = fit;
    ResultCommand(state);
    return QString::fromStdString(state.Label1Caption);
}

// The tree shows the series selected and in view, and the field its bore.
void VerifyShown(TForm1_d& w, int node, int d, const QString& designation) {
    QTreeWidgetItem* item = NodeAt(w.TreeView1, node);
    QCOMPARE(w.TreeView1->currentItem(), item);
    QVERIFY(item->isSelected());
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) QVERIFY(up->isExpanded());
    QVERIFY(w.TreeView1->viewport()->rect().contains(w.TreeView1->visualItemRect(item)));
    QCOMPARE(w.State().NodeIndex, node);
    QCOMPARE(w.SpinEdit1->MinValue(), Catalogue()[node].dMin);
    QCOMPARE(w.SpinEdit1->MaxValue(), Catalogue()[node].dMax);
    QCOMPARE(w.SpinEdit1->Text(), QString::number(d));
    QVERIFY2(w.Label3->text().split(QStringLiteral("  ")).contains(designation),
             qPrintable(w.Label3->text()));
}

void MainWindowFinderTest::findItemFollowsResultInTheControlMenu() {
    Fixture f;
    TForm1_d& w = f.w();
    const QList<QAction*> items = w.N3->actions();
    const qsizetype result = items.indexOf(w.N17);
    QVERIFY(result >= 0 && result + 1 < items.size());
    QCOMPARE(items[result + 1], w.FindByDesignation);
    QCOMPARE(w.FindByDesignation->text(), QString::fromUtf8("&Найти по обозначению..."));
    QCOMPARE(w.FindByDesignation->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
}

// Ctrl+F, "7208", Enter: the tapered light series 2 with d = 40, the fit as it was, and with
// dynamic output off the result line as the selection left it.
void MainWindowFinderTest::choosingAFoundBearingSelectsItsSeriesAndBore() {
    Fixture f;
    TForm1_d& w = f.w();
    QTest::mouseClick(w.RadioButton2, Qt::LeftButton);  // m6
    ClickNode(w, 10);
    TypeDiameter(w, QStringLiteral("40"));
    QTest::keyClick(w.SpinEdit1, Qt::Key_Return);
    const QString before = w.Label1->text();
    QCOMPARE(before, ExpectedResult(10, 40, Fit::m6));
    const int runs = f.runs;

    QCOMPARE(FindWithKeys(w, QStringLiteral("7208"), Qt::Key_Return),
             (QStringList{"7208", DesignationMatchModel::HeadingText(), "36208", "46208"}));
    VerifyShown(w, 56, 40, QStringLiteral("7208"));
    QCOMPARE(w.Label3->text(), QStringLiteral("7208  "));
    QCOMPARE(w.Label3->toolTip(), QString::fromUtf8("ГОСТ  333-79"));
    QCOMPARE(w.RadioButton1->toolTip(), QStringLiteral("+0,033; +0,017"));
    QVERIFY(w.RadioButton2->isChecked());
    QCOMPARE(w.Label1->text(), before);
    QCOMPARE(f.runs, runs);
}

void MainWindowFinderTest::choosingWithDynamicOutputComputesTheResult() {
    Fixture f;
    TForm1_d& w = f.w();
    QTest::mouseClick(w.RadioButton3, Qt::LeftButton);  // k6
    Choose(w.N6);
    QVERIFY(w.State().DynamicOutput);
    FindWithKeys(w, QStringLiteral("7208"), Qt::Key_Enter);
    VerifyShown(w, 56, 40, QStringLiteral("7208"));
    QVERIFY(w.RadioButton3->isChecked());
    QCOMPARE(w.Label1->text(), ExpectedResult(56, 40, Fit::k6));
}

// The series and bore are already on show and the result line is empty: choosing changes
// neither the tree nor the field, and with dynamic output on the result is computed all the same.
void MainWindowFinderTest::choosingWhatIsShownComputesTheResult() {
    Fixture f;
    TForm1_d& w = f.w();
    ClickNode(w, 56);
    QCOMPARE(w.SpinEdit1->Text(), QStringLiteral("20"));
    Choose(w.N6);  // switching on recomputes nothing
    QCOMPARE(w.Label1->text(), QString());
    FindWithKeys(w, QStringLiteral("7204"), Qt::Key_Return);
    VerifyShown(w, 56, 20, QStringLiteral("7204"));
    QCOMPARE(w.Label1->text(), ExpectedResult(56, 20, Fit::n6));
}

void MainWindowFinderTest::doubleClickChoosesThroughTheWindow() {
    Fixture f;
    TForm1_d& w = f.w();
    OnNextModal<DesignationFinderDialog>([](DesignationFinderDialog* finder) {
        QTest::keyClicks(finder->DesignationEdit, QStringLiteral("602"));
        QTreeView* list = finder->MatchList;
        const QPoint at = list->visualRect(list->model()->index(3, 0)).center();  // under the heading
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);  // a double click as the mouse sends it
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    });
    Choose(w.FindByDesignation);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    VerifyShown(w, 3, 30, QStringLiteral("60206"));
    QCOMPARE(w.Label3->text(), QStringLiteral("60206  80206  "));
}

// Esc, and Enter on a row that cannot be chosen, leave the window as it was.
void MainWindowFinderTest::closingTheFinderChangesNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::newRow("Esc") << "7208" << int(Qt::Key_Escape);
    QTest::newRow("greyed row") << "31821/500" << int(Qt::Key_Return);
    QTest::newRow("nothing found") << "9999" << int(Qt::Key_Return);
}

void MainWindowFinderTest::closingTheFinderChangesNothing() {
    QFETCH(QString, text);
    QFETCH(int, key);
    Fixture f;
    TForm1_d& w = f.w();
    Choose(w.N6);
    ClickNode(w, 10);
    TypeDiameter(w, QStringLiteral("40"));
    const QString result = w.Label1->text(), line = w.Label3->text();
    const int runs = f.runs;
    FindWithKeys(w, text, Qt::Key(key));
    VerifyShown(w, 10, 40, QStringLiteral("208"));
    QCOMPARE(w.Label1->text(), result);
    QCOMPARE(w.Label3->text(), line);
    QCOMPARE(f.runs, runs);
}

// The finder's hints follow the main window's hint switch.
void MainWindowFinderTest::finderHintsFollowTheHintSwitch() {
    Fixture f;
    TForm1_d& w = f.w();
    for (bool on : {true, false}) {
        QString hint = QStringLiteral("unset");
        OnNextModal<DesignationFinderDialog>([&hint](DesignationFinderDialog* finder) {
            hint = RestMouseOn(finder->DesignationEdit);
            finder->reject();
        });
        Choose(w.FindByDesignation);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(hint, on ? QString::fromUtf8("Область ввода обозначения подшипника") : QString());
        Choose(w.N7);
    }
}

// The first designation of every rule, and its first "/" form, typed without blanks: Enter
// selects its series and bore when the series has data for the bore, and nothing otherwise.
void MainWindowFinderTest::everyRuleIsFoundThroughTheWindow() {
    Fixture f;
    TForm1_d& w = f.w();
    std::set<std::pair<std::int32_t, std::string>> seen;
    for (const LineDesignation& entry : EveryLineDesignation()) {
        const std::string typed = WithoutBlanks(entry.designation);
        const std::size_t slash = typed.find('/');
        if (!seen.insert(
                     {entry.node, typed.substr(0, slash != std::string::npos ? slash + 1 : typed.size() - 2)})
                 .second)
            continue;
        const std::int32_t nodeBefore = w.State().NodeIndex;
        const QString boreBefore = w.SpinEdit1->Text();
        const QStringList rows = FindWithKeys(w, QString::fromStdString(typed), Qt::Key_Return);
        QVERIFY2(!rows.isEmpty(), typed.c_str());
        QCOMPARE(rows.front(), QString::fromStdString(entry.designation));
        if (entry.inRange) {
            VerifyShown(w, entry.node, entry.d, QString::fromStdString(entry.designation));
        } else {
            QCOMPARE(w.State().NodeIndex, nodeBefore);  // Enter chose nothing
            QCOMPARE(w.SpinEdit1->Text(), boreBefore);
        }
    }
    QVERIFY(seen.size() > 112);
}

MORX_WINDOW_TEST_MAIN(Application, MainWindowFinderTest)

#include "main_window_finder_test.moc"

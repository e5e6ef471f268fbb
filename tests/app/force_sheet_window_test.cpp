// The calculation sheet through the main window: Ctrl+R opens it beside the window, which
// stays usable, and the sheet follows the series, the bore and the fit as the user changes them.

#include "app/force_sheet_window.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "app/application.h"
#include "app/tform1_d.h"
#include "main_window_fixture.h"
#include "tests/support/accessible_walk.h"
#include "tests/support/window_test_main.h"
#include "window_driver.h"

using namespace morx;
using namespace morx::test_support;

class ForceSheetWindowTest : public QObject {
    Q_OBJECT

private slots:
    void itemFollowsTheFinderInTheControlMenu();
    void ctrlROpensTheSheetBesideTheUsableWindow();
    void sheetOfThe208OnN6();
    void sheetFollowsFitDiameterAndSeries();
    void rollerSeriesShowsTheRestWithoutAFormula();
    void everyPartIsNamedAndReachedByTab();
    void fitsTheScreen();
};

ForceSheetWindow* OpenSheet(TForm1_d& w) {
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) qWarning("main window not active");
    QTest::keyClick(w.TreeView1, Qt::Key_R, Qt::ControlModifier);
    auto* sheet = w.findChild<ForceSheetWindow*>();
    if (sheet && !QTest::qWaitForWindowExposed(sheet)) qWarning("sheet not exposed");
    if (sheet && qEnvironmentVariableIsSet("MORX_SHEET_SCREENSHOT")) {
        QTest::qWait(300);  // the window manager's frames drawn
        sheet->screen()->grabWindow(0).save(qEnvironmentVariable("MORX_SHEET_SCREENSHOT"));
    }
    return sheet;
}

// The series clicked in the tree and the bore typed, then Ctrl+R.
ForceSheetWindow* OpenSheetOn(TForm1_d& w, int node, const QString& d) {
    ClickNode(w, node);
    TypeDiameter(w, d);
    return OpenSheet(w);
}

// The sheet's lines as "quantity: value".
QStringList Lines(const ForceSheetWindow& sheet) {
    QStringList lines;
    for (int row = 0; row < sheet.SheetTable->topLevelItemCount(); ++row)
        lines << sheet.SheetTable->topLevelItem(row)->text(0) + ": " +
                     sheet.SheetTable->topLevelItem(row)->text(1);
    return lines;
}

bool HasLine(const ForceSheetWindow& sheet, const QString& line) { return Lines(sheet).contains(line); }

// A decimal in the locale's way of writing it, as the sheet and the result line write it.
QString Local(const char* number) { return QString::fromUtf8(number).replace(QLatin1Char('.'), Separator()); }

void ForceSheetWindowTest::itemFollowsTheFinderInTheControlMenu() {
    Fixture f;
    TForm1_d& w = f.w();
    const QList<QAction*> items = w.N3->actions();
    const qsizetype finder = items.indexOf(w.FindByDesignation);
    QVERIFY(finder >= 0 && finder + 1 < items.size());
    QCOMPARE(items[finder + 1], w.ForceSheet);
    QCOMPARE(w.ForceSheet->text(), QString::fromUtf8("Расчет &усилия..."));
    QCOMPARE(w.ForceSheet->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
}

// Nothing chosen yet: the sheet says what to choose; it is no modal box, and the main window
// takes clicks and keys while it is open.
void ForceSheetWindowTest::ctrlROpensTheSheetBesideTheUsableWindow() {
    Fixture f;
    TForm1_d& w = f.w();
    ForceSheetWindow* sheet = OpenSheet(w);
    QVERIFY(sheet);
    QVERIFY(sheet->isVisible());
    QCOMPARE(sheet->windowTitle(), QString::fromUtf8("Расчет усилия"));
    QVERIFY(!sheet->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(w.isEnabled());
    QVERIFY(sheet->ChoiceLabel->text().startsWith(QString::fromUtf8("Выберите в каталоге")));
    QVERIFY(!sheet->SheetTable->isVisibleTo(sheet));
    ClickNode(w, 10);
    QCOMPARE(w.State().NodeIndex, 10);
    QVERIFY(sheet->SheetTable->isVisibleTo(sheet));
    // Closed, it is gone (no hidden window stays for screen readers); opened again, it shows
    // where the user left it.
    sheet->move(sheet->pos() + QPoint(10, 10));
    const QPoint place = sheet->pos();
    const QPointer<ForceSheetWindow> closed = sheet;
    QTest::keyClick(sheet, Qt::Key_Escape);
    QTRY_VERIFY(closed.isNull());
    sheet = OpenSheet(w);
    QVERIFY(sheet);
    QCOMPARE(sheet->pos(), place);
}

// The done case: 208 (light series, d = 40) on n6 shows 40x80x18, the interference, the
// pressure and a formula force of about 0.5 to 1.5 t beside the table's 2.600 t.
void ForceSheetWindowTest::sheetOfThe208OnN6() {
    Fixture f;
    TForm1_d& w = f.w();
    ForceSheetWindow* sheet = OpenSheetOn(w, 10, QStringLiteral("40"));
    QVERIFY(sheet);
    QCOMPARE(sheet->ChoiceLabel->text(),
             QString::fromUtf8(
                 "Легкая серия диаметров 2, ширин 0 (Радиальные однорядные); d = 40 мм; посадка n6 (Гп)"));
    const QStringList expected = {
        QString::fromUtf8("Подшипник 208: d×D×B = 40×80×18 мм"),
        QString::fromUtf8("Отклонения вала n6 (Гп) (ISO 286): +33 / +17 мкм"),
        QString::fromUtf8("Отклонения отверстия, нормальный класс (ISO 492): 0 / −12 мкм"),
        QString::fromUtf8("Натяг: от 17 до 45 мкм"),
        Local("Натяг после сглаживания шлифованного вала: от 14.5 до 44.0 мкм (−2.5 и −1.0)"),
        Local("Дорожка качения кольца Di = (4d + D)/5: 48.0 мм"),
        QString::fromUtf8("Модуль упругости стали E: 208000 МПа"),
        Local("Давление посадки p = E/2 · Δ/d · (1 − (d/Di)²): от 11.5 до 35.0 МПа"),
        Local("Коэффициент трения μ при снятии: 0.18"),
        Local("Усилие по формуле K = μ · p · π · d · B: от 0.48 до 1.45 т"),
        Local("Усилие по таблице программы: 2.600 т"),
        QString::fromUtf8("Необходимый съемник: 3 т"),
    };
    QCOMPARE(Lines(*sheet), expected);
    // 2.600 / 1.451 = 1.79, 2.600 / 0.478 = 5.44
    QCOMPARE(
        sheet->ComparisonLabel->text(),
        Local("Табличное усилие в 1.8–5.4 раза выше оценки по формуле: запас на шероховатость, перекос и "
              "прилипание."));
    QVERIFY(sheet->AssumptionsLabel->text().contains(QString::fromUtf8("вал сплошной стальной")));
    QVERIFY(sheet->SourcesLabel->text().contains(QStringLiteral("NTN")));
    // The result line is the main window's own: opening the sheet ran no Result command.
    QCOMPARE(w.Label1->text(), QString());
}

void ForceSheetWindowTest::sheetFollowsFitDiameterAndSeries() {
    Fixture f;
    TForm1_d& w = f.w();
    ForceSheetWindow* sheet = OpenSheetOn(w, 10, QStringLiteral("40"));
    QVERIFY(sheet);
    QTest::mouseClick(w.RadioButton2, Qt::LeftButton);  // m6
    QVERIFY(HasLine(*sheet, QString::fromUtf8("Отклонения вала m6 (Тп) (ISO 286): +25 / +9 мкм")));
    QVERIFY(HasLine(*sheet, QString::fromUtf8("Натяг: от 9 до 37 мкм")));
    TypeDiameter(w, QStringLiteral("23"));  // no multiple of 5
    QVERIFY(sheet->ChoiceLabel->text().contains(QString::fromUtf8("кратный 5")));
    QVERIFY(!sheet->SheetTable->isVisibleTo(sheet));
    TypeDiameter(w, QStringLiteral("100"));
    QVERIFY(HasLine(*sheet, QString::fromUtf8("Подшипник 220: d×D×B = 100×180×34 мм")));
    ClickNode(w, 5);  // a bearing type, no series
    QVERIFY(sheet->ChoiceLabel->text().startsWith(QString::fromUtf8("Выберите в каталоге")));
}

// Cylindrical roller bearings: no raceway rule was found for them, so the sheet says so and
// shows the deviations, the interference and the table's result all the same.
void ForceSheetWindowTest::rollerSeriesShowsTheRestWithoutAFormula() {
    Fixture f;
    TForm1_d& w = f.w();
    ForceSheetWindow* sheet = OpenSheetOn(w, 38, QStringLiteral("40"));
    QVERIFY(sheet);
    QVERIFY(HasLine(*sheet, QString::fromUtf8("Натяг: от 17 до 45 мкм")));
    QVERIFY(HasLine(
        *sheet,
        QString::fromUtf8("Усилие по формуле: нет: для этого типа не найдено правило дорожки качения")));
    QVERIFY(Lines(*sheet).filter(QString::fromUtf8("Усилие по таблице программы: ")).size() == 1);
    QVERIFY(!sheet->ComparisonLabel->text().isEmpty());
}

// A screen reader finds the sheet's table by name and reads every cell; Tab reaches the texts,
// the table and the close button in reading order, top to bottom; arrows move inside the table.
void ForceSheetWindowTest::everyPartIsNamedAndReachedByTab() {
    Fixture f;
    TForm1_d& w = f.w();
    ForceSheetWindow* sheet = OpenSheetOn(w, 10, QStringLiteral("40"));
    QVERIFY(sheet);
    QAccessibleInterface* table = Accessible(sheet->SheetTable);
    QVERIFY(table);
    QCOMPARE(table->text(QAccessible::Name), QString::fromUtf8("Расчет усилия"));
    QStringList cells;
    Walk(table, [&](QAccessibleInterface* node) {
        if (node->role() == QAccessible::Cell || node->role() == QAccessible::TreeItem)
            cells << node->text(QAccessible::Name);
    });
    QVERIFY2(cells.contains(QString::fromUtf8("d×D×B = 40×80×18 мм")), qPrintable(cells.join(" | ")));
    QVERIFY(cells.contains(Local("от 0.48 до 1.45 т")));
    for (QWidget* part :
         std::initializer_list<QWidget*>{sheet->ChoiceLabel, sheet->ComparisonLabel, sheet->AssumptionsLabel,
                                         sheet->SourcesLabel, sheet->CloseButton}) {
        QAccessibleInterface* node = Accessible(part);
        QVERIFY(node);
        QVERIFY2(!node->text(QAccessible::Name).isEmpty(), qPrintable(part->objectName()));
    }
    sheet->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    sheet->ChoiceLabel->setFocus();
    QList<QWidget*> order;
    for (int k = 0; k < 6; ++k) {
        order << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, (QList<QWidget*>{sheet->ChoiceLabel, sheet->SheetTable, sheet->ComparisonLabel,
                                     sheet->AssumptionsLabel, sheet->SourcesLabel, sheet->CloseButton}));
    const QPointer<ForceSheetWindow> closing = sheet;
    QTest::keyClick(sheet->CloseButton, Qt::Key_Space);
    QTRY_VERIFY(closing.isNull());
}

// Whole on the screen, also where the screen is small (at twice the scale the offscreen
// screen is 400 x 300 logical pixels): the sheet then scrolls inside the window.
void ForceSheetWindowTest::fitsTheScreen() {
    Fixture f;
    TForm1_d& w = f.w();
    ForceSheetWindow* sheet = OpenSheetOn(w, 10, QStringLiteral("40"));
    QVERIFY(sheet);
    const QRect screen = sheet->screen()->availableGeometry();
    QVERIFY2(screen.contains(sheet->geometry()), qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                                                .arg(sheet->width())
                                                                .arg(sheet->height())
                                                                .arg(screen.width())
                                                                .arg(screen.height())));
    // What the window cannot hold can be scrolled to.
    const int hidden = sheet->SheetContents->height() - sheet->SheetScroll->viewport()->height();
    QCOMPARE(sheet->SheetScroll->verticalScrollBar()->maximum(), std::max(hidden, 0));
}

MORX_WINDOW_TEST_MAIN(Application, ForceSheetWindowTest)

#include "force_sheet_window_test.moc"

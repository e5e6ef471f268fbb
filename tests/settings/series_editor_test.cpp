// The puller series editor driven as a user drives it: keys typed into the edits, the
// buttons clicked, Enter and Esc pressed.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "calc/result_command.h"
#include "settings/settings_file.h"
#include "settings/tform5.h"
#include "tests/support/window_test_main.h"

using namespace morx;

namespace {

const QString kFirstNotPositive = "Значение первого элемента ряда должно быть больше 0.";
const QString kNotAscending = "Ряд значений элементов должен быть возрастающим.";

// A fresh editor over its own state, counting the Result commands it asks for.
struct Editor {
    explicit Editor(const std::string& separator = ",", bool dynamic = false) {
        state.DecimalSeparator = separator;
        state.DynamicOutput = dynamic;
        form = std::make_unique<TForm5>(state, [this] { ++results; });
        form->show();
    }
    QLineEdit* Edit(int k) const { return form->findChild<QLineEdit*>(QString("Edit%1").arg(k)); }
    std::vector<int> EnabledEdits() const {
        std::vector<int> enabled;
        for (int k = 1; k <= 10; ++k)
            if (Edit(k)->isEnabled()) enabled.push_back(k);
        return enabled;
    }
    bool AllEditsEmpty() const {
        for (int k = 1; k <= 10; ++k)
            if (!Edit(k)->text().isEmpty()) return false;
        return true;
    }
    void Type(int k, const QString& text) const { QTest::keyClicks(Edit(k), text); }
    void Click(QPushButton* button) const { QTest::mouseClick(button, Qt::LeftButton); }
    std::vector<Working> Series() const {
        std::vector<Working> series;
        for (int k = 0; k < state.PullerCount; ++k) series.push_back(state.PullerSeries[k].value());
        return series;
    }

    MainState state;
    int results = 0;
    std::unique_ptr<TForm5> form;
};

std::vector<Working> Nearest(std::initializer_list<Working> values) {
    std::vector<Working> series;
    for (Working v : values) series.push_back(Real6::Nearest(v).value());
    return series;
}

}  // namespace

class TForm5Test : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void tabOrderRunsThroughTheEditsThenTheButtons();
    void textsFitTheirControls();
    void listsTheCurrentSeries_data();
    void listsTheCurrentSeries();
    void firstChangeOfAnEditLocksTheOneBefore();
    void nextEditOpensOnlyWhileTheEntryContinuesTheSeries_data();
    void nextEditOpensOnlyWhileTheEntryContinuesTheSeries();
    void disabledEditTakesNoKeys();
    void setTakesTheAscendingRunFromTheFirstEntry_data();
    void setTakesTheAscendingRunFromTheFirstEntry();
    void setWithoutAPositiveFirstEntryChangesNothing_data();
    void setWithoutAPositiveFirstEntryChangesNothing();
    void enterPressesSet();
    void clearEmptiesFromTheLastEditDown();
    void closeRunsTheResultCommandOnlyWithDynamicOutput_data();
    void closeRunsTheResultCommandOnlyWithDynamicOutput();
    void closeBoxClosesWithoutTheResultCommand();
    void shownModallyEscEndsWithTheCloseButtonsResult();
    void setSeriesDrivesThePullerModeAndSurvivesSaveAndLoad();
};

void TForm5Test::layout() {
    Editor e;
    TForm5& f = *e.form;
    QCOMPARE(f.windowTitle(), QString("Установка ряда съемников"));
    QCOMPARE(f.size(), QSize(472, 118));
    QCOMPARE(f.minimumSize(), f.maximumSize());
    const Qt::WindowFlags flags = f.windowFlags();
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(f.font().family(), QString("MS Sans Serif"));
    QCOMPARE(f.font().pointSize(), 8);
    for (int k = 1; k <= 10; ++k) {
        QCOMPARE(e.Edit(k)->geometry(), QRect(48 * (k - 1), 32, 40, 21));
        QCOMPARE(e.Edit(k)->maxLength(), 6);
        QVERIFY(e.Edit(k)->text().isEmpty());
    }
    QCOMPARE(e.EnabledEdits(), std::vector<int>{1});
    QCOMPARE(f.Label2->text(), QString("Текущий ряд: "));
    QCOMPARE(f.Label4->text(), QString("Устанавливаемый ряд:"));
    QCOMPARE(f.Label1->text(),
             QString("Последовательно введите значения элементов устанавливаемого ряда съемников."));
    QVERIFY(f.Label5->text().isEmpty());
    const QPushButton* buttons[] = {f.BitBtn1, f.BitBtn2, f.BitBtn3};
    const char* captions[] = {"&Очистить", "&Установить ряд", "&Закрыть"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(buttons[i]->geometry(), QRect(5 + 155 * i, 88, 150, 25));
        QCOMPARE(buttons[i]->text(), QString(captions[i]));
        QCOMPARE(buttons[i]->isDefault(), i == 1);
        QVERIFY(!buttons[i]->icon().pixmap(QSize(18, 18), QIcon::Normal).isNull());
        QVERIFY(!buttons[i]->icon().pixmap(QSize(18, 18), QIcon::Disabled).isNull());
        QCOMPARE(buttons[i]->iconSize(), QSize(18, 18));
    }
}

void TForm5Test::tabOrderRunsThroughTheEditsThenTheButtons() {
    Editor e;
    TForm5& f = *e.form;
    QList<QWidget*> expected;
    for (int k = 1; k <= 10; ++k) expected << e.Edit(k);
    expected << f.BitBtn1 << f.BitBtn2 << f.BitBtn3;
    QList<QWidget*> chain;
    for (QWidget* w = e.Edit(1); chain.size() < expected.size(); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) chain << w;
    QCOMPARE(chain, expected);
}

// The layout gives every control the size it has in the design; the substituted font must
// still show each text whole.
void TForm5Test::textsFitTheirControls() {
    Editor e;
    TForm5& f = *e.form;
    f.Label5->setText(kFirstNotPositive);
    e.state.PullerCount = 10;
    for (int k = 0; k < 10; ++k) e.state.PullerSeries[k] = Real6::Nearest(10 * (k + 1) + 0.25L);
    f.FormCreate();  // the longest likely series: ten capacities of 4 digits and a fraction
    for (const QLabel* label : {f.Label1, f.Label2, f.Label3, f.Label4, f.Label5}) {
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(label->objectName()));
        QVERIFY2(metrics.height() <= label->height(), qPrintable(label->objectName()));
    }
    for (const QPushButton* button : {f.BitBtn1, f.BitBtn2, f.BitBtn3}) {
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
        QVERIFY2(button->sizeHint().height() <= button->height(), qPrintable(button->text()));
    }
    e.Type(1, "123,45");
    QLineEdit* edit = e.Edit(1);
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    QVERIFY(edit->fontMetrics().horizontalAdvance(edit->text()) <=
            contents.width() - 4);  // 2 px margin each side

    e.Type(2, "5");  // a message under the entries for the picture
    QCOMPARE(f.Label5->text(), kNotAscending);
    if (const QByteArray shot = qgetenv("MORX_TFORM5_SCREENSHOT"); !shot.isEmpty())
        QVERIFY(f.grab().save(QString::fromLocal8Bit(shot)));
}

void TForm5Test::listsTheCurrentSeries_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QList<double>>("series");
    QTest::addColumn<QString>("list");
    QTest::newRow("standard") << "," << QList<double>{1, 2, 3, 5, 10, 15, 30} << "1  2  3  5  10  15  30  ";
    QTest::newRow("comma") << "," << QList<double>{2.5, 10} << "2,5  10  ";
    QTest::newRow("point") << "." << QList<double>{0.5, 2.05, 100} << "0.5  2.05  100  ";
    QTest::newRow("one") << "," << QList<double>{7} << "7  ";
}

void TForm5Test::listsTheCurrentSeries() {
    QFETCH(QString, separator);
    QFETCH(QList<double>, series);
    QFETCH(QString, list);
    MainState state;
    state.DecimalSeparator = separator.toStdString();
    state.PullerCount = static_cast<int>(series.size());
    for (int k = 0; k < series.size(); ++k) state.PullerSeries[k] = Real6::Nearest(series[k]);
    TForm5 form(state, [] {});
    QCOMPARE(form.Label3->text(), list);
    QVERIFY(form.Label5->text().isEmpty());
}

void TForm5Test::firstChangeOfAnEditLocksTheOneBefore() {
    Editor e;
    e.Type(1, "5");
    QCOMPARE(e.EnabledEdits(), (std::vector<int>{1, 2}));
    QTest::keyClick(e.Edit(2), Qt::Key_7);
    QCOMPARE(e.EnabledEdits(), (std::vector<int>{2, 3}));
    QTest::keyClick(e.Edit(2), Qt::Key_Backspace);  // emptied again: the lock stays
    QCOMPARE(e.EnabledEdits(), std::vector<int>{2});
    QCOMPARE(e.form->Label5->text(), kNotAscending);
    QCOMPARE(e.Edit(1)->text(), QString("5"));  // a disabled edit keeps its text
}

// Entries typed into Edit1, Edit2, ... one after another; after each: the message and the
// enabled edits.
void TForm5Test::nextEditOpensOnlyWhileTheEntryContinuesTheSeries_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<QList<int>>>("enabled");
    const QString ok;
    QTest::newRow("5 then 3") << "," << QStringList{"5", "3"} << QStringList{ok, kNotAscending}
                              << QList<QList<int>>{{1, 2}, {2}};
    QTest::newRow("1 2 3 then 2") << "," << QStringList{"1", "2", "3", "2"}
                                  << QStringList{ok, ok, ok, kNotAscending}
                                  << QList<QList<int>>{{1, 2}, {2, 3}, {3, 4}, {4}};
    QTest::newRow("zero first") << "," << QStringList{"0"} << QStringList{kFirstNotPositive}
                                << QList<QList<int>>{{1}};
    QTest::newRow("negative first") << "," << QStringList{"-1"} << QStringList{kFirstNotPositive}
                                    << QList<QList<int>>{{1}};
    QTest::newRow("letters") << "," << QStringList{"abc"} << QStringList{kFirstNotPositive}
                             << QList<QList<int>>{{1}};
    QTest::newRow("comma locale takes 2,5")
        << "," << QStringList{"2,5"} << QStringList{ok} << QList<QList<int>>{{1, 2}};
    QTest::newRow("comma locale counts 2.5 as 0")
        << "," << QStringList{"2.5"} << QStringList{kFirstNotPositive} << QList<QList<int>>{{1}};
    QTest::newRow("point locale takes 2.5")
        << "." << QStringList{"2.5"} << QStringList{ok} << QList<QList<int>>{{1, 2}};
    QTest::newRow("point locale counts 2,5 as 0")
        << "." << QStringList{"2,5"} << QStringList{kFirstNotPositive} << QList<QList<int>>{{1}};
    QTest::newRow("2,5 after 2 in comma locale")
        << "," << QStringList{"2", "2,5"} << QStringList{ok, ok} << QList<QList<int>>{{1, 2}, {2, 3}};
    QTest::newRow("2.5 after 2 in comma locale")
        << "," << QStringList{"2", "2.5"} << QStringList{ok, kNotAscending} << QList<QList<int>>{{1, 2}, {2}};
    QTest::newRow("exponent") << "," << QStringList{"1e1", "2E+1"} << QStringList{ok, ok}
                              << QList<QList<int>>{{1, 2}, {2, 3}};
    QStringList ten, none;
    QList<QList<int>> steps;
    for (int k = 1; k <= 10; ++k) {
        ten << QString::number(k);
        none << ok;
        steps << (k < 10 ? QList<int>{k, k + 1} : QList<int>{10});  // Edit10 has no next edit
    }
    QTest::newRow("ten") << "," << ten << none << steps;
}

void TForm5Test::nextEditOpensOnlyWhileTheEntryContinuesTheSeries() {
    QFETCH(QString, separator);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, messages);
    QFETCH(QList<QList<int>>, enabled);
    Editor e(separator.toStdString());
    for (int i = 0; i < entries.size(); ++i) {
        e.Type(i + 1, entries[i]);
        QCOMPARE(e.form->Label5->text(), messages[i]);
        QCOMPARE(e.EnabledEdits(), std::vector<int>(enabled[i].begin(), enabled[i].end()));
    }
}

void TForm5Test::disabledEditTakesNoKeys() {
    Editor e;
    e.Type(2, "5");
    QVERIFY(e.Edit(2)->text().isEmpty());
    QCOMPARE(e.EnabledEdits(), std::vector<int>{1});
}

void TForm5Test::setTakesTheAscendingRunFromTheFirstEntry_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<double>>("series");
    QTest::addColumn<QString>("list");
    QTest::newRow("5 then 3") << "," << QStringList{"5", "3"} << QList<double>{5} << "5  ";
    QTest::newRow("1 2 3 then 2") << "," << QStringList{"1", "2", "3", "2"} << QList<double>{1, 2, 3}
                                  << "1  2  3  ";
    QTest::newRow("standard values") << "," << QStringList{"1", "2", "3", "5", "10", "15", "30"}
                                     << QList<double>{1, 2, 3, 5, 10, 15, 30} << "1  2  3  5  10  15  30  ";
    QTest::newRow("comma fractions") << "," << QStringList{"0,5", "2,5", "2,75"}
                                     << QList<double>{0.5, 2.5, 2.75} << "0,5  2,5  2,75  ";
    QTest::newRow("point fractions") << "." << QStringList{" 0.5", "2.05 "} << QList<double>{0.5, 2.05}
                                     << "0.5  2.05  ";
    QStringList ten;
    QList<double> tenValues;
    for (int k = 1; k <= 10; ++k) {
        ten << QString::number(k * 3);
        tenValues << k * 3;
    }
    QTest::newRow("ten") << "," << ten << tenValues << "3  6  9  12  15  18  21  24  27  30  ";
}

void TForm5Test::setTakesTheAscendingRunFromTheFirstEntry() {
    QFETCH(QString, separator);
    QFETCH(QStringList, entries);
    QFETCH(QList<double>, series);
    QFETCH(QString, list);
    Editor e(separator.toStdString());
    for (int i = 0; i < entries.size(); ++i) e.Type(i + 1, entries[i]);
    e.Click(e.form->BitBtn2);

    std::vector<Working> expected;
    for (double v : series) expected.push_back(Real6::Nearest(v).value());
    QCOMPARE(e.Series(), expected);
    QVERIFY(!e.state.StandardSeries);
    for (int k = static_cast<int>(series.size()); k < 10; ++k) QVERIFY(e.state.PullerSeries[k].IsZero());
    QCOMPARE(e.form->Label3->text(), list);
    // Then cleared: the emptied first edit ran its rule.
    QVERIFY(e.AllEditsEmpty());
    QCOMPARE(e.EnabledEdits(), std::vector<int>{1});
    QCOMPARE(e.form->Label5->text(), kFirstNotPositive);
    QCOMPARE(e.results, 0);  // setting does not recompute
    QVERIFY(e.form->isVisible());
}

void TForm5Test::setWithoutAPositiveFirstEntryChangesNothing_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("zero") << "0" << kFirstNotPositive;
    QTest::newRow("point in a comma locale") << "2.5" << kFirstNotPositive;
}

void TForm5Test::setWithoutAPositiveFirstEntryChangesNothing() {
    QFETCH(QString, first);
    QFETCH(QString, message);
    Editor e;
    e.state.StandardSeries = false;
    e.state.PullerCount = 2;
    e.state.PullerSeries = {Real6::Nearest(4), Real6::Nearest(8)};
    e.form->FormCreate();
    e.Type(1, first);
    e.Click(e.form->BitBtn2);
    QCOMPARE(e.Series(), Nearest({4, 8}));
    QVERIFY(!e.state.StandardSeries);
    QCOMPARE(e.form->Label3->text(), QString("4  8  "));
    QVERIFY(e.AllEditsEmpty());
    QCOMPARE(e.form->Label5->text(), message);

    Editor standard;
    standard.Type(1, first);
    standard.Click(standard.form->BitBtn2);
    QVERIFY(standard.state.StandardSeries);  // only a set series makes it false
    QCOMPARE(standard.state.PullerCount, 7);
}

void TForm5Test::enterPressesSet() {
    Editor e;
    e.Type(1, "4");
    e.Type(2, "9");
    QTest::keyClick(e.Edit(2), Qt::Key_Return);
    QCOMPARE(e.Series(), Nearest({4, 9}));
    QVERIFY(e.AllEditsEmpty());
    QVERIFY(e.form->isVisible());
}

void TForm5Test::clearEmptiesFromTheLastEditDown() {
    Editor e;
    for (int k = 1; k <= 4; ++k) e.Type(k, QString::number(k));
    // The rules of the emptied edits run from Edit4 down; Edit3's rule leaves the ascending
    // message before Edit1's replaces it, so record what each rule left.
    QStringList seen;
    for (int k = 1; k <= 4; ++k)
        QObject::connect(e.Edit(k), &QLineEdit::textChanged, e.form.get(),
                         [&seen, &e, k] { seen << QString("%1:%2").arg(k).arg(e.form->Label5->text()); });
    e.Click(e.form->BitBtn1);
    QCOMPARE(seen, (QStringList{"4:" + kNotAscending, "3:" + kNotAscending, "2:" + kNotAscending,
                                "1:" + kFirstNotPositive}));
    QVERIFY(e.AllEditsEmpty());
    QCOMPARE(e.EnabledEdits(), std::vector<int>{1});
    QCOMPARE(e.form->Label5->text(), kFirstNotPositive);
    QCOMPARE(e.state.PullerCount, 7);  // clearing sets nothing
    QVERIFY(e.state.StandardSeries);
    // The entries start again from the first edit.
    e.Type(1, "6");
    QCOMPARE(e.EnabledEdits(), (std::vector<int>{1, 2}));
    e.Click(e.form->BitBtn2);
    QCOMPARE(e.Series(), Nearest({6}));
}

void TForm5Test::closeRunsTheResultCommandOnlyWithDynamicOutput_data() {
    QTest::addColumn<bool>("dynamic");
    QTest::addColumn<bool>("byEsc");
    QTest::newRow("button, dynamic") << true << false;
    QTest::newRow("button, not dynamic") << false << false;
    QTest::newRow("Esc, dynamic") << true << true;
    QTest::newRow("Esc, not dynamic") << false << true;
}

void TForm5Test::closeRunsTheResultCommandOnlyWithDynamicOutput() {
    QFETCH(bool, dynamic);
    QFETCH(bool, byEsc);
    Editor e(",", dynamic);
    bool seriesSetBeforeResult = false;
    e.form = std::make_unique<TForm5>(e.state, [&] {
        ++e.results;
        seriesSetBeforeResult = !e.state.StandardSeries;  // the command sees the new series
    });
    e.form->show();
    e.Type(1, "8");
    e.Click(e.form->BitBtn2);
    if (byEsc)
        QTest::keyClick(e.Edit(1), Qt::Key_Escape);
    else
        e.Click(e.form->BitBtn3);
    QCOMPARE(e.results, dynamic ? 1 : 0);
    QCOMPARE(seriesSetBeforeResult, dynamic);
    QVERIFY(!e.form->isVisible());
    QCOMPARE(e.form->result(), 1);
}

void TForm5Test::closeBoxClosesWithoutTheResultCommand() {
    Editor e(",", true);
    QVERIFY(e.form->close());
    QVERIFY(!e.form->isVisible());
    QCOMPARE(e.results, 0);
    QCOMPARE(e.form->result(), int(QDialog::Rejected));
}

void TForm5Test::shownModallyEscEndsWithTheCloseButtonsResult() {
    MainState state;
    state.DynamicOutput = true;
    int results = 0;
    TForm5 form(state, [&] { ++results; });
    QTimer::singleShot(0, &form, [&] {
        QTest::keyClicks(form.Edit1, "3");
        QTest::keyClick(form.Edit1, Qt::Key_Return);
        QTest::keyClick(form.Edit1, Qt::Key_Escape);
    });
    QTimer::singleShot(5000, &form, [&] { form.done(-1); });  // a dialog that does not close fails, not hangs
    QCOMPARE(form.exec(), 1);
    QCOMPARE(results, 1);
    QCOMPARE(state.PullerCount, 1);
    QCOMPARE(state.PullerSeries[0].value(), Working{3});
}

// The standard values entered as a user series: node 29, fit n6, d = 190 needs a force a
// little above 10 t, so the user-series method picks 15 t where the threshold table says 10 t.
void TForm5Test::setSeriesDrivesThePullerModeAndSurvivesSaveAndLoad() {
    MainState state;
    state.NodeIndex = 29;
    state.MinValue = 190;
    state.MaxValue = 200;
    state.SpinEdit1Text = "190";
    state.DynamicOutput = true;
    ResultCommand(state);
    QCOMPARE(QString::fromStdString(state.Label1Caption), QString("Необходим съемник 10 т."));

    TForm5 form(state, [&state] { ResultCommand(state); });
    form.show();
    const QStringList entries{"1", "2", "3", "5", "10", "15", "30"};
    for (int k = 0; k < entries.size(); ++k)
        QTest::keyClicks(form.findChild<QLineEdit*>(QString("Edit%1").arg(k + 1)), entries[k]);
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    QCOMPARE(QString::fromStdString(state.Label1Caption), QString("Необходим съемник 10 т."));  // not yet
    QTest::mouseClick(form.BitBtn3, Qt::LeftButton);
    QCOMPARE(QString::fromStdString(state.Label1Caption), QString("Необходим съемник 15 т."));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("MORX.CFG");
    SaveSettings(state, path);
    MainState restarted;
    LoadSettings(restarted, path);
    QVERIFY(!restarted.StandardSeries);
    QCOMPARE(restarted.PullerCount, 7);
    QCOMPARE(restarted.PullerSeries, state.PullerSeries);
    QVERIFY(restarted.DynamicOutput);
    restarted.NodeIndex = 29;
    restarted.MinValue = 190;
    restarted.MaxValue = 200;
    restarted.SpinEdit1Text = "190";
    ResultCommand(restarted);
    QCOMPARE(QString::fromStdString(restarted.Label1Caption), QString("Необходим съемник 15 т."));
}

MORX_WINDOW_TEST_MAIN(morx::WindowTestApplication, TForm5Test)

#include "series_editor_test.moc"

// The puller series editor from the keyboard alone: every key goes to the control that has
// the focus, as a user's keys do, and after setting or clearing a series the next one is
// typed straight into Edit1.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "settings/tform5.h"
#include "tests/support/window_test_main.h"

using namespace morx;

namespace {

using Command = std::function<void(TForm5&)>;

// An editor shown and active, as the main window opens it.
struct ShownEditor {
    ShownEditor() {
        state.DecimalSeparator = ",";
        form = std::make_unique<TForm5>(state, [] {});
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get())) qWarning("editor not active");
    }

    // Keys as a user types them: to whatever control has the focus at that moment.
    static void Keys(const QString& text) {
        for (QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Tab on to the button, then Space presses it.
    static void PressWithKeys(QPushButton* button) {
        for (int step = 0; step < 16 && QApplication::focusWidget() != button; ++step) Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button);
        Key(Qt::Key_Space);
    }
    // Types the entries one after another, Tab between them.
    static void TypeSeries(const QStringList& entries) {
        for (qsizetype k = 0; k < entries.size(); ++k) {
            if (k > 0) Key(Qt::Key_Tab);
            Keys(entries[k]);
        }
    }
    std::vector<double> Series() const {
        std::vector<double> series;
        for (int k = 0; k < state.PullerCount; ++k) series.push_back(double(state.PullerSeries[k].value()));
        return series;
    }

    MainState state;
    std::unique_ptr<TForm5> form;
};

}  // namespace

class SeriesEditorFocusTest : public QObject {
    Q_OBJECT
private slots:
    void theEditorOpensInEdit1();
    void afterEachCommandTheFocusIsInEdit1_data();
    void afterEachCommandTheFocusIsInEdit1();
    void aSecondSeriesIsTypedFromTheKeyboardAlone();
};

void SeriesEditorFocusTest::theEditorOpensInEdit1() {
    ShownEditor e;
    QCOMPARE(QApplication::focusWidget(), e.form->Edit1);
}

void SeriesEditorFocusTest::afterEachCommandTheFocusIsInEdit1_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<Command>("command");
    QTest::addColumn<std::vector<double>>("series");             // the series afterwards
    const std::vector<double> standard{1, 2, 3, 5, 10, 15, 30};  // the series the editor opens with
    const Command enter = [](TForm5&) { ShownEditor::Key(Qt::Key_Return); };
    const Command spaceSet = [](TForm5& form) { ShownEditor::PressWithKeys(form.BitBtn2); };
    const Command spaceClear = [](TForm5& form) { ShownEditor::PressWithKeys(form.BitBtn1); };
    const Command clickSet = [](TForm5& form) { QTest::mouseClick(form.BitBtn2, Qt::LeftButton); };
    const Command clickClear = [](TForm5& form) { QTest::mouseClick(form.BitBtn1, Qt::LeftButton); };
    QTest::newRow("Enter in Edit2") << QStringList{"5", "10"} << enter << std::vector<double>{5, 10};
    QTest::newRow("Enter in Edit1") << QStringList{"4"} << enter << std::vector<double>{4};
    QTest::newRow("Enter in Edit3, an entry out of order")
        << QStringList{"2", "7", "6"} << enter << std::vector<double>{2, 7};
    QTest::newRow("Enter with Edit1 empty") << QStringList{} << enter << standard;
    QTest::newRow("Tab to Установить ряд, Space")
        << QStringList{"1", "2"} << spaceSet << std::vector<double>{1, 2};
    QTest::newRow("Tab to Очистить, Space") << QStringList{"1", "2"} << spaceClear << standard;
    QTest::newRow("click on Установить ряд")
        << QStringList{"3", "8"} << clickSet << std::vector<double>{3, 8};
    QTest::newRow("click on Очистить") << QStringList{"3", "8"} << clickClear << standard;
}

// The edit that had the focus is disabled by the command; the focus does not stay on a button,
// where the next Enter would clear instead of set and digits would go nowhere.
void SeriesEditorFocusTest::afterEachCommandTheFocusIsInEdit1() {
    QFETCH(QStringList, entries);
    QFETCH(Command, command);
    QFETCH(std::vector<double>, series);
    ShownEditor e;
    ShownEditor::TypeSeries(entries);
    command(*e.form);
    QCOMPARE(e.Series(), series);
    QCOMPARE(QApplication::focusWidget(), e.form->Edit1);
    ShownEditor::Keys("7");
    QCOMPARE(e.form->Edit1->text(), QStringLiteral("7"));
    QVERIFY(e.form->Edit2->isEnabled());
}

void SeriesEditorFocusTest::aSecondSeriesIsTypedFromTheKeyboardAlone() {
    ShownEditor e;
    ShownEditor::TypeSeries({"5", "10", "15"});
    ShownEditor::Key(Qt::Key_Return);
    QCOMPARE(e.Series(), (std::vector<double>{5, 10, 15}));
    ShownEditor::TypeSeries({"2", "2,5"});
    ShownEditor::Key(Qt::Key_Return);
    QCOMPARE(e.Series(), (std::vector<double>{2, 2.5}));
    QCOMPARE(e.form->Label3->text(), QStringLiteral("2  2,5  "));
    QVERIFY(e.form->isVisible());
}

MORX_WINDOW_TEST_MAIN(morx::WindowTestApplication, SeriesEditorFocusTest)

#include "series_editor_focus_test.moc"

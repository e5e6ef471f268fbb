// The finder dialog driven as a user drives it: keys typed into the edit, Up and Down,
// Enter, a double click, Esc and the close box; rows that cannot be chosen; its hints.

#include "app/designation_finder_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <cstdlib>
#include <memory>

#include "../reference/line_designations.h"
#include "app/application.h"
#include "app/column_fit.h"
#include "app/designation_match_delegate.h"
#include "tests/support/window_test_main.h"

using namespace morx;

namespace {

constexpr int kIso = DesignationMatchModel::IsoColumn;
constexpr int kRead = DesignationMatchModel::ReadColumn;
constexpr int kBearing = DesignationMatchModel::BearingColumn;
constexpr int kBore = DesignationMatchModel::DiameterColumn;
constexpr int kSize = DesignationMatchModel::SizeColumn;
constexpr int kRoomEnough = 3000;  // a dialog width wider than every column's widest text together

// A shown dialog, active, with the focus where it puts it.
struct Finder {
    explicit Finder(bool hints = true) : dialog(std::make_unique<DesignationFinderDialog>(hints)) {
        dialog->show();
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog.get())) qWarning("finder not active");
    }
    // Each character as a key of its own, also those no ASCII key gives.
    void Type(const QString& text) const {
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, dialog->DesignationEdit, Qt::Key_unknown, QString(c), {});
    }
    void Key(Qt::Key key) const { QTest::keyClick(dialog->DesignationEdit, key); }
    void Clear() const {
        QTest::keyClick(dialog->DesignationEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(dialog->DesignationEdit, Qt::Key_Backspace);
    }
    QAbstractItemModel* Rows() const { return dialog->MatchList->model(); }
    int HeadingRow() const { return static_cast<const DesignationMatchModel*>(Rows())->HeadingRow(); }
    QString Cell(int row, int column) const { return Rows()->index(row, column).data().toString(); }
    QStringList Designations() const {
        QStringList designations;
        for (int row = 0; row < Rows()->rowCount(); ++row) designations << Cell(row, 0);
        return designations;
    }
    QString Highlighted() const {
        const int row = dialog->HighlightedRow();
        return row < 0 ? QString() : Cell(row, 0);
    }
    void DoubleClick(int row) const {
        QTreeView* list = dialog->MatchList;
        const QPoint at = list->visualRect(Rows()->index(row, 0)).center();
        // What the mouse sends: press, release, then the second press as a double click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    }
    std::unique_ptr<DesignationFinderDialog> dialog;
};

QString RestMouseOn(QWidget* widget) {
    for (QWidget* shown : QApplication::topLevelWidgets())  // the last tip goes at once
        if (shown->inherits("QTipLabel")) shown->hide();
    const QPoint at = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

class DesignationFinderDialogTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheEditFocusedAndNamed();
    void listFollowsEveryKeystroke();
    void editTakesTheMarkingAsStamped();
    void rowsSayHowTheMarkingWasRead();
    void emptyResultSaysWhy();
    void greyRowsTellScreenReadersWhy();
    void fitsTheScreen();
    void rowShowsDesignationTypeSeriesAndBore();
    void upAndDownMoveTheHighlightOverChoosableRows();
    void pageKeysHomeAndEndMoveTheHighlight();
    void eventsNameTheHighlightedRow();
    void columnsShareTheRoomTheWidestGivingWay_data();
    void columnsShareTheRoomTheWidestGivingWay();
    void columnsFitTheListCutTextsReadWhole();
    void enterChoosesTheHighlightedRow();
    void doubleClickChoosesTheRow();
    void greyedRowCannotBeChosen();
    void escapeAndTheCloseBoxChooseNothing();
    void hintsFollowTheHintSwitch();
    void everyTextFits();
    void rowsAreDrawnAsTheyRead();
    void keystrokesLeaveTheDialogAsDrawnWhole();
    void everyDesignationListsItsOwnBearingFirst();
    void findsABearingByItsMeasuredSize();
};

void DesignationFinderDialogTest::opensWithTheEditFocusedAndNamed() {
    Finder f;
    QCOMPARE(f.dialog->windowTitle(), QString::fromUtf8("Поиск подшипника по обозначению"));
    QVERIFY(f.dialog->isModal());
    QCOMPARE(QApplication::focusWidget(), f.dialog->DesignationEdit);
    QCOMPARE(f.dialog->DesignationEdit->accessibleName(), QString::fromUtf8("Обозначение"));
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(f.dialog->DesignationEdit);
    QVERIFY(edit);
    QCOMPARE(edit->text(QAccessible::Name), QString::fromUtf8("Обозначение"));
    QVERIFY(!f.dialog->MatchList->accessibleName().isEmpty());
    QCOMPARE(f.Rows()->rowCount(), 0);
    QCOMPARE(f.dialog->HighlightedRow(), -1);
}

void DesignationFinderDialogTest::listFollowsEveryKeystroke() {
    Finder f;
    f.Type("7");
    const int afterSeven = f.Rows()->rowCount();
    QVERIFY(afterSeven > 50);
    f.Type("2");
    QVERIFY(f.Rows()->rowCount() < afterSeven);
    QVERIFY(f.Rows()->rowCount() > 1);
    f.Type("08");  // the GOST tapered roller bearing; the ISO 7208 C and AC only begin with it
    QCOMPARE(f.Designations(), (QStringList{"7208", DesignationMatchModel::HeadingText(), "36208", "46208"}));
    QCOMPARE(f.Highlighted(), QStringLiteral("7208"));
    f.Key(Qt::Key_Backspace);  // "720": no reading, the rows that begin with it under the heading
    QCOMPARE(f.Designations().mid(0, 2), (QStringList{DesignationMatchModel::HeadingText(), "7204"}));
    QCOMPARE(f.Highlighted(), QStringLiteral("7204"));
    f.Clear();
    QCOMPARE(f.Rows()->rowCount(), 0);
    f.Type("20979 / 95");  // blanks typed or not, the same bearing, which begins with it
    QCOMPARE(f.Designations(), (QStringList{DesignationMatchModel::HeadingText(), "20979 / 950"}));
    f.Clear();
    f.Type("20979/950");
    QCOMPARE(f.Designations(), QStringList{"20979 / 950"});
    f.Clear();
    f.Type("9999");
    QCOMPARE(f.Rows()->rowCount(), 0);
    QCOMPARE(f.dialog->HighlightedRow(), -1);
}

void DesignationFinderDialogTest::editTakesTheMarkingAsStamped() {
    Finder f;
    // letters of both alphabets, digits, "-", ".", "/", "+", and for sizes ",", "×", "*": no ";", "_"
    f.Type("7a2-0.8,мм;+_Ё×*");
    QCOMPARE(f.dialog->DesignationEdit->text(), QString::fromUtf8("7a2-0.8,мм+Ё×*"));
    f.Clear();
    f.Type(QString(40, QLatin1Char('1')));
    QCOMPARE(f.dialog->DesignationEdit->text(), QString(32, QLatin1Char('1')));
    f.Clear();
    f.Type(" 1 / 2 ");
    QCOMPARE(f.dialog->DesignationEdit->text(), QStringLiteral(" 1 / 2 "));
}

void DesignationFinderDialogTest::rowShowsDesignationTypeSeriesAndBore() {
    Finder f;
    f.Type("7208");
    QCOMPARE(f.Cell(0, 0), QStringLiteral("7208"));
    QCOMPARE(f.Cell(0, kBearing),
             QString::fromUtf8("Радиально-упорные конические однорядные\nЛегкая серия диаметров 2"));
    QCOMPARE(f.Cell(0, kBore), QString::fromUtf8("d = 40 мм"));
    f.Clear();
    f.Type("1027308");  // node 60: a type that is its own series
    QCOMPARE(f.Cell(0, kBearing),
             QString::fromUtf8("Радиально-упорные конические однорядные с большим углом конусности"));
    QCOMPARE(f.Cell(0, kBore), QString::fromUtf8("d = 40 мм"));
    // Its one line gets the height of two all the same: the list takes the first row's height
    // for every row, and the rows of other series have two lines.
    QTreeView* list = f.dialog->MatchList;
    QVERIFY(list->visualRect(f.Rows()->index(0, kBearing)).height() >= 2 * list->fontMetrics().height());
    f.Clear();
    f.Type("31821/500");
    QCOMPARE(f.Cell(0, 0), QStringLiteral("31821 / 500"));
    QCOMPARE(f.Cell(0, kBore), QString::fromUtf8("d = 500 мм — нет данных для расчета"));
    QVERIFY(!(f.Rows()->flags(f.Rows()->index(0, 0)) & Qt::ItemIsEnabled));  // drawn greyed
}

void DesignationFinderDialogTest::upAndDownMoveTheHighlightOverChoosableRows() {
    Finder f;
    f.Type("802");
    QCOMPARE(f.Designations(), (QStringList{DesignationMatchModel::HeadingText(), "80204", "80205", "80206",
                                            "80208", "80209", "80211", "80212", "80213", "80215", "80218"}));
    QCOMPARE(f.Highlighted(), QStringLiteral("80204"));
    f.Key(Qt::Key_Down);
    f.Key(Qt::Key_Down);
    QCOMPARE(f.Highlighted(), QStringLiteral("80206"));
    f.Key(Qt::Key_Up);
    QCOMPARE(f.Highlighted(), QStringLiteral("80205"));
    f.Key(Qt::Key_Up);
    f.Key(Qt::Key_Up);  // stays on the first row
    QCOMPARE(f.Highlighted(), QStringLiteral("80204"));
    for (int i = 0; i < 12; ++i) f.Key(Qt::Key_Down);  // stays on the last row
    QCOMPARE(f.Highlighted(), QStringLiteral("80218"));
    QCOMPARE(QApplication::focusWidget(), f.dialog->DesignationEdit);  // the edit keeps the focus

    // Node 44 lists bores 25 to 95 that its series has no data for: the highlight skips them.
    f.Clear();
    f.Type("31821");
    QCOMPARE(f.Cell(1, 0), QStringLiteral("3182105"));
    QCOMPARE(f.Highlighted(), QStringLiteral("3182120"));  // d = 100, the first in range
    f.Key(Qt::Key_Up);
    QCOMPARE(f.Highlighted(), QStringLiteral("3182120"));
    f.Key(Qt::Key_Down);
    QCOMPARE(f.Highlighted(), QStringLiteral("3182121"));  // d = 105
    // The last rows, 31821 / 460 and / 500, lie beyond the range too.
    for (int i = 0; i < 100; ++i) f.Key(Qt::Key_Down);
    QCOMPARE(f.Highlighted(), QStringLiteral("3182168"));  // d = 340, the range's end
}

// From the edit, as Up and Down: a page of rows, the first and the last choosable row; the
// edit keeps its caret where it was.
void DesignationFinderDialogTest::pageKeysHomeAndEndMoveTheHighlight() {
    Finder f;
    f.Type("7");
    const int rows = f.Rows()->rowCount();
    QVERIFY(rows > 50);
    const auto choosable = [&](int row) { return f.Rows()->index(row, 0).flags() & Qt::ItemIsSelectable; };
    int first = 0, last = rows - 1;
    while (!choosable(first)) ++first;
    while (!choosable(last)) --last;
    const int caret = f.dialog->DesignationEdit->cursorPosition();
    f.Key(Qt::Key_End);
    QCOMPARE(f.dialog->HighlightedRow(), last);
    f.Key(Qt::Key_Home);
    QCOMPARE(f.dialog->HighlightedRow(), first);
    QCOMPARE(f.dialog->DesignationEdit->cursorPosition(), caret);
    f.Key(Qt::Key_PageDown);
    const int page = f.dialog->HighlightedRow();
    QVERIFY2(page > first + 3 && choosable(page), qPrintable(QString::number(page)));
    // The page moved to lies within the list's view, as the rows a user reads there.
    QTreeView* list = f.dialog->MatchList;
    QVERIFY(list->viewport()->rect().contains(list->visualRect(f.Rows()->index(page, 0))));
    f.Key(Qt::Key_PageUp);
    QCOMPARE(f.dialog->HighlightedRow(), first);
    for (int k = 0; k < rows; ++k) f.Key(Qt::Key_PageDown);
    QCOMPARE(f.dialog->HighlightedRow(), last);
    QTest::keyClick(f.dialog->DesignationEdit, Qt::Key_Home, Qt::ShiftModifier);  // selects in the edit
    QCOMPARE(f.dialog->HighlightedRow(), last);
    QCOMPARE(f.dialog->DesignationEdit->selectedText(), QStringLiteral("7"));
}

// The tree view numbers the child of its focus and selection events as if a heading row came
// before the cells (the child of row r, column c is (r + 1) * columns + c): the list's children
// are so numbered, so that each event names the highlighted row's cell, for every row and
// whatever the number of columns. The AT-SPI walk hears the events themselves.
void DesignationFinderDialogTest::eventsNameTheHighlightedRow() {
    Finder f;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(f.dialog->MatchList);
    f.Type("6204");  // 204 read as ISO, then under the heading 60204 and 80204
    const int columns = f.Rows()->columnCount();
    QCOMPARE(f.Rows()->rowCount(), 4);
    QCOMPARE(f.HeadingRow(), 1);
    QCOMPARE(list->childCount(), (4 + 1) * columns);
    for (int column = 0; column < columns; ++column) {
        QAccessibleInterface* heading = list->child(column);
        QVERIFY(heading);
        QCOMPARE(heading->role(), QAccessible::ColumnHeader);
        QCOMPARE(heading->text(QAccessible::Name), f.Rows()->headerData(column, Qt::Horizontal).toString());
        QCOMPARE(list->indexOfChild(heading), column);
        QCOMPARE(heading->parent(), list);
    }
    for (const auto& [key, row] : {std::pair{Qt::Key_Down, 2},  // over the heading
                                   {Qt::Key_Down, 3},
                                   {Qt::Key_Up, 2},
                                   {Qt::Key_Up, 0},
                                   {Qt::Key_End, 3},
                                   {Qt::Key_Home, 0}}) {
        f.Key(key);
        QCOMPARE(f.dialog->HighlightedRow(), row);
        const QModelIndex current = f.dialog->MatchList->currentIndex();
        QAccessibleEvent focus(f.dialog->MatchList, QAccessible::Focus);
        focus.setChild((current.row() + 1) * columns + current.column());
        QAccessibleInterface* named = focus.accessibleInterface();
        QVERIFY(named && named->tableCellInterface());
        QCOMPARE(named->tableCellInterface()->rowIndex(), row);
        QVERIFY(named->state().selected);
        QCOMPARE(named->text(QAccessible::Name), f.Cell(row, current.column()));
    }
    QCOMPARE(list->child(list->childCount()), nullptr);
}

void DesignationFinderDialogTest::columnsShareTheRoomTheWidestGivingWay_data() {
    QTest::addColumn<QList<int>>("natural");
    QTest::addColumn<int>("room");
    QTest::addColumn<QList<int>>("fitted");
    QTest::newRow("room enough") << QList<int>{50, 100, 200} << 400 << QList<int>{50, 100, 200};
    QTest::newRow("exactly") << QList<int>{50, 100, 200} << 350 << QList<int>{50, 100, 200};
    QTest::newRow("the widest gives way") << QList<int>{50, 100, 200} << 250 << QList<int>{50, 100, 100};
    QTest::newRow("two give way") << QList<int>{50, 200, 100} << 200 << QList<int>{50, 75, 75};
    QTest::newRow("all give way, the pixel left over")
        << QList<int>{50, 100, 200} << 100 << QList<int>{34, 33, 33};
    QTest::newRow("six columns") << QList<int>{60, 40, 300, 120, 90, 200} << 600
                                 << QList<int>{60, 40, 145, 120, 90, 145};
    QTest::newRow("none") << QList<int>{} << 100 << QList<int>{};
}

void DesignationFinderDialogTest::columnsShareTheRoomTheWidestGivingWay() {
    QFETCH(QList<int>, natural);
    QFETCH(int, room);
    QFETCH(QList<int>, fitted);
    const std::vector<int> widths = FitWidths(std::vector<int>(natural.begin(), natural.end()), room);
    QCOMPARE(QList<int>(widths.begin(), widths.end()), fitted);
}

// However narrow the dialog, every column lies within the list and no scroll bar hides one;
// the texts cut short are read whole by screen readers and shown whole in the cell's hint.
void DesignationFinderDialogTest::columnsFitTheListCutTextsReadWhole() {
    Finder f;
    f.Type("31821");
    QTreeView* list = f.dialog->MatchList;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    for (const int width : {f.dialog->minimumWidth(), f.dialog->width() * 2 / 3, kRoomEnough}) {
        f.dialog->resize(width, f.dialog->height());
        QApplication::processEvents();
        int columns = 0;
        for (int column = 0; column < f.Rows()->columnCount(); ++column)
            columns += list->header()->sectionSize(column);
        QVERIFY2(
            columns <= list->viewport()->width(),
            qPrintable(
                QStringLiteral("%1 in %2 at %3").arg(columns).arg(list->viewport()->width()).arg(width)));
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        int cut = 0;
        const int row = f.HeadingRow() == 0 ? 1 : 0;  // a bearing's row, not the heading
        for (int column = 0; column < f.Rows()->columnCount(); ++column) {
            const QModelIndex index = f.Rows()->index(row, column);
            const QString whole = index.data().toString();
            if (!DesignationMatchDelegate::IsCut(list, index)) continue;
            ++cut;
            QVERIFY2(table->tableInterface()
                         ->cellAt(row, column)
                         ->text(QAccessible::Description)
                         .startsWith(QString(whole).replace(u'\n', u' ')),
                     qPrintable(whole));
            const QPoint at = list->visualRect(index).center();
            QHelpEvent rest(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
            QApplication::sendEvent(list->viewport(), &rest);
            QVERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), whole);
            QToolTip::hideText();
        }
        // A screen narrower than the room asked for keeps the dialog on it, and the columns cut.
        if (f.dialog->width() == kRoomEnough) QCOMPARE(cut, 0);
        if (width < f.dialog->width() * 3 / 4) QVERIFY(cut > 0);
    }
}

void DesignationFinderDialogTest::enterChoosesTheHighlightedRow() {
    Finder f;
    f.Type("602");
    f.Key(Qt::Key_Down);
    f.Key(Qt::Key_Return);
    QCOMPARE(f.dialog->result(), int(QDialog::Accepted));
    QVERIFY(!f.dialog->isVisible());
    QVERIFY(f.dialog->Chosen());
    QCOMPARE(f.dialog->Chosen()->designation, std::string("60205"));
    QCOMPARE(f.dialog->Chosen()->node, 3);
    QCOMPARE(f.dialog->Chosen()->d, 25);

    Finder nothing;  // Enter with no row highlighted keeps the dialog open
    nothing.Type("9999");
    nothing.Key(Qt::Key_Enter);
    QVERIFY(nothing.dialog->isVisible());
    QVERIFY(!nothing.dialog->Chosen());
}

void DesignationFinderDialogTest::doubleClickChoosesTheRow() {
    Finder f;
    f.Type("20979/");
    f.DoubleClick(0);  // the heading
    QVERIFY(f.dialog->isVisible());
    QVERIFY(!f.dialog->Chosen());
    f.DoubleClick(3);
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(f.dialog->Chosen()->designation, std::string("20979 / 560"));
    QCOMPARE(f.dialog->Chosen()->node, 62);
    QCOMPARE(f.dialog->Chosen()->d, 560);
}

void DesignationFinderDialogTest::greyedRowCannotBeChosen() {
    Finder f;
    f.Type("31821/5");  // under the heading, one row, out of range
    QCOMPARE(f.Rows()->rowCount(), 2);
    QCOMPARE(f.dialog->HighlightedRow(), -1);
    f.Key(Qt::Key_Down);
    QCOMPARE(f.dialog->HighlightedRow(), -1);
    f.Key(Qt::Key_Return);
    f.DoubleClick(1);
    QTest::mouseClick(f.dialog->MatchList->viewport(), Qt::LeftButton, {},
                      f.dialog->MatchList->visualRect(f.Rows()->index(1, 0)).center());
    QCOMPARE(f.dialog->HighlightedRow(), -1);
    QVERIFY(f.dialog->isVisible());
    QVERIFY(!f.dialog->Chosen());
}

void DesignationFinderDialogTest::escapeAndTheCloseBoxChooseNothing() {
    Finder f;
    f.Type("7208");
    f.Key(Qt::Key_Escape);
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
    QVERIFY(!f.dialog->Chosen());

    Finder closed;
    closed.Type("7208");
    closed.dialog->close();  // what the title bar's close box asks for
    QVERIFY(!closed.dialog->isVisible());
    QCOMPARE(closed.dialog->result(), int(QDialog::Rejected));
    QVERIFY(!closed.dialog->Chosen());
    QVERIFY(closed.dialog->windowFlags() & Qt::WindowCloseButtonHint);
}

void DesignationFinderDialogTest::hintsFollowTheHintSwitch() {
    Finder on(true);
    QCOMPARE(RestMouseOn(on.dialog->DesignationEdit),
             QString::fromUtf8("Область ввода обозначения подшипника"));
    QCOMPARE(RestMouseOn(on.dialog->MatchList->viewport()),
             QString::fromUtf8("Область выбора найденного подшипника"));
    on.dialog->close();
    Finder off(false);
    QCOMPARE(RestMouseOn(off.dialog->DesignationEdit), QString());
    QCOMPARE(RestMouseOn(off.dialog->MatchList->viewport()), QString());
}

// Each column is wide enough for the widest text it can hold where the dialog has the room
// its list wants, the window for its labels.
void DesignationFinderDialogTest::everyTextFits() {
    Finder f;
    f.dialog->resize(kRoomEnough, f.dialog->height());
    QHeaderView* header = f.dialog->MatchList->header();
    const QFontMetrics metrics = f.dialog->MatchList->fontMetrics();
    for (const char* query : {"1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
        f.Clear();
        f.Type(query);
        for (int row = 0; row < f.Rows()->rowCount(); ++row) {
            if (f.Cell(row, 0) == DesignationMatchModel::HeadingText()) {  // the heading spans the row
                QVERIFY(f.dialog->MatchList->isFirstColumnSpanned(row, {}));
                QVERIFY(metrics.horizontalAdvance(f.Cell(row, 0)) + 8 <= header->length());
                continue;
            }
            for (int column = 0; column < f.Rows()->columnCount(); ++column) {
                for (const QString& line : f.Cell(row, column).split(u'\n'))
                    QVERIFY2(metrics.horizontalAdvance(line) + 8 <= header->sectionSize(column),
                             qPrintable(line));
            }
        }
    }
    // No column is cut off at the right.
    int columns = 0;
    for (int column = 0; column < f.Rows()->columnCount(); ++column) columns += header->sectionSize(column);
    QVERIFY(columns <= f.dialog->MatchList->viewport()->width());
    for (QLabel* label : {f.dialog->DesignationLabel, f.dialog->MatchesLabel, f.dialog->KeysLabel}) {
        QVERIFY2(label->sizeHint().width() <= label->width() || label->wordWrap(), qPrintable(label->text()));
        QVERIFY2(label->heightForWidth(label->width()) <= label->height() || !label->wordWrap(),
                 qPrintable(label->text()));
    }
}

namespace {

// The darkest and the lightest grey level in an area of the list as drawn, and how many
// pixels of it differ from the area's first pixel, its background, by more than a third.
struct Ink {
    int darkest = 255, lightest = 0, marked = 0;
};

Ink InkIn(const QImage& picture, QRect area) {
    Ink ink;
    const int background = qGray(picture.pixel(area.topLeft()));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int grey = qGray(picture.pixel(x, y));
            ink.darkest = std::min(ink.darkest, grey);
            ink.lightest = std::max(ink.lightest, grey);
            if (std::abs(grey - background) > 85) ++ink.marked;
        }
    }
    return ink;
}

}  // namespace

// Both lines of the bearing are drawn, a greyed row in a paler ink than a row that can be
// chosen, and the highlighted row in light ink on the dark selection.
void DesignationFinderDialogTest::rowsAreDrawnAsTheyRead() {
    Finder f;
    QTreeView* list = f.dialog->MatchList;
    const auto cell = [&](int row, int column) { return list->visualRect(f.Rows()->index(row, column)); };
    f.Type("602");  // the heading, then 60204 highlighted, then 60205 …
    QImage picture = list->viewport()->grab().toImage();
    const QRect bearing = cell(2, kBearing) & picture.rect();
    const int half = bearing.height() / 2;
    QVERIFY(InkIn(picture, bearing.adjusted(0, 0, 0, -half)).marked > 20);  // type
    QVERIFY(InkIn(picture, bearing.adjusted(0, half, 0, 0)).marked > 20);   // series
    const Ink chooseable = InkIn(picture, cell(2, 0));
    QVERIFY(chooseable.darkest < 80);
    const Ink highlighted = InkIn(picture, cell(1, 0));
    QVERIFY(highlighted.lightest > 200 && qGray(picture.pixel(cell(1, 0).topLeft())) < 100);
    // The heading in grey, across the row: its text runs on over the ISO column.
    const QRect headingRow = list->visualRect(f.Rows()->index(0, 0)) & picture.rect();
    QVERIFY(headingRow.width() > cell(2, 0).width());
    const Ink heading = InkIn(picture, headingRow);
    QVERIFY(heading.marked > 0);
    QVERIFY2(heading.darkest > chooseable.darkest + 40, qPrintable(QString::number(heading.darkest)));
    QVERIFY(InkIn(picture, headingRow.adjusted(cell(2, 0).width(), 0, 0, 0)).marked > 0);

    f.Clear();
    f.Type("31821/");
    picture = list->viewport()->grab().toImage();
    const Ink greyed = InkIn(picture, cell(1, 0));
    QVERIFY(greyed.marked > 0);
    QVERIFY2(greyed.darkest > chooseable.darkest + 40, qPrintable(QString::number(greyed.darkest)));
}

// After keys typed and erased one by one, each repainted at once as the list repaints only what
// changed (the line edit's panel and the scroll bar's groove copied), the window holds the
// pixels of the dialog drawn whole.
void DesignationFinderDialogTest::keystrokesLeaveTheDialogAsDrawnWhole() {
    Finder f;
    if (f.dialog->devicePixelRatio() != 1)  // the offscreen screen grabs a quarter of the window there
        QSKIP("the offscreen screen grabs a window only at one device pixel to the pixel");
    const auto press = [&](const QString& key) {
        if (key.isEmpty())
            f.Key(Qt::Key_Backspace);
        else
            f.Type(key);
        f.dialog->MatchList->viewport()->repaint();  // flushes whatever the key left to paint
    };
    for (const QString& marking :
         {QStringLiteral("6204"), QStringLiteral("40,1х79,9"), QStringLiteral("3182")}) {
        for (const QChar c : marking) press(c);
        for (int left = static_cast<int>(marking.size()); left > 1; --left) press({});
        const QImage shown = f.dialog->screen()->grabWindow(f.dialog->winId()).toImage();
        const QImage whole = f.dialog->grab().toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), whole.convertToFormat(QImage::Format_RGB32));
        press({});
    }
}

// Every designation of the table, typed as written and with its blanks removed, lists its
// own series and bore on the first row.
void DesignationFinderDialogTest::everyDesignationListsItsOwnBearingFirst() {
    Finder f;
    for (const test_support::LineDesignation& entry : test_support::EveryLineDesignation()) {
        for (const std::string& typed : {entry.designation, test_support::WithoutBlanks(entry.designation)}) {
            f.dialog->DesignationEdit->clear();
            f.Type(QString::fromStdString(typed));
            QVERIFY2(f.Rows()->rowCount() > 0, typed.c_str());
            QCOMPARE(f.Cell(0, 0), QString::fromStdString(entry.designation));
            const QString bore = QStringLiteral("d = %1 мм").arg(entry.d);
            QVERIFY2(f.Cell(0, kBore).startsWith(bore), typed.c_str());
            QCOMPARE(f.Highlighted() == f.Cell(0, 0), entry.inRange);
        }
    }
}

// The reading of each row: the system, what it set aside, the analogue of the other system.
// A worn ring measured with a caliper: its sizes lead to the catalogue bearing in a few keys.
void DesignationFinderDialogTest::findsABearingByItsMeasuredSize() {
    Finder f;
    QCOMPARE(f.Rows()->headerData(kSize, Qt::Horizontal).toString(), QString::fromUtf8("Размеры, мм"));
    f.Type(QString::fromUtf8("40×80×18"));
    QCOMPARE(f.Highlighted(), QStringLiteral("208"));
    QCOMPARE(f.Cell(0, kSize), QString::fromUtf8("40×80×18"));
    QCOMPARE(f.Cell(0, kRead), QString::fromUtf8("по размерам"));
    f.Clear();
    f.Type(QString::fromUtf8("40,1х79,9х18"));  // Cyrillic х, decimal commas, a little off
    QCOMPARE(f.Highlighted(), QStringLiteral("208"));
    QCOMPARE(f.Cell(0, kRead), QString::fromUtf8("по размерам, d +0,1, D −0,1"));
    f.Clear();
    f.Type(QString::fromUtf8("40x80x19,75"));  // a tapered roller bearing is measured by T
    QCOMPARE(f.Highlighted(), QStringLiteral("7208"));
    QCOMPARE(f.Cell(0, kSize), QString::fromUtf8("40×80×19,75"));
    f.Key(Qt::Key_Return);  // chosen as a row found by its marking: series and d
    QVERIFY(f.dialog->Chosen());
    QCOMPARE(f.dialog->Chosen()->node, 56);
    QCOMPARE(f.dialog->Chosen()->d, 40);

    Finder none;
    none.Type(QString::fromUtf8("25×80×25"));
    QCOMPARE(none.Rows()->rowCount(), 0);
    QCOMPARE(none.dialog->NotFoundLabel->text(),
             QString::fromUtf8("Подшипник не найден: нет подшипника каталога с такими размерами; "
                               "ближайший: 405 (25×80×21)"));
    none.Clear();
    none.Type(QStringLiteral("206"));  // a row found by its marking shows its sizes too
    QCOMPARE(none.Cell(0, kSize), QString::fromUtf8("30×62×16"));
}

void DesignationFinderDialogTest::rowsSayHowTheMarkingWasRead() {
    Finder f;
    f.Type("6-180206");
    QCOMPARE(f.Designations(), QStringList{"206"});
    QCOMPARE(f.Cell(0, kIso), QStringLiteral("6206"));
    QCOMPARE(f.Cell(0, kRead), QString::fromUtf8("ГОСТ, класс 6-, исполнение 18…: уплотнения не учтены\n"
                                                 "в каталоге нет, показан подшипник тех же размеров"));
    QCOMPARE(f.Highlighted(), QStringLiteral("206"));
    f.Clear();
    f.Type("6305-2RS1");
    QCOMPARE(f.Designations(), QStringList{"305"});
    QCOMPARE(f.Cell(0, kRead), QString::fromUtf8("ISO, суффикс 2RS1: уплотнения не учтены\n"
                                                 "в каталоге нет, показан подшипник тех же размеров"));
    f.Clear();
    f.Type("nu 208 ecp");
    QCOMPARE(f.Designations(), QStringList{"32208"});
    QCOMPARE(f.Cell(0, kIso), QStringLiteral("NU208"));
    QCOMPARE(f.Cell(0, kRead), QString::fromUtf8("ISO, суффикс ECP"));
    f.Clear();
    f.Type("2206");  // a GOST designation whose ISO reading names another bearing
    QCOMPARE(f.Cell(0, 0), QStringLiteral("2206"));
    QCOMPARE(f.Cell(0, kIso), QStringLiteral("N206"));
    QCOMPARE(f.Cell(0, kRead), QString::fromUtf8("ГОСТ"));
}

void DesignationFinderDialogTest::emptyResultSaysWhy() {
    Finder f;
    QCOMPARE(f.dialog->NotFoundLabel->text(), QString());
    const std::pair<const char*, const char*> cases[] = {
        {"62O4", "Подшипник не найден: не прочитано с \"O\" в \"62O4\""},
        {"9999", "Подшипник не найден: серия не известна каталогу"},
        {"6250", "Подшипник не найден: в серии нет подшипника этого диаметра"},
        {"208", ""},
    };
    for (const auto& [marking, text] : cases) {
        f.Clear();
        f.Type(QString::fromUtf8(marking));
        QCOMPARE(f.dialog->NotFoundLabel->text(), QString::fromUtf8(text));
    }
    f.Clear();
    QCOMPARE(f.dialog->NotFoundLabel->text(), QString());  // nothing typed, nothing to explain
}

// Screen readers see a row that cannot be chosen as disabled, with the reason as its
// description; a row that can be chosen is enabled and has none.
void DesignationFinderDialogTest::greyRowsTellScreenReadersWhy() {
    Finder f;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(f.dialog->MatchList);
    QVERIFY(list && list->tableInterface());
    QCOMPARE(list->text(QAccessible::Name), f.dialog->MatchList->accessibleName());
    f.Type("31821/");  // 31821 / 500 lies beyond the series' range, under the heading
    QCOMPARE(list->tableInterface()->rowCount(), 2);
    QCOMPARE(list->tableInterface()->columnCount(), f.Rows()->columnCount());
    QCOMPARE(list->tableInterface()->columnDescription(0), QString::fromUtf8("Обозначение"));
    for (int column = 0; column < f.Rows()->columnCount(); ++column) {
        QAccessibleInterface* cell = list->tableInterface()->cellAt(1, column);
        QVERIFY(cell);
        QVERIFY(cell->state().disabled);
        // After the whole text of a cell the dialog's width cuts short.
        QVERIFY(cell->text(QAccessible::Description)
                    .endsWith(QString::fromUtf8("нельзя выбрать: нет данных для расчета")));
        // The headings come first, as in the tree view's own numbering of its events' children,
        // then the heading row, then this row.
        QCOMPARE(list->indexOfChild(cell), 2 * f.Rows()->columnCount() + column);
        QCOMPARE(list->child(list->indexOfChild(cell)), cell);
    }
    QCOMPARE(list->tableInterface()->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("31821 / 500"));
    QVERIFY(!list->tableInterface()->selectRow(1));  // not even through the reader
    // The heading is read as one, a heading that cannot be chosen.
    QAccessibleInterface* heading = list->tableInterface()->cellAt(0, 0);
    QVERIFY(heading);
    QCOMPARE(heading->text(QAccessible::Name), DesignationMatchModel::HeadingText());
    QCOMPARE(heading->text(QAccessible::Description), QString::fromUtf8("заголовок"));
    QVERIFY(heading->state().disabled);
    QCOMPARE(list->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), QString());
    QVERIFY(!list->tableInterface()->selectRow(0));
    f.Clear();
    f.Type("208");
    QAccessibleInterface* choosable = list->tableInterface()->cellAt(0, 0);
    QVERIFY(choosable);
    QCOMPARE(choosable->text(QAccessible::Name), QStringLiteral("208"));
    QVERIFY(!choosable->state().disabled);
    QVERIFY(choosable->state().selected);  // the highlight
    QCOMPARE(choosable->text(QAccessible::Description), QString());
    QCOMPARE(list->tableInterface()->cellAt(0, 4)->text(QAccessible::Name), QString::fromUtf8("d = 40 мм"));
}

// The whole dialog lies on the screen it opens on, and the list's scroll bar within it; run
// also at QT_SCALE_FACTOR=2, where the offscreen screen is half as wide and high.
void DesignationFinderDialogTest::fitsTheScreen() {
    Finder f;
    const QRect screen = f.dialog->screen()->availableGeometry();
    QVERIFY2(screen.contains(f.dialog->geometry()), qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                                                   .arg(f.dialog->width())
                                                                   .arg(f.dialog->height())
                                                                   .arg(screen.width())
                                                                   .arg(screen.height())));
    QTRY_VERIFY(screen.contains(f.dialog->frameGeometry().topLeft()));  // the title bar too
    QScrollBar* scroll = f.dialog->MatchList->verticalScrollBar();
    const QRect bar(scroll->mapTo(f.dialog.get(), QPoint(0, 0)), scroll->size());
    QVERIFY(f.dialog->rect().contains(bar));
    QVERIFY(f.dialog->minimumSize() != f.dialog->maximumSize());  // the user may resize it
}

MORX_WINDOW_TEST_MAIN(Application, DesignationFinderDialogTest)

#include "designation_finder_dialog_test.moc"

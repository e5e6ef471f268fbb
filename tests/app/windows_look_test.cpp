// Every window of the program as a screen reader and a dark desktop meet it: each control
// named, the group frames holding their controls at the layout's places, the designed palette
// kept whatever palette the desktop gives, and the windows' title-bar buttons and placement.

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/application.h"
#include "app/program_style.h"
#include "app/tform1_d.h"
#include "resources/window_look.h"
#include "tests/support/accessible_walk.h"
#include "tests/support/window_test_main.h"
#include "window_driver.h"
#include "window_set.h"

using namespace morx;
using namespace morx::test_support;

namespace {

// A palette such as a dark desktop theme hands every program.
QPalette DarkDesktopPalette() {
    const QColor window(49, 54, 59), base(35, 38, 41), text(239, 240, 241);
    QPalette dark(text, window, QColor(64, 70, 76), QColor(26, 28, 30), QColor(43, 47, 51), text, Qt::white,
                  base, window);
    dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
    dark.setColor(QPalette::ToolTipBase, window);
    dark.setColor(QPalette::ToolTipText, text);
    return dark;
}

// Makes the desktop's palette the application's while the windows are created.
struct DesktopPalette {
    explicit DesktopPalette(const QPalette& palette) { QApplication::setPalette(palette); }
    ~DesktopPalette() { InstallDesignedPalette(); }
};

// Relative luminance and contrast ratio as accessibility guidelines define them.
double Luminance(QColor c) {
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text drawn in an area of a grabbed picture to the area's background:
// the background is the area's most frequent colour, the text the pixel farthest from it (a
// glyph's stem is drawn at full coverage; anti-aliased edges only lie between the two).
double TextContrast(const QImage& picture, QRect logicalArea) {
    // A grabbed picture has the screen's pixels; the area is in the widget's.
    const qreal ratio = picture.devicePixelRatio();
    const QRect area = QRectF(QPointF(logicalArea.topLeft()) * ratio, QSizeF(logicalArea.size()) * ratio)
                           .toAlignedRect()
                           .intersected(picture.rect());
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[picture.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) std::tie(background, most) = std::pair(it.key(), it.value());
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, Contrast(QColor(it.key()), QColor(background)));
    return best;
}

// The program run on another of the toolkit's styles, as the application object sets its own:
// the program's style over it, then the designed palette. The platform's comes back after.
struct StyleInForce {
    explicit StyleInForce(const QString& key) : platform(QApplication::style()->name()) { Use(key); }
    ~StyleInForce() { Use(platform); }
    static void Use(const QString& key) {
        QApplication::setStyle(new ProgramStyle(key));
        InstallDesignedPalette();
    }
    QString platform;
};

// The chosen row of a list or tree, inside the focus frame a style may draw round it.
QRect ChosenRow(const QAbstractItemView& view) {
    const QModelIndex current = view.currentIndex();
    QRect row;
    for (int column = 0; column < view.model()->columnCount(); ++column)
        row |= view.visualRect(current.siblingAtColumn(column));
    return row.adjusted(3, 2, -3, -2);
}

}  // namespace

class WindowsLookTest : public QObject {
    Q_OBJECT

private slots:
    void theProgramInstallsTheDesignedPalette();
    void darkDesktopKeepsTheDesignedColours();
    void darkDesktopKeepsTheTextsReadable();
    void everyControlHasAName();
    void controlsHaveTheirNames_data();
    void controlsHaveTheirNames();
    void framesHoldTheirControlsAtTheLayoutsPlaces_data();
    void framesHoldTheirControlsAtTheLayoutsPlaces();
    void titleBarsAskForTheWantedButtonsOnly_data();
    void titleBarsAskForTheWantedButtonsOnly();
    void dialogsAreCentredBeforeTheyShow();
    void chosenRowsReadUnderEveryStyle_data();
    void chosenRowsReadUnderEveryStyle();
    void hintsAreBlackOnPaleYellowUnderEveryStyle_data();
    void hintsAreBlackOnPaleYellowUnderEveryStyle();
};

// The application object made the designed palette the program's before any window exists.
void WindowsLookTest::theProgramInstallsTheDesignedPalette() {
    const QPalette designed = DesignedPalette();
    for (const QPalette& installed : {QApplication::palette(), QToolTip::palette()})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                const auto colourRole = static_cast<QPalette::ColorRole>(role);
                if (colourRole == QPalette::NoRole) continue;
                QCOMPARE(installed.color(group, colourRole), designed.color(group, colourRole));
            }
}

void WindowsLookTest::darkDesktopKeepsTheDesignedColours() {
    const DesktopPalette desktop(DarkDesktopPalette());
    WindowSet windows;
    const QPalette designed = DesignedPalette();
    for (QWidget* window : windows.All()) {
        if (window == windows.splash.get()) continue;  // black by its layout, below
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets << window;
        for (QWidget* widget : widgets)
            for (QPalette::ColorRole role :
                 {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::Highlight})
                QVERIFY2(widget->palette().color(role) ==
                             designed.color(widget->palette().currentColorGroup(), role),
                         qPrintable(window->objectName() + u'/' + widget->objectName()));
    }
    // The menus, windows of their own, follow their window.
    for (QMenu* menu :
         {windows.main->N3, windows.main->N14, windows.main->PopupMenu1, windows.viewer->PopupMenu1})
        QCOMPARE(menu->palette().color(QPalette::Window), designed.color(QPalette::Window));
    QCOMPARE(windows.splash->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(windows.splash->Label3->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(windows.about->Label1->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

// The figures are printed for the record.
void WindowsLookTest::darkDesktopKeepsTheTextsReadable() {
    const DesktopPalette desktop(DarkDesktopPalette());
    WindowSet windows;
    TForm1_d& w = *windows.main;
    ShowActive(w);
    ClickNode(w, 10);
    TypeDiameter(w, QStringLiteral("40"));
    QTest::keyClick(w.SpinEdit1, Qt::Key_Return);
    QCOMPARE(w.Label1->text(), QString::fromUtf8("Необходим съемник 3 т."));
    QLineEdit* field = w.SpinEdit1->findChild<QLineEdit*>();
    field->deselect();  // Enter selects the text; the figure is for the text as it stands
    const QImage picture = w.centralWidget()->grab().toImage();
    const auto area = [&w](QWidget* control) {
        return QRect(control->mapTo(w.centralWidget(), QPoint(0, 0)), control->size());
    };
    const double fieldText = TextContrast(picture, area(field));
    const double result = TextContrast(picture, area(w.Label1));
    const double fit = TextContrast(picture, area(w.RadioButton2).adjusted(16, 0, 0, 0));  // past the circle
    qInfo("contrast on a dark desktop: diameter field %.2f:1, result line %.2f:1, fit caption %.2f:1",
          fieldText, result, fit);
    QVERIFY2(fieldText >= 4.5, qPrintable(QString::number(fieldText)));
    QVERIFY2(result >= 3.0, qPrintable(QString::number(result)));
    QVERIFY2(fit >= 4.5, qPrintable(QString::number(fit)));
}

// Every node a screen reader meets has a name, except the plain containers, separators and
// labels that show nothing at the moment (a message line before its message).
void WindowsLookTest::everyControlHasAName() {
    WindowSet windows;
    for (QWidget* window : windows.All()) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        Walk(Accessible(window), [window](QAccessibleInterface* node) {
            const QAccessible::Role role = node->role();
            if (role == QAccessible::Client || role == QAccessible::Separator) return;
            const QObject* object = node->object();
            if (const auto* label = qobject_cast<const QLabel*>(object); label && label->text().isEmpty() &&
                                                                         label->pixmap().isNull() &&
                                                                         label->accessibleName().isEmpty())
                return;
            QVERIFY2(!node->text(QAccessible::Name).isEmpty(),
                     qPrintable(QStringLiteral("%1: role %2, %3")
                                    .arg(window->objectName())
                                    .arg(role)
                                    .arg(object ? object->objectName() : QString())));
        });
        window->hide();
    }
}

void WindowsLookTest::controlsHaveTheirNames_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const auto row = [](const char* window, const char* control, const char* name) {
        QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(window, control)))
            << window << control << QString::fromUtf8(name);
    };
    row("main", "TreeView1", "Каталог подшипников");
    row("main", "SpinEdit1", "Диаметр");
    row("main", "RadioGroup1", "Посадка");
    row("main", "GroupBox1", "Диаметр");
    row("main", "GroupBox2", "Результат");
    row("main", "MainMenu1", "Главное меню");
    row("main", "PopupMenu1", "Меню каталога");
    row("main", "N3", "Управление");
    row("viewer", "RichEdit1", "Текст документа");
    row("splash", "Label5", "Пуск");
    row("splash", "Label6", "Выход");
    row("about", "Image1", "Значок программы");
    for (int k = 1; k <= 10; ++k)
        QTest::newRow(qPrintable(QStringLiteral("editor/Edit%1").arg(k)))
            << "editor" << QStringLiteral("Edit%1").arg(k) << QString::fromUtf8("Съемник %1").arg(k);
    row("finder", "DesignationEdit", "Обозначение");
    row("finder", "MatchList", "Найденные подшипники");
}

void WindowsLookTest::controlsHaveTheirNames() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    WindowSet windows;
    const QHash<QString, QWidget*> byName = windows.ByName();
    QWidget* widget = byName.value(window)->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(Accessible(widget)->text(QAccessible::Name), name);
}

void WindowsLookTest::framesHoldTheirControlsAtTheLayoutsPlaces_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QRect>("geometry");  // in the client area
    // clang-format off
    QTest::newRow("RadioButton1") << "RadioButton1" << "RadioGroup1" << QRect(8,   312, 57, 17);
    QTest::newRow("RadioButton2") << "RadioButton2" << "RadioGroup1" << QRect(64,  312, 57, 17);
    QTest::newRow("RadioButton3") << "RadioButton3" << "RadioGroup1" << QRect(120, 312, 57, 17);
    QTest::newRow("SpinEdit1")    << "SpinEdit1"    << "GroupBox1"   << QRect(192, 315, 65, 22);
    QTest::newRow("Label1")       << "Label1"       << "GroupBox2"   << QRect(269, 314, 0,  13);
    // clang-format on
}

// The accessibility tree puts each control under its frame, and reports it where the layout
// places it on the screen.
void WindowsLookTest::framesHoldTheirControlsAtTheLayoutsPlaces() {
    QFETCH(QString, control);
    QFETCH(QString, frame);
    QFETCH(QRect, geometry);
    QTemporaryDir dir;
    TForm1_d w(dir.filePath(QStringLiteral("MORX.CFG")));
    ShowActive(w);
    QAccessibleInterface* node = Accessible(w.findChild<QWidget*>(control));
    QVERIFY(node && node->parent());
    QCOMPARE(node->parent()->object()->objectName(), frame);
    const QAccessibleInterface* frameNode = node->parent();
    QVERIFY(frameNode->indexOfChild(node) >= 0);
    const QPoint client = w.centralWidget()->mapToGlobal(QPoint(0, 0));
    const QRect onScreen = node->rect();
    QCOMPARE(onScreen.topLeft(), geometry.topLeft() + client);
    // The result line sizes to its text: empty at start, it takes no width at the layout's height.
    QCOMPARE(onScreen.size(), geometry.size());
}

void WindowsLookTest::titleBarsAskForTheWantedButtonsOnly_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<Qt::WindowFlags>("flags");
    const Qt::WindowFlags bare = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const Qt::WindowFlags menu = bare | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    QTest::newRow("main window: system menu, minimise, close")
        << "main" << (Qt::Window | menu | Qt::WindowMinimizeButtonHint);
    QTest::newRow("splash: no buttons") << "splash" << (Qt::Dialog | bare);
    QTest::newRow("About box: no buttons") << "about" << (Qt::Dialog | bare);
    QTest::newRow("viewer: close only, on top") << "viewer" << (Qt::Window | menu | Qt::WindowStaysOnTopHint);
    QTest::newRow("series editor: system menu, minimise, close")
        << "editor" << (Qt::Dialog | menu | Qt::WindowMinimizeButtonHint);
    QTest::newRow("finder: system menu, close") << "finder" << (Qt::Dialog | menu);
}

void WindowsLookTest::titleBarsAskForTheWantedButtonsOnly() {
    QFETCH(QString, window);
    QFETCH(Qt::WindowFlags, flags);
    WindowSet windows;
    const QHash<QString, QWidget*> byName = windows.ByName();
    QWidget* widget = byName.value(window);
    QCOMPARE(widget->windowFlags(), flags);
    widget->show();  // showing keeps them
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    QCOMPARE(widget->windowFlags(), flags);
}

// The client area stands exactly in the middle of the screen, decided before the window shows,
// so that no guess of a frame's size at showing moves it.
void WindowsLookTest::dialogsAreCentredBeforeTheyShow() {
    WindowSet windows;
    for (QWidget* dialog :
         {static_cast<QWidget*>(windows.splash.get()), static_cast<QWidget*>(windows.about.get()),
          static_cast<QWidget*>(windows.editor.get()), static_cast<QWidget*>(windows.finder.get())}) {
        const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, dialog->size(),
                                                  dialog->screen()->availableGeometry());
        QCOMPARE(dialog->geometry(), centred);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->geometry(), centred);
    }
}

void WindowsLookTest::chosenRowsReadUnderEveryStyle_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("focused");
    for (const QString& style : QStyleFactory::keys())
        for (const char* window : {"finder", "main"})
            for (const bool focused : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                             .arg(style, QLatin1String(window),
                                                  QLatin1String(focused ? "focused" : "not focused"))))
                    << style << window << focused;
}

// The finder's chosen bearing and the main tree's chosen series read as clearly with the
// focus in the list as with the focus in the field beside it, whichever style draws them. The
// figures are printed for the record.
void WindowsLookTest::chosenRowsReadUnderEveryStyle() {
    QFETCH(QString, style);
    QFETCH(QString, window);
    QFETCH(bool, focused);
    const StyleInForce inForce(style);
    WindowSet windows;
    QAbstractItemView* view = nullptr;
    QWidget* field = nullptr;
    if (window == QLatin1String("finder")) {
        DesignationFinderDialog& finder = *windows.finder;
        ShowActive(finder);
        finder.DesignationEdit->setText(QStringLiteral("2"));
        QTest::keyClick(finder.DesignationEdit, Qt::Key_Down);
        std::tie(view, field) = std::pair(finder.MatchList, finder.DesignationEdit);
    } else {
        TForm1_d& main = *windows.main;
        ShowActive(main);
        ClickNode(main, 10);
        std::tie(view, field) = std::pair(main.TreeView1, main.SpinEdit1);
    }
    QVERIFY(view->selectionModel()->isSelected(view->currentIndex()));
    QWidget* focus = focused ? static_cast<QWidget*>(view) : field;
    focus->setFocus();
    QTRY_VERIFY(focus->hasFocus());
    const QImage picture = view->viewport()->grab().toImage();
    const double contrast = TextContrast(picture, ChosenRow(*view));
    qInfo("%s: chosen row %.2f:1", QTest::currentDataTag(), contrast);
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
}

void WindowsLookTest::hintsAreBlackOnPaleYellowUnderEveryStyle_data() {
    QTest::addColumn<QString>("style");
    for (const QString& style : QStyleFactory::keys()) QTest::newRow(qPrintable(style)) << style;
}

// A hint as the user meets it, resting the mouse on the tree: its pale yellow ground and black
// text, measured in the hint's own picture.
void WindowsLookTest::hintsAreBlackOnPaleYellowUnderEveryStyle() {
    QFETCH(QString, style);
    const StyleInForce inForce(style);
    WindowSet windows;
    TForm1_d& main = *windows.main;
    ShowActive(main);
    QVERIFY(!main.TreeView1->toolTip().isEmpty());
    QToolTip::showText(main.TreeView1->mapToGlobal(QPoint(20, 20)), main.TreeView1->toolTip(),
                       main.TreeView1);
    QWidget* hint = nullptr;
    QTRY_VERIFY((hint = [] {
                    for (QWidget* top : QApplication::topLevelWidgets())
                        if (top->inherits("QTipLabel") && top->isVisible()) return top;
                    return static_cast<QWidget*>(nullptr);
                }()) != nullptr);
    const QImage picture = hint->grab().toImage();
    const QRect inside = picture.rect().adjusted(2, 2, -2, -2);  // past the hint's frame
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[picture.pixel(x, y)];
    const auto ground = std::max_element(counts.cbegin(), counts.cend());
    QCOMPARE(QColor(ground.key()), DesignedPalette().color(QPalette::ToolTipBase));
    QRgb darkest = ground.key();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (qGray(it.key()) < qGray(darkest)) darkest = it.key();
    qInfo("%s: hint text %s on %s", qPrintable(style), qPrintable(QColor(darkest).name()),
          qPrintable(QColor(ground.key()).name()));
    QVERIFY2(qGray(darkest) < 40, qPrintable(QColor(darkest).name()));  // black, at full coverage
    QToolTip::hideText();
}

MORX_WINDOW_TEST_MAIN(Application, WindowsLookTest)

#include "windows_look_test.moc"

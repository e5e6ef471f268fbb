// The splash screen driven through its real widgets: the places of its pictures, their jumps,
// the arrows' colours, its keys and arrows, the automatic start and the hints.

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "docs/program_title.h"
#include "docs/tform3_d.h"
#include "tests/support/window_test_main.h"

using morx::TForm3_d;

namespace {

// The face a layout's family is drawn in: the first of the family and the faces it stands for
// that this system has in outline; empty where it has none of them and falls back to a face of
// its own choosing.
QString FaceFor(const QString& family) {
    for (const QString& face : QStringList{family} + QFont::substitutes(family))
        if (QFontDatabase::hasFamily(face) && QFontDatabase::isSmoothlyScalable(face)) return face;
    return {};
}

// The pictures as the layout gives them: design place, size and the centring halves.
struct Picture {
    int left, top, width, height, halfWidth, halfHeight;
};
const std::array<Picture, 10> kPictures{{
    {20, 294, 50, 75, 25, 38},
    {447, 294, 75, 75, 38, 38},
    {245, 171, 51, 75, 26, 38},
    {398, 34, 75, 81, 38, 40},
    {133, 228, 50, 97, 25, 48},
    {344, 222, 75, 111, 38, 56},
    {448, 163, 75, 85, 38, 42},
    {226, 294, 87, 75, 44, 38},
    {70, 18, 73, 111, 36, 56},
    {8, 164, 75, 88, 38, 44},
}};

// The ten place centres, places 1 to 10.
const std::array<QPoint, 10> kPlaces{{{105, 74},
                                      {435, 74},
                                      {55, 208},
                                      {270, 208},
                                      {485, 208},
                                      {158, 276},
                                      {382, 276},
                                      {55, 332},
                                      {270, 332},
                                      {485, 332}}};

std::array<QLabel*, 10> Images(const TForm3_d& s) {
    return {s.Image1, s.Image2, s.Image3, s.Image4, s.Image5,
            s.Image6, s.Image7, s.Image8, s.Image9, s.Image10};
}

// A random source that replays a fixed list of draws and fails the test when it runs dry.
TForm3_d::RandomSource Scripted(std::vector<int> draws) {
    return [draws = std::move(draws), next = std::size_t{0}](int n) mutable {
        if (next == draws.size()) throw std::logic_error("scripted draws exhausted");
        const int draw = draws[next++];
        if (draw < 0 || draw >= n) throw std::logic_error("scripted draw out of range");
        return draw;
    };
}

// The pixels a centred single-line caption inks, in the window's coordinates.
QRect Ink(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    const QRect box = label->geometry();
    const int left = box.x() + (box.width() - metrics.horizontalAdvance(label->text())) / 2;
    const int baseline = box.y() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    return metrics.tightBoundingRect(label->text()).translated(left, baseline);
}

QColor ArrowColour(const QLabel* arrow) { return arrow->palette().color(QPalette::WindowText); }

enum class Action { Return, KeypadEnter, Escape, LetterA, Space, ClickStart, ClickExit, Close };

void Perform(TForm3_d& splash, Action action) {
    switch (action) {
        case Action::Return:
            QTest::keyClick(&splash, Qt::Key_Return);
            break;
        case Action::KeypadEnter:
            QTest::keyClick(&splash, Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case Action::Escape:
            QTest::keyClick(&splash, Qt::Key_Escape);
            break;
        case Action::LetterA:
            QTest::keyClick(&splash, Qt::Key_A);
            break;
        case Action::Space:
            QTest::keyClick(&splash, Qt::Key_Space);
            break;
        case Action::ClickStart:
            QTest::mouseClick(splash.Label5, Qt::LeftButton);
            break;
        case Action::ClickExit:
            QTest::mouseClick(splash.Label6, Qt::LeftButton);
            break;
        case Action::Close:
            splash.close();
            break;
    }
}

}  // namespace

Q_DECLARE_METATYPE(Action)

class SplashTest : public QObject {
    Q_OBJECT

private slots:
    void halfExtentRoundsHalvesToEven_data() {
        QTest::addColumn<int>("extent");
        QTest::addColumn<int>("half");
        QTest::newRow("37.5 -> 38") << 75 << 38;
        QTest::newRow("36.5 -> 36") << 73 << 36;
        QTest::newRow("25.5 -> 26") << 51 << 26;
        QTest::newRow("48.5 -> 48") << 97 << 48;
        QTest::newRow("55.5 -> 56") << 111 << 56;
        QTest::newRow("even 50") << 50 << 25;
        QTest::newRow("even 88") << 88 << 44;
    }
    void halfExtentRoundsHalvesToEven() {
        QFETCH(int, extent);
        QFETCH(int, half);
        QCOMPARE(morx::HalfExtent(extent), half);
    }

    // Every picture of the layout: its size, its picture, its design place and its halves.
    void picturesStandAtTheirDesignPlaces() {
        TForm3_d splash;
        const auto images = Images(splash);
        for (std::size_t i = 0; i < images.size(); ++i) {
            const Picture& p = kPictures[i];
            QLabel* image = images[i];
            const QString name = image->objectName();
            QCOMPARE(name, QStringLiteral("Image%1").arg(i + 1));
            QCOMPARE(image->geometry(), QRect(p.left, p.top, p.width, p.height));
            QCOMPARE(image->pixmap().size(), QSize(p.width, p.height));
            QCOMPARE(morx::HalfExtent(p.width), p.halfWidth);
            QCOMPARE(morx::HalfExtent(p.height), p.halfHeight);
        }
    }

    void image8OnPlace5StandsAt441_170() {
        QCOMPARE(morx::PictureOrigin({485, 208}, {87, 75}), QPoint(441, 170));
        // Pictures 1 to 10 drawn onto places 1, 2, 3, 4, 8, 6, 7, 5, 9, 10.
        TForm3_d splash(Scripted({0, 1, 2, 3, 7, 5, 6, 4, 8, 9}));
        splash.Timer1Timer();
        QCOMPARE(splash.Image8->pos(), QPoint(441, 170));
        QCOMPARE(splash.Image5->pos(), QPoint(55 - 25, 332 - 48));
    }

    // Picture n first draws every place already taken, from place 10 downwards, before it finds
    // place 11 - n free: the redraw must skip all of them.
    void takenPlacesAreDrawnAgain() {
        std::vector<int> draws;
        for (int picture = 1; picture <= 10; ++picture)
            for (int place = 9; place >= 10 - picture; --place) draws.push_back(place);
        TForm3_d splash(Scripted(draws));
        splash.Timer1Timer();
        const auto images = Images(splash);
        for (int n = 1; n <= 10; ++n) {
            const Picture& p = kPictures[n - 1];
            const QPoint place = kPlaces[10 - n];
            QCOMPARE(images[n - 1]->pos(), QPoint(place.x() - p.halfWidth, place.y() - p.halfHeight));
        }
    }

    void everyPlaceHoldsExactlyOnePicture_data() {
        QTest::addColumn<bool>("injected");
        QTest::newRow("clock-seeded generator") << false;
        QTest::newRow("injected generator") << true;
    }
    void everyPlaceHoldsExactlyOnePicture() {
        QFETCH(bool, injected);
        std::minstd_rand engine(12345);
        TForm3_d::RandomSource source;
        if (injected)
            source = [&engine](int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine); };
        TForm3_d splash(source);
        const auto images = Images(splash);
        const std::set<std::pair<int, int>> places = [] {
            std::set<std::pair<int, int>> all;
            for (QPoint p : kPlaces) all.insert({p.x(), p.y()});
            return all;
        }();
        std::map<std::pair<int, int>, std::set<int>> visitors;  // place -> pictures seen there
        for (int tick = 0; tick < 1000; ++tick) {
            splash.Timer1Timer();
            std::set<std::pair<int, int>> occupied;
            for (int i = 0; i < 10; ++i) {
                const QPoint at = images[i]->pos();
                const std::pair<int, int> centre{at.x() + kPictures[i].halfWidth,
                                                 at.y() + kPictures[i].halfHeight};
                QVERIFY2(
                    places.count(centre),
                    qPrintable(QStringLiteral("tick %1: picture %2 off every place").arg(tick).arg(i + 1)));
                QVERIFY2(occupied.insert(centre).second,
                         qPrintable(QStringLiteral("tick %1: place shared").arg(tick)));
                QVERIFY(images[i]->isVisibleTo(&splash));
                visitors[centre].insert(i);
            }
        }
        // Uniform draws put every picture on every place many times over 1000 jumps.
        for (const auto& [place, pictures] : visitors) QCOMPARE(pictures.size(), std::size_t{10});
    }

    void arrowsCycleBlueRedYellowInStep() {
        TForm3_d splash;
        QCOMPARE(ArrowColour(splash.Label5), QColor(0, 0, 255));
        QCOMPARE(ArrowColour(splash.Label6), QColor(0, 0, 255));
        const std::array<QColor, 3> cycle{QColor(0, 0, 255), QColor(255, 0, 0), QColor(255, 255, 0)};
        for (int tick = 0; tick < 10; ++tick) {
            splash.Timer2Timer();
            QCOMPARE(ArrowColour(splash.Label5), cycle[tick % 3]);
            QCOMPARE(ArrowColour(splash.Label6), ArrowColour(splash.Label5));
        }
        // The other captions keep their blue.
        QCOMPARE(splash.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }

    void keysAndArrows_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("exitRequested");
        QTest::newRow("Enter starts") << Action::Return << true << false;
        QTest::newRow("keypad Enter starts") << Action::KeypadEnter << true << false;
        QTest::newRow(">> starts") << Action::ClickStart << true << false;
        QTest::newRow("Esc leaves") << Action::Escape << true << true;
        QTest::newRow("<< leaves") << Action::ClickExit << true << true;
        QTest::newRow("a letter does nothing") << Action::LetterA << false << false;
        QTest::newRow("space does nothing") << Action::Space << false << false;
        QTest::newRow("closing otherwise starts") << Action::Close << true << false;
    }
    void keysAndArrows() {
        QFETCH(Action, action);
        QFETCH(bool, closes);
        QFETCH(bool, exitRequested);
        morx::ExitRequested = true;  // creation must reset it
        TForm3_d splash;
        QVERIFY(!morx::ExitRequested);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        Perform(splash, action);
        QCOMPARE(splash.isVisible(), !closes);
        QCOMPARE(morx::ExitRequested, exitRequested);
        QCOMPARE(splash.Timer1->isActive(), !closes);
        QCOMPARE(splash.Timer2->isActive(), !closes);
    }

    // Esc inside the real modal loop ends it with the exit flag set.
    void escEndsTheModalLoop() {
        TForm3_d splash;
        QTimer::singleShot(0, &splash, [&] { QTest::keyClick(&splash, Qt::Key_Escape); });
        splash.exec();
        QVERIFY(morx::ExitRequested);
    }

    void startsOnThe30thJump() {
        TForm3_d splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        for (int tick = 1; tick < 30; ++tick) {
            splash.Timer1Timer();
            QVERIFY2(splash.isVisible(), qPrintable(QStringLiteral("closed after tick %1").arg(tick)));
        }
        splash.Timer1Timer();
        QVERIFY(!splash.isVisible());
        QVERIFY(!morx::ExitRequested);
    }

    // The picture timer itself, sped up, ends the modal loop on its 30th tick.
    void pictureTimerEndsTheModalLoop() {
        TForm3_d splash;
        QCOMPARE(splash.Timer1->interval(), 1000);
        QCOMPARE(splash.Timer2->interval(), 100);
        QVERIFY(splash.Timer1->isActive() && splash.Timer2->isActive());
        QSignalSpy ticks(splash.Timer1, &QTimer::timeout);
        splash.Timer1->setInterval(1);
        splash.exec();
        QCOMPARE(ticks.count(), 30);
        QVERIFY(!morx::ExitRequested);
    }

    // Without the mouse and the eyes: «>>» has the focus, Tab moves it to «<<», and a screen
    // reader meets both as buttons whose press action starts or leaves as their click does.
    // Enter and Esc keep their commands wherever the focus is.
    void arrowsAreButtonsWithTheFocus_data() {
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<bool>("exitRequested");
        QTest::newRow(">> starts") << "Label5" << false;
        QTest::newRow("<< leaves") << "Label6" << true;
    }
    void arrowsAreButtonsWithTheFocus() {
        QFETCH(QString, arrow);
        QFETCH(bool, exitRequested);
        TForm3_d splash;
        splash.show();
        splash.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&splash));
        QCOMPARE(QApplication::focusWidget(), splash.Label5);
        QVERIFY(splash.Label5->font().underline() && !splash.Label6->font().underline());
        QTest::keyClick(splash.Label5, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), splash.Label6);
        QVERIFY(splash.Label6->font().underline() && !splash.Label5->font().underline());
        QTest::keyClick(splash.Label6, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), splash.Label5);
        QAccessibleInterface* button =
            QAccessible::queryAccessibleInterface(splash.findChild<QLabel*>(arrow));
        QVERIFY(button);
        QCOMPARE(button->role(), QAccessible::Button);
        QVERIFY(splash.isVisible());
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!splash.isVisible());
        QCOMPARE(morx::ExitRequested, exitRequested);
    }

    void arrowsShowTheirHints_data() {
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("start") << "Label5"
                               << ">>"
                               << "Пуск";
        QTest::newRow("exit") << "Label6"
                              << "<<"
                              << "Выход";
    }
    void arrowsShowTheirHints() {
        QFETCH(QString, arrow);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        TForm3_d splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        auto* label = splash.findChild<QLabel*>(arrow);
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        const QPoint centre = label->rect().center();
        QHelpEvent rest(QEvent::ToolTip, centre, label->mapToGlobal(centre));
        QApplication::sendEvent(label, &rest);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hint);
        QToolTip::hideText();
    }

    void windowIsBlackFixedCentredWithoutButtons() {
        TForm3_d splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QCOMPARE(splash.size(), QSize(532, 388));
        QCOMPARE(splash.minimumSize(), splash.maximumSize());
        QCOMPARE(splash.windowTitle(), QString::fromUtf8(morx::kProgramTitle) + ".");
        QVERIFY(!splash.windowIcon().pixmap(32, 32).isNull());
        QCOMPARE(splash.palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(splash.autoFillBackground());
        const Qt::WindowFlags flags = splash.windowFlags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        for (Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                      Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
            QVERIFY(!flags.testFlag(button));
        const QPoint screenCentre = splash.screen()->availableGeometry().center();
        QVERIFY((splash.frameGeometry().center() - screenCentre).manhattanLength() <= 2);
    }

    void captionsFitAndStandAbovePictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");  // as the layout names it
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Label1") << "Label1"
                                << ""
                                << "MS Sans Serif" << 15 << true;
        QTest::newRow("Label2") << "Label2"
                                << ""
                                << "MS Sans Serif" << 15 << true;
        QTest::newRow("Label3") << "Label3" << QString::fromUtf8(morx::kProgramTitleLine1) << "MS Sans Serif"
                                << 19 << true;
        QTest::newRow("Label4") << "Label4" << QString::fromUtf8(morx::kProgramTitleLine2) << "MS Sans Serif"
                                << 19 << true;
        QTest::newRow("Label5") << "Label5"
                                << ">>"
                                << "Bookman Old Style" << 32 << false;
        QTest::newRow("Label6") << "Label6"
                                << "<<"
                                << "Bookman Old Style" << 32 << false;
    }
    void captionsFitAndStandAbovePictures() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        TForm3_d splash;
        auto* label = splash.findChild<QLabel*>(name);
        QVERIFY(label);
        QVERIFY(!label->text().isEmpty());
        if (!text.isEmpty()) QCOMPARE(label->text(), text);
        const QString face = FaceFor(family);
        if (!face.isEmpty())
            QVERIFY2(QFontInfo(label->font()).family().startsWith(face, Qt::CaseInsensitive),
                     qPrintable(QFontInfo(label->font()).family() + QStringLiteral(", not ") + face));
        QCOMPARE(label->font().pixelSize(), pixels);
        QCOMPARE(label->font().bold(), bold);
        const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        QVERIFY2(
            needed.width() <= label->width() && needed.height() <= label->height(),
            qPrintable(QStringLiteral("%1 needs %2x%3").arg(name).arg(needed.width()).arg(needed.height())));
        QVERIFY(splash.rect().contains(label->geometry()));
        const QObjectList order = splash.children();
        for (QLabel* image : Images(splash)) QVERIFY(order.indexOf(image) < order.indexOf(label));
        // The glyphs of no two captions touch.
        for (QLabel* other :
             {splash.Label1, splash.Label2, splash.Label3, splash.Label4, splash.Label5, splash.Label6})
            if (other != label) QVERIFY2(!Ink(other).intersects(Ink(label)), qPrintable(other->objectName()));
    }
};

MORX_WINDOW_TEST_MAIN(morx::WindowTestApplication, SplashTest)

#include "splash_test.moc"

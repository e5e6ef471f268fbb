// The About box and its link label: colours while pressed, the target handed to the desktop,
// the copy menu, closing by Enter only, and every text fitting the place laid out for it.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFont>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSysInfo>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>

#include "docs/llabel.h"
#include "docs/tform2.h"
#include "tests/support/window_test_main.h"

using namespace morx;

namespace {

struct Opening {
    QUrl url;
    QColor colorWhileOpening;
};

// Records what a label hands to the desktop, and the colour it shows at that moment.
void RecordOpenings(TLLabel& label, QList<Opening>& openings) {
    label.setOpener([&label, &openings](const QUrl& url) {
        openings.append({url, label.FontColor()});
        return true;
    });
}

const QColor kPurple(128, 0, 128);

}  // namespace

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void linkPressAndRelease_data();
    void linkPressAndRelease();
    void linkCopyMenu();
    void overlongLinkShowsAnErrorAndOpensNothing();
    void aboutLayout();
    void aboutLinks();
    void linkThatCannotOpenNamesItsAddress();
    void aboutNamesTheSystemItRunsOn();
    void aboutCentredOnScreen();
    void aboutClosesOnEnterNotEsc();
    void aboutEachOpeningIsFresh();
};

void TestAbout::linkPressAndRelease_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("initialColor");
    QTest::addColumn<QColor>("activeColor");  // invalid: leave the default
    QTest::addColumn<bool>("releaseOver");
    QTest::addColumn<QString>("opened");  // empty: nothing opened

    const QColor none;
    QTest::newRow("url opens the url")
        << "mailto:info@morx.example"
        << "info@morx.example" << QColor(Qt::blue) << none << true << "mailto:info@morx.example";
    QTest::newRow("blank url opens the caption")
        << " \t\r\n"
        << "https://morx.example" << QColor(Qt::blue) << none << true << "https://morx.example";
    QTest::newRow("url with blanks and controls around it")
        << QString::fromUtf8("\x01 https://morx.example/a b \x1f") << "x" << QColor(Qt::blue) << none << true
        << "https://morx.example/a b";
    QTest::newRow("blank url and blank caption open nothing")
        << "  "
        << " \t" << QColor(Qt::blue) << none << true << "";
    QTest::newRow("release elsewhere opens nothing") << "https://morx.example"
                                                     << "morx" << QColor(Qt::blue) << none << false << "";
    QTest::newRow("own active colour, colour before the press comes back")
        << "https://morx.example"
        << "morx" << QColor(Qt::darkGreen) << QColor(Qt::red) << true << "https://morx.example";
}

void TestAbout::linkPressAndRelease() {
    QFETCH(QString, url);
    QFETCH(QString, caption);
    QFETCH(QColor, initialColor);
    QFETCH(QColor, activeColor);
    QFETCH(bool, releaseOver);
    QFETCH(QString, opened);

    TLLabel label;
    QCOMPARE(label.FontColor(), QColor(Qt::blue));
    QCOMPARE(label.ActiveColor(), kPurple);
    QVERIFY(label.font().underline());
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);

    label.setText(caption);
    QVERIFY(label.setProperty("URL", url));
    if (activeColor.isValid()) QVERIFY(label.setProperty("ActiveColor", activeColor));
    const QColor expectedActive = activeColor.isValid() ? activeColor : kPurple;
    label.SetFontColor(initialColor);
    label.resize(120, 20);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QList<Opening> openings;
    RecordOpenings(label, openings);

    const QPoint over = label.rect().center();
    QTest::mousePress(&label, Qt::LeftButton, {}, over);
    QCOMPARE(label.FontColor(), expectedActive);
    QTest::mouseRelease(&label, Qt::LeftButton, {}, releaseOver ? over : QPoint(-20, over.y()));
    QCOMPARE(label.FontColor(), initialColor);

    if (opened.isEmpty()) {
        QVERIFY(openings.isEmpty());
    } else {
        QCOMPARE(openings.size(), 1);
        QCOMPARE(openings[0].url, QUrl(opened));
        QCOMPARE(openings[0].colorWhileOpening, expectedActive);
    }

    // Other buttons change no colour and open nothing.
    QTest::mousePress(&label, Qt::MiddleButton, {}, over);
    QCOMPARE(label.FontColor(), initialColor);
    QTest::mouseRelease(&label, Qt::MiddleButton, {}, over);
    QCOMPARE(openings.size(), opened.isEmpty() ? 0 : 1);
}

void TestAbout::linkCopyMenu() {
    TLLabel label;
    label.setText("info@morx.example");
    label.setURL("mailto:info@morx.example");
    label.resize(120, 20);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QGuiApplication::clipboard()->setText("before");

    QStringList items;
    QTimer::singleShot(0, [&items] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* item : menu->actions()) items << item->text();
        if (!menu->actions().isEmpty()) menu->actions().first()->trigger();
        menu->close();
    });
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, label.rect().center(),
                                 label.mapToGlobal(label.rect().center()));
    QApplication::sendEvent(&label, &rightClick);

    QCOMPARE(items, QStringList{QString::fromUtf8("Копировать")});
    // The bare address, not the mailto: target.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("info@morx.example"));
}

// A link of any length was handed to the desktop, which cut it where it would; now the label
// says why it opens nothing.
void TestAbout::overlongLinkShowsAnErrorAndOpensNothing() {
    TLLabel label;
    QList<Opening> openings;
    RecordOpenings(label, openings);
    label.setText(QStringLiteral("site"));
    label.setURL(QStringLiteral("https://bearings.example/") + QString(2000, QLatin1Char('a')));
    QStringList shown;
    label.setErrorBox([&shown](const QString& text) { shown << text; });
    label.show();
    label.Click();
    QCOMPARE(openings.size(), 0);
    QCOMPARE(shown, QStringList{QString::fromUtf8("Ссылка не открыта: она длиннее 2000 знаков")});
}

void TestAbout::aboutLayout() {
    TForm2 box;
    QCOMPARE(box.size(), QSize(292, 223));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QCOMPARE(box.windowTitle(), QString::fromUtf8("О программе ..."));
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                       Qt::WindowContextHelpButtonHint)));
    QVERIFY(box.BitBtn1->isDefault());
    QCOMPARE(box.BitBtn1->text(), QString("OK"));
    QVERIFY(!box.BitBtn1->icon().pixmap(18).isNull());
    QCOMPARE(box.BitBtn1->iconSize(), QSize(18, 18));
    QVERIFY(!box.Image1->pixmap().isNull());
    QCOMPARE(box.Label4->text(), QString::fromUtf8("Версия:  1.0"));
    QVERIFY(box.Label3->text().startsWith(QString::fromUtf8("Дата создания:  ")));
    QVERIFY(box.Label5->text().startsWith(QString::fromUtf8("Авторы: ")));
    QCOMPARE(box.LLabel1->URL(), "mailto:" + box.LLabel1->text());
    QCOMPARE(box.LLabel2->URL(), box.LLabel2->text());
    for (const TLLabel* link : {box.LLabel1, box.LLabel2}) {
        QVERIFY(QUrl(link->URL()).host().endsWith(".example") || link->URL().endsWith(".example"));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(box.Label1->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QVERIFY(box.Label1->font().underline());
    QVERIFY(box.Label5->font().bold());

    // Every text fits the place laid out for it, and every place lies inside its frame.
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label == box.Image1) continue;
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->objectName() + " is too narrow for its text"));
        QVERIFY2(metrics.height() <= label->height() + 3,
                 qPrintable(label->objectName() + " is too low for its font"));
        QVERIFY2(label->parentWidget()->rect().contains(label->geometry()),
                 qPrintable(label->objectName() + " leaves its frame"));
    }
    // The two title lines do not run into the OK button.
    for (const QLabel* line : {box.Label1, box.Label2})
        QVERIFY(line->geometry().right() < box.BitBtn1->geometry().left());
}

// The line of the environment names the system the box is shown on, by family and release.
void TestAbout::aboutNamesTheSystemItRunsOn() {
    TForm2 box;
    const QString line = box.Label6->text();
    const QString prefix = QString::fromUtf8("Среда: C++20 и Qt 6 Widgets; система: ");
    QVERIFY2(line.startsWith(prefix), qPrintable(line));
    const QString system = line.mid(prefix.size());
#ifdef _WIN32
    QCOMPARE(system, QStringLiteral("Windows ") + QSysInfo::productVersion());
#else
    QVERIFY2(!system.contains(QLatin1String("Windows")) && system.contains(QSysInfo::productVersion()),
             qPrintable(system));
#endif
}

void TestAbout::aboutLinks() {
    TForm2 box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QList<Opening> openings;
    RecordOpenings(*box.LLabel1, openings);
    RecordOpenings(*box.LLabel2, openings);
    QTest::mouseClick(box.LLabel1, Qt::LeftButton, {}, box.LLabel1->rect().center());
    QTest::mouseClick(box.LLabel2, Qt::LeftButton, {}, box.LLabel2->rect().center());
    QCOMPARE(openings.size(), 2);
    QCOMPARE(openings[0].url, QUrl("mailto:info@morx.example"));
    QCOMPARE(openings[1].url, QUrl(box.LLabel2->URL()));
    QVERIFY(box.isVisible());
}

// Without a browser or a mail program the desktop opens nothing: the error box names the
// address, the box stays open; an opened link reports nothing.
void TestAbout::linkThatCannotOpenNamesItsAddress() {
    QStringList errors;
    TForm2 box(nullptr, [&errors](const QString& text) { errors << text; });
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    bool opens = false;
    for (TLLabel* link : {box.LLabel1, box.LLabel2}) link->setOpener([&opens](const QUrl&) { return opens; });
    QTest::mouseClick(box.LLabel1, Qt::LeftButton, {}, box.LLabel1->rect().center());
    QTest::mouseClick(box.LLabel2, Qt::LeftButton, {}, box.LLabel2->rect().center());
    QCOMPARE(errors,
             (QStringList{QString::fromUtf8("Не удалось открыть адрес «mailto:info@morx.example»"),
                          QString::fromUtf8("Не удалось открыть адрес «%1»").arg(box.LLabel2->URL())}));
    QVERIFY(box.isVisible());
    opens = true;
    box.LLabel1->Click();
    QCOMPARE(errors.size(), 2);
}

void TestAbout::aboutCentredOnScreen() {
    QWidget opener;
    opener.setGeometry(0, 0, 100, 80);
    opener.show();
    TForm2 box(&opener);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint offCentre = box.frameGeometry().center() - box.screen()->availableGeometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QString("%1, %2 off the centre").arg(offCentre.x()).arg(offCentre.y())));
}

void TestAbout::aboutClosesOnEnterNotEsc() {
    TForm2 box;
    std::optional<bool> visibleAfterEsc;
    QTimer::singleShot(0, [&] {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &box;
        QTest::keyClick(target, Qt::Key_Escape);
        visibleAfterEsc = box.isVisible();
        QTest::keyClick(target, Qt::Key_Return);
    });
    QTimer::singleShot(5000, &box, &QDialog::reject);  // a box that will not close fails below
    const int result = box.exec();
    QCOMPARE(visibleAfterEsc, std::optional<bool>(true));
    QCOMPARE(result, int(QDialog::Accepted));
}

void TestAbout::aboutEachOpeningIsFresh() {
    // As the main window does it: create, show modally, destroy, for every opening.
    QList<QPointer<TForm2>> opened;
    for (int opening = 0; opening < 2; ++opening) {
        auto box = std::make_unique<TForm2>();
        opened << box.get();
        QCOMPARE(box->LLabel1->FontColor(), QColor(Qt::blue));
        QTimer::singleShot(0, box.get(), [&box] { box->BitBtn1->click(); });
        QCOMPARE(box->exec(), int(QDialog::Accepted));
        // Leave a pressed link behind: the next box must not inherit it.
        QTest::mousePress(box->LLabel1, Qt::LeftButton, {}, box->LLabel1->rect().center());
    }
    QCOMPARE(opened.size(), 2);
    QVERIFY(opened[0].isNull() && opened[1].isNull());
}

MORX_WINDOW_TEST_MAIN(morx::WindowTestApplication, TestAbout)

#include "about_test.moc"

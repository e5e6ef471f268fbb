// The program's style: the menu bar's overflow icon as the platform's style draws it, and
// every other icon left to that style.
#include "app/program_style.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <memory>

class ProgramStyleTest : public QObject {
    Q_OBJECT

private slots:
    void iconsAreThePlatformStylesPixelForPixel() {
        morx::ProgramStyle mine;
        const std::unique_ptr<QStyle> platform(QStyleFactory::create(mine.baseStyle()->name()));
        QVERIFY(platform);
        QStyleOption leftToRight, rightToLeft;
        leftToRight.direction = Qt::LeftToRight;
        rightToLeft.direction = Qt::RightToLeft;
        for (QStyle::StandardPixmap icon :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
              QStyle::SP_MessageBoxCritical}) {
            for (const QStyleOption* option :
                 {&leftToRight, &rightToLeft, static_cast<QStyleOption*>(nullptr)}) {
                const QIcon expected = platform->standardIcon(icon, option);
                const QIcon actual = mine.standardIcon(icon, option);
                QVERIFY(!expected.availableSizes().isEmpty());
                QCOMPARE(actual.availableSizes(), expected.availableSizes());
                for (const QSize size : expected.availableSizes()) {
                    QCOMPARE(actual.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                             expected.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
                }
            }
        }
    }
};

QTEST_MAIN(ProgramStyleTest)
#include "program_style_test.moc"

// The program's style: the menu bar's overflow icon as the platform's style draws it, and
// every other icon left to that style; a list's heading cut short within its column.
#include "app/program_style.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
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

    // A heading wider than its column ends within the column's margin where its header elides;
    // where it does not, the text runs on to the column's edge (and beyond it, clipped).
    void headingTooLongForItsColumnStaysWithinIt() {
        morx::ProgramStyle style;
        QHeaderView header(Qt::Horizontal);
        header.setStyle(&style);
        QStyleOptionHeader label;
        label.initFrom(&header);
        label.text = QStringLiteral("Обозначение");
        const int column = label.fontMetrics.horizontalAdvance(label.text) / 3;
        label.rect = QRect(0, 0, column, label.fontMetrics.height() + 4);
        const int margin = style.pixelMetric(QStyle::PM_HeaderMargin, &label, &header);
        const auto inkAtTheColumnsEdge = [&] {
            QImage picture(column * 4, label.rect.height(), QImage::Format_ARGB32);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            style.drawControl(QStyle::CE_HeaderLabel, &label, &painter, &header);
            painter.end();
            int ink = 0;
            for (int x = column - margin; x < picture.width(); ++x)
                for (int y = 0; y < picture.height(); ++y)
                    if (qGray(picture.pixel(x, y)) < 128) ++ink;
            return ink;
        };
        header.setTextElideMode(Qt::ElideNone);
        QVERIFY(inkAtTheColumnsEdge() > 0);
        header.setTextElideMode(Qt::ElideRight);
        QCOMPARE(inkAtTheColumnsEdge(), 0);
    }
};

QTEST_MAIN(ProgramStyleTest)
#include "program_style_test.moc"

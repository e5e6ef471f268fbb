// The program's style: the menu bar's overflow icon as the platform's style draws it, and
// every other icon left to that style; a list's heading cut short within its column; the
// line edits' panels and the scroll bars' grooves it copies, pixel for pixel the style's own.
#include "app/program_style.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <memory>
#include <vector>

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

    // Drawn twice (the picture made, then copied) on a background of every shade, at one and two
    // device pixels to the pixel, the parts come out as the platform's style draws them.
    void copiedPartsAreTheStylesPixelForPixel() {
        morx::ProgramStyle mine(QStringLiteral("fusion"));
        const std::unique_ptr<QStyle> platform(QStyleFactory::create(QStringLiteral("fusion")));
        QVERIFY(platform);
        QLineEdit edit;
        QScrollBar bar(Qt::Vertical);
        bar.setRange(0, 100);
        bar.setPageStep(20);
        // A panel away from the picture's corner; a scroll bar, as it paints itself, at its origin.
        const QPoint place(3, 2);
        const auto drawn = [&](const QStyle& style, const QStyleOption& option, qreal ratio) {
            const QSize size = option.rect.size() + QSize(place.x() * 2, place.y() * 2);
            QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
            picture.setDevicePixelRatio(ratio);
            QPainter painter(&picture);
            QLinearGradient shades(0, 0, size.width(), size.height());
            shades.setColorAt(0, Qt::black);
            shades.setColorAt(0.5, QColor(200, 60, 30));
            shades.setColorAt(1, Qt::white);
            painter.fillRect(QRect(QPoint(0, 0), size), shades);
            if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(&option))
                style.drawComplexControl(QStyle::CC_ScrollBar, slider, &painter, &bar);
            else
                style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &edit);
            return picture;
        };
        std::vector<QStyleOptionFrame>
            panels;  // kept by their own kind: a style option has no virtual destructor
        std::vector<QStyleOptionSlider> bars;
        for (const QSize size : {QSize(120, 22), QSize(774, 22), QSize(40, 5)}) {
            for (const QStyle::State state :
                 {QStyle::State_Enabled | QStyle::State_HasFocus, QStyle::State(QStyle::State_Enabled),
                  QStyle::State(QStyle::State_None)}) {
                QStyleOptionFrame& panel = panels.emplace_back();
                panel.initFrom(&edit);
                panel.rect = QRect(place, size);
                panel.state = state;
                panel.lineWidth = 1;
            }
        }
        // Sliders short and long, the long one taller than the bands the style draws the bar in.
        for (const int page : {20, 400}) {
            for (const int position : {0, 37, 100}) {
                for (const QSize size : {QSize(14, 264), QSize(14, 40)}) {
                    QStyleOptionSlider& slider = bars.emplace_back();
                    bar.setValue(position);
                    slider.initFrom(&bar);
                    slider.rect = QRect(QPoint(0, 0), size);
                    slider.orientation = Qt::Vertical;
                    slider.minimum = bar.minimum();
                    slider.maximum = bar.maximum();
                    slider.pageStep = page;
                    slider.sliderPosition = slider.sliderValue = position;
                    slider.subControls = QStyle::SC_All;
                }
            }
        }
        std::vector<const QStyleOption*> options;
        for (const QStyleOptionFrame& panel : panels) options.push_back(&panel);
        for (const QStyleOptionSlider& slider : bars) options.push_back(&slider);
        for (const qreal ratio : {1.0, 2.0}) {
            for (const QStyleOption* option : options) {
                const QImage expected = drawn(*platform, *option, ratio);
                QCOMPARE(drawn(mine, *option, ratio), expected);  // the picture made
                QCOMPARE(drawn(mine, *option, ratio), expected);  // and copied
            }
        }
    }
};

QTEST_MAIN(ProgramStyleTest)
#include "program_style_test.moc"

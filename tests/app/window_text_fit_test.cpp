// Every text of every window in the room its layout gives it, in the faces the program draws
// it with on this system: each label, button, radio button and group caption is measured with
// its own font against its contents rectangle, against the windows and frames that hold it, and
// against the texts beside it. The layouts were drawn for fonts of given pixel heights; the
// faces that stand in for them must keep those heights at every resolution.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <cmath>
#include <optional>

#include "app/application.h"
#include "tests/support/window_test_main.h"
#include "window_driver.h"
#include "window_set.h"

using namespace morx;
using namespace morx::test_support;

namespace {

// Where a control draws its text, and the size the text needs there, both in the control's
// coordinates.
struct TextPlace {
    QRect room;
    QSize need;
    Qt::Alignment alignment;
    // The part of the control the text covers: the need set into the room as it is aligned.
    QRect Covered() const {
        return QStyle::alignedRect(Qt::LeftToRight, alignment, need.boundedTo(room.size()), room);
    }
};

QSize RichTextNeed(const QLabel& label, int width) {
    QTextDocument document;
    document.setDefaultFont(label.font());
    document.setDocumentMargin(0);  // as the label lays its text out
    document.setHtml(label.text());
    if (label.wordWrap()) document.setTextWidth(width);
    return {static_cast<int>(std::ceil(label.wordWrap() ? document.size().width() : document.idealWidth())),
            static_cast<int>(std::ceil(document.size().height()))};
}

std::optional<TextPlace> LabelText(const QLabel& label) {
    if (label.text().isEmpty() || !label.pixmap().isNull()) return std::nullopt;
    const QRect room = label.contentsRect();
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    QSize need;
    if (rich) {
        need = RichTextNeed(label, room.width());
    } else {
        // Spaces at the end count: they part the text from the one beside it.
        const int flags = Qt::TextShowMnemonic | (label.wordWrap() ? Qt::TextWordWrap : 0);
        need = label.fontMetrics().boundingRect(room, flags, label.text()).size();
    }
    return TextPlace{room, need, label.alignment()};
}

// A push button centres its caption in the style's contents area; a radio button and a check
// box put it past their indicator.
std::optional<TextPlace> ButtonText(const QAbstractButton& button) {
    if (button.text().isEmpty()) return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement contents;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (qobject_cast<const QPushButton*>(&button)) {
        contents = QStyle::SE_PushButtonContents;
        alignment = Qt::AlignCenter;
    } else if (qobject_cast<const QRadioButton*>(&button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (qobject_cast<const QCheckBox*>(&button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else {
        return std::nullopt;
    }
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    return TextPlace{room, button.fontMetrics().size(Qt::TextShowMnemonic, button.text()), alignment};
}

// The caption stands in the frame's top line, as far from the line's right end as from its left.
std::optional<TextPlace> GroupCaption(const QGroupBox& box) {
    if (box.title().isEmpty()) return std::nullopt;
    constexpr int kCaptionInset = 7;
    const QSize need = box.fontMetrics().size(Qt::TextShowMnemonic, box.title());
    const QRect room(kCaptionInset, 0, box.width() - 2 * kCaptionInset, need.height());
    return TextPlace{room, need, Qt::AlignLeft | Qt::AlignTop};
}

std::optional<TextPlace> TextOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return LabelText(*label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return ButtonText(*button);
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) return GroupCaption(*box);
    return std::nullopt;
}

// What a text's glyphs cover: a one-line plain text's tight box on its baseline, else the lines'
// whole height. Lines of texts set close above one another may share their leading.
QRect Ink(const QWidget& widget, const TextPlace& text) {
    const QRect covered = text.Covered();
    const QString caption = widget.property("text").toString();
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (!label || label->wordWrap() || caption.contains(u'\n') || Qt::mightBeRichText(caption))
        return covered;
    const QFontMetrics metrics = widget.fontMetrics();
    const QRect tight = metrics.tightBoundingRect(caption);
    const int baseline = covered.top() + (covered.height() - metrics.height()) / 2 + metrics.ascent();
    return QRect(covered.left() + tight.left(), baseline + tight.top(), tight.width(), tight.height());
}

QString Where(const QWidget& window, const QWidget& widget) {
    return window.objectName() + u'/' + widget.objectName();
}

QString Describe(QRect r) {
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The texts of a shown window that do not fit: too big for their room, cut by a window or frame
// that holds them, or running into a control beside them.
QStringList Cut(QWidget& window) {
    QStringList found;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(&window) || (widget->isWindow() && widget != &window)) continue;
        const std::optional<TextPlace> text = TextOf(*widget);
        if (!text) continue;
        const QString where = Where(window, *widget);
        if (text->need.width() > text->room.width() || text->need.height() > text->room.height()) {
            found << QStringLiteral("%1 \"%2\" needs %3x%4, has %5")
                         .arg(where, widget->property("text").toString())
                         .arg(text->need.width())
                         .arg(text->need.height())
                         .arg(Describe(text->room));
            continue;
        }
        // Cut off by what holds it.
        const QRect covered = text->Covered();
        for (QWidget* holder = widget->parentWidget(); holder && !widget->isWindow();
             holder = holder->parentWidget()) {
            const QRect inHolder(widget->mapTo(holder, covered.topLeft()), covered.size());
            if (!holder->rect().contains(inHolder)) {
                found << QStringLiteral("%1: its text (%2) is cut by %3 (%4)")
                             .arg(where, Describe(inHolder), holder->objectName(), Describe(holder->rect()));
                break;
            }
            if (holder->isWindow()) break;
        }
        // Run into by a control beside it: the ink of another text, or a control without one. A
        // frame behind a control holds it and is no neighbour.
        const QRect mine = Ink(*widget, *text).translated(widget->pos());
        const QList<QWidget*> neighbours =
            widget->parentWidget()
                ? widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)
                : QList<QWidget*>{};
        for (QWidget* neighbour : neighbours) {
            if (neighbour == widget || !neighbour->isVisibleTo(&window) || neighbour->isWindow() ||
                neighbour->geometry().contains(widget->geometry()))
                continue;
            const std::optional<TextPlace> theirs = TextOf(*neighbour);
            const QRect taken =
                theirs ? Ink(*neighbour, *theirs).translated(neighbour->pos()) : neighbour->geometry();
            if (mine.intersects(taken))
                found << QStringLiteral("%1: its text (%2) runs into %3 (%4)")
                             .arg(where, Describe(mine), neighbour->objectName(), Describe(taken));
        }
    }
    return found;
}

// The pixel height a font of the layout is drawn at on this screen.
int DesignedPixels(const QFont& font, const QWidget& widget) {
    return font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * widget.logicalDpiY() / 72.0);
}

void ShowAll(WindowSet& windows) {
    // The main window with a result line and the finder with a list, as they are used.
    ShowActive(*windows.main);
    ClickNode(*windows.main, 10);
    TypeDiameter(*windows.main, QStringLiteral("40"));
    QTest::keyClick(windows.main->SpinEdit1, Qt::Key_Return);
    windows.finder->DesignationEdit->setText(QStringLiteral("2"));
    for (QWidget* window : windows.All()) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) qWarning("%s not shown", qPrintable(window->objectName()));
    }
}

}  // namespace

class WindowTextFitTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextFitsItsRoom();
    void mainWindowLinesFitEverySeries();
    void textsKeepTheLayoutsPixelHeights();
};

void WindowTextFitTest::everyTextFitsItsRoom() {
    WindowSet windows;
    ShowAll(windows);
    QVERIFY(!windows.main->Label1->text().isEmpty());  // the result line was measured too
    QStringList cut;
    int measured = 0;
    for (QWidget* window : windows.All()) {
        cut << Cut(*window);
        for (const QWidget* widget : window->findChildren<QWidget*>())
            measured += TextOf(*widget).has_value();
    }
    qInfo("%d texts measured at %d dpi on a %s screen", measured, windows.main->logicalDpiY(),
          qPrintable(QString::number(windows.main->devicePixelRatioF())));
    QVERIFY(measured > 30);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
}

// The designations and the result of each series of the catalogue stand in their lines.
void WindowTextFitTest::mainWindowLinesFitEverySeries() {
    WindowSet windows;
    TForm1_d& w = *windows.main;
    ShowActive(w);
    QStringList cut;
    int series = 0;
    for (QTreeWidgetItemIterator it(w.TreeView1); *it; ++it, ++series) {
        ClickNode(w, series);
        QTest::keyClick(w.SpinEdit1, Qt::Key_Return);
        for (const QString& found : Cut(w)) cut << QStringLiteral("node %1: %2").arg((*it)->text(0), found);
    }
    QVERIFY(series > 10);
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
}

// The face that draws a text is the size the layout asks for, not the nearest size that some
// face of that name happens to have.
void WindowTextFitTest::textsKeepTheLayoutsPixelHeights() {
    WindowSet windows;
    QStringList off;
    for (QWidget* window : windows.All()) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (const QWidget* widget : widgets) {
            if (!TextOf(*widget) && !qobject_cast<const QLineEdit*>(widget)) continue;
            const QFontInfo drawn(widget->font());
            const int designed = DesignedPixels(widget->font(), *widget);
            if (drawn.pixelSize() != designed)
                off << QStringLiteral("%1: %2 px of %3, designed %4 px of %5")
                           .arg(Where(*window, *widget))
                           .arg(drawn.pixelSize())
                           .arg(drawn.family())
                           .arg(designed)
                           .arg(widget->font().family());
        }
    }
    QVERIFY2(off.isEmpty(), qPrintable(off.join(QStringLiteral("\n"))));
}

MORX_WINDOW_TEST_MAIN(Application, WindowTextFitTest)

#include "window_text_fit_test.moc"

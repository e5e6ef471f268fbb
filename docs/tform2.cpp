#include "docs/tform2.h"

#include <QColor>
#include <QFont>
#include <QKeyEvent>

#include "docs/program_title.h"
#include "docs/system_name.h"
#include "resources/bundled_picture.h"
#include "resources/glyph_icon.h"
#include "resources/window_look.h"
#include "resources/window_placement.h"

namespace morx {

namespace {

// The box is laid out in pixels, so its fonts are sized in pixels too.
QFont PixelFont(const char* family, int pixels, bool bold = false, bool underline = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, color);
    widget->setPalette(colours);
}

}  // namespace

TForm2::TForm2(QWidget* parent, TLLabel::ErrorBox errorBox) : QDialog(parent) {
    setupUi(this);
    LLabel1->setErrorBox(errorBox);
    LLabel2->setErrorBox(std::move(errorBox));
    setWindowIcon(ProgramIcon());
    // A title bar with no buttons at all: no system menu, no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(size());

    Label1->setText(QString::fromUtf8(kProgramTitleLine1));
    Label2->setText(QString::fromUtf8(kProgramTitleLine2));
    Label6->setText(QString::fromUtf8("Среда: C++20 и Qt 6 Widgets; система: %1").arg(SystemName()));
    Image1->setPixmap(windowIcon().pixmap(32, 32));
    SetGlyph(*BitBtn1, QStringLiteral(":/images/glyph_ok.bmp"));

    struct Styled {
        QWidget* widget;
        QFont font;
        QColor color;  // invalid: the window's text colour
    };
    const Styled styles[] = {
        // control  family           px  bold   underline       colour
        {this, PixelFont("MS Sans Serif", 11), {}},
        {Label1, PixelFont("Tahoma", 16, false, true), Qt::blue},
        {Label2, PixelFont("Tahoma", 16, false, true), Qt::blue},
        {Label4, PixelFont("Tahoma", 13), {}},
        {Label3, PixelFont("Tahoma", 13), {}},
        {Label5, PixelFont("MS Sans Serif", 13, true), Qt::black},
        {Label6, PixelFont("MS Sans Serif", 11), {}},
        {Label8, PixelFont("MS Sans Serif", 11, true), {}},
        {LLabel1, PixelFont("MS Sans Serif", 11, false, true), Qt::blue},
        {Label9, PixelFont("MS Sans Serif", 11, true), {}},
        {LLabel2, PixelFont("MS Sans Serif", 11, false, true), Qt::blue},
    };
    for (const Styled& style : styles) {
        style.widget->setFont(style.font);
        if (style.color.isValid()) SetTextColor(style.widget, style.color);
    }
    BitBtn1->setFocus();  // Enter closes the box until Tab moves on to a link
    ApplyDesignedLook(this);
    CentreOnScreen(this);  // on the screen, not over the window that opens it
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    // There is no cancel button: Esc is swallowed instead of rejecting the box.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace morx

#include "docs/tform3_d.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "docs/program_title.h"
#include "docs/splash_arrow_accessible.h"
#include "resources/bundled_picture.h"
#include "resources/window_look.h"
#include "resources/window_placement.h"

namespace morx {

bool ExitRequested = false;

namespace {

// Centres of the ten places in client coordinates.
//                                                        1    2    3    4    5    6    7    8    9   10
constexpr std::array<std::int32_t, TForm3_d::kPlaceCount> kPlaceX{105, 435, 55, 270, 485,
                                                                  158, 382, 55, 270, 485};
constexpr std::array<std::int32_t, TForm3_d::kPlaceCount> kPlaceY{74,  74,  208, 208, 208,
                                                                  276, 276, 332, 332, 332};

// The arrows' colours for the phases 1, 2 and 3.
constexpr std::array<QRgb, 3> kArrowColours{qRgb(0, 0, 255), qRgb(255, 0, 0), qRgb(255, 255, 0)};

constexpr int kPictureIntervalMs = 1000;
constexpr int kColourIntervalMs = 100;
constexpr char16_t kEnter = 13;
constexpr char16_t kEscape = 27;

// The layout gives font heights in pixels, which a .ui font cannot hold; each label carries its
// height in the dynamic property "fontPixelSize".
void ApplyPixelHeight(QLabel* label) {
    QFont font = label->font();
    font.setPixelSize(label->property("fontPixelSize").toInt());
    label->setFont(font);
}

// The captions are set in installed fonts, not in those the layout was drawn with, so a label
// takes the width its text needs about its design centre and the height of its font, and is kept
// inside the client area.
void FitAroundCentre(QLabel* label, QSize client) {
    const QRect design = label->geometry();
    const QSize needed = label->sizeHint();
    const int width = std::min(std::max(design.width(), needed.width()), client.width());
    const int height = std::min(std::max(design.height(), needed.height()), client.height());
    const int left = std::clamp(design.x() + (design.width() - width) / 2, 0, client.width() - width);
    const int top = std::clamp(design.y(), 0, client.height() - height);
    label->setGeometry(left, top, width, height);
}

// The arrows as buttons for screen readers, pressed through their action.
QAccessibleInterface* SplashArrowFactory(const QString&, QObject* object) {
    auto* arrow = qobject_cast<QLabel*>(object);
    auto* splash = arrow ? qobject_cast<TForm3_d*>(arrow->parentWidget()) : nullptr;
    if (!splash) return nullptr;
    if (arrow == splash->Label5)
        return new SplashArrowAccessible(
            arrow, [splash] { splash->Label5Click(); }, QStringLiteral("Return"));
    if (arrow == splash->Label6)
        return new SplashArrowAccessible(
            arrow, [splash] { splash->Label6Click(); }, QStringLiteral("Escape"));
    return nullptr;
}

// The arrow that has the focus is underlined, where a screen reader's press action goes too.
void ShowFocus(QLabel* arrow, bool focused) {
    QFont font = arrow->font();
    font.setUnderline(focused);
    arrow->setFont(font);
}

}  // namespace

int HalfExtent(int extent) {
    const int half = extent / 2;
    if (extent % 2 == 0) return half;
    return half % 2 == 0 ? half : half + 1;  // an exact half goes to the even neighbour
}

QPoint PictureOrigin(QPoint centre, QSize size) {
    return {centre.x() - HalfExtent(size.width()), centre.y() - HalfExtent(size.height())};
}

TForm3_d::TForm3_d(QWidget* parent) : TForm3_d(RandomSource{}, parent) {}

TForm3_d::TForm3_d(RandomSource random, QWidget* parent) : QDialog(parent), random_(std::move(random)) {
    // Before the arrows exist: a screen reader's view of a control is made when first asked for.
    static const bool exposed = (QAccessible::installFactory(&SplashArrowFactory), true);
    Q_UNUSED(exposed);
    setupUi(this);
    setWindowIcon(ProgramIcon());
    const auto images = Images();
    for (std::size_t i = 0; i < images.size(); ++i)
        images[i]->setPixmap(
            BundledPixmap(QStringLiteral(":/images/splash%1.bmp").arg(i + 1, 2, 10, QLatin1Char('0'))));
    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);

    // A title without any title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString::fromUtf8(kProgramTitle) + u'.');
    Label3->setText(QString::fromUtf8(kProgramTitleLine1));
    Label4->setText(QString::fromUtf8(kProgramTitleLine2));
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5, Label6}) {
        ApplyPixelHeight(label);
        FitAroundCentre(label, size());
    }
    ApplyDesignedLook(this);  // the layout's black and blue stay
    CentreOnScreen(this);
    for (QLabel* arrow : {Label5, Label6}) {
        arrow->installEventFilter(this);
        arrow->setFocusPolicy(
            Qt::StrongFocus);  // Tab goes from one to the other; Enter and Esc stay as they are
    }
    setTabOrder(Label5, Label6);
    Label5->setFocus();

    Timer1->setInterval(kPictureIntervalMs);
    Timer2->setInterval(kColourIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &TForm3_d::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm3_d::Timer2Timer);

    FormCreate();
    Timer1->start();
    Timer2->start();
}

void TForm3_d::Label5Click() { close(); }

void TForm3_d::FormCreate() {
    generator_.seed(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    ExitRequested = false;
    placeX_ = kPlaceX;
    placeY_ = kPlaceY;
    colourPhase_ = 0;
    jumpCount_ = 0;
}

void TForm3_d::Label6Click() {
    ExitRequested = true;
    close();
}

void TForm3_d::Timer1Timer() {
    // pictureAt[place] is the number (1 to 10) of the picture put there, 0 while the place is empty.
    std::array<int, kPlaceCount> pictureAt{};
    for (int picture = 1; picture <= kPlaceCount; ++picture) {
        int place = 0;
        do {
            place = DrawPlace();
        } while (pictureAt[place] != 0);
        pictureAt[place] = picture;
    }

    // Moving hidden pictures repaints the window once instead of twice per picture.
    const auto images = Images();
    for (QLabel* image : images) image->hide();
    for (int place = 0; place < kPlaceCount; ++place) {
        QLabel* image = images[pictureAt[place] - 1];
        image->move(PictureOrigin({placeX_[place], placeY_[place]}, image->size()));
    }
    for (QLabel* image : images) image->show();

    if (++jumpCount_ == kJumpsBeforeStart) Label5Click();
}

void TForm3_d::Timer2Timer() {
    if (++colourPhase_ > kArrowColours.size()) colourPhase_ = 1;
    const QColor colour = QColor::fromRgb(kArrowColours[colourPhase_ - 1]);
    for (QLabel* arrow : {Label5, Label6}) {
        QPalette palette = arrow->palette();
        palette.setColor(QPalette::WindowText, colour);
        arrow->setPalette(palette);
    }
}

void TForm3_d::FormKeyPress(QChar key) {
    if (key == kEnter) Label5Click();
    if (key == kEscape) Label6Click();
}

void TForm3_d::keyPressEvent(QKeyEvent* event) {
    // Every typed character goes to the key handler alone: the dialog's own Esc handling would
    // close the splash without the exit flag, which would start the program instead of leaving it.
    const QString text = event->text();
    if (text.size() == 1) FormKeyPress(text.front());
    event->accept();
}

bool TForm3_d::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == Label5 || watched == Label6) &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        ShowFocus(static_cast<QLabel*>(watched), event->type() == QEvent::FocusIn);
    // A label is clicked when the left button is released over it.
    if ((watched == Label5 || watched == Label6) && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* label = static_cast<QLabel*>(watched);
        if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            watched == Label5 ? Label5Click() : Label6Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm3_d::done(int result) {
    // The splash object may outlive its modal loop; a closed splash must not go on ticking.
    Timer1->stop();
    Timer2->stop();
    QDialog::done(result);
}

std::array<QLabel*, TForm3_d::kPlaceCount> TForm3_d::Images() const {
    return {Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10};
}

int TForm3_d::DrawPlace() {
    if (random_) return random_(kPlaceCount);
    return std::uniform_int_distribution<int>(0, kPlaceCount - 1)(generator_);
}

}  // namespace morx

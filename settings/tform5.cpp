#include "tform5.h"

#include <QKeyEvent>
#include <utility>

#include "calc/entry_parser.h"
#include "calc/fixed_format.h"
#include "resources/glyph_icon.h"
#include "resources/live_region.h"
#include "resources/window_look.h"
#include "resources/window_placement.h"

namespace morx {

namespace {

const QString kFirstNotPositive = QStringLiteral("Значение первого элемента ряда должно быть больше 0.");
const QString kNotAscending = QStringLiteral("Ряд значений элементов должен быть возрастающим.");

// Each capacity of the series followed by two spaces, the last one too.
QString SeriesList(const MainState& state) {
    QString list;
    for (int k = 0; k < state.PullerCount; ++k)
        list += QString::fromStdString(FormatCapacity(state.PullerSeries[k], state.DecimalSeparator)) +
                QStringLiteral("  ");
    return list;
}

}  // namespace

TForm5::TForm5(MainState& state, std::function<void()> resultCommand, QWidget* parent)
    : QDialog(parent), state_(state), resultCommand_(std::move(resultCommand)) {
    setupUi(this);
    MakeLiveRegion(Label3, Urgency::Polite);     // the series as set
    MakeLiveRegion(Label5, Urgency::Assertive);  // what is wrong with the typed one
    edits_ = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10};

    SetGlyph(*BitBtn1, QStringLiteral(":/images/glyph_clear.bmp"));
    SetGlyph(*BitBtn2, QStringLiteral(":/images/glyph_set.bmp"));
    SetGlyph(*BitBtn3, QStringLiteral(":/images/glyph_close.bmp"));

    // A fixed single border with the system menu and the minimise box, centred on the screen.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    CentreOnScreen(this);

    connect(Edit1, &QLineEdit::textChanged, this, &TForm5::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TForm5::Edit2Change);
    connect(Edit3, &QLineEdit::textChanged, this, &TForm5::Edit3Change);
    connect(Edit4, &QLineEdit::textChanged, this, &TForm5::Edit4Change);
    connect(Edit5, &QLineEdit::textChanged, this, &TForm5::Edit5Change);
    connect(Edit6, &QLineEdit::textChanged, this, &TForm5::Edit6Change);
    connect(Edit7, &QLineEdit::textChanged, this, &TForm5::Edit7Change);
    connect(Edit8, &QLineEdit::textChanged, this, &TForm5::Edit8Change);
    connect(Edit9, &QLineEdit::textChanged, this, &TForm5::Edit9Change);
    connect(Edit10, &QLineEdit::textChanged, this, &TForm5::Edit10Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm5::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm5::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm5::BitBtn3Click);
    ApplyDesignedLook(this);

    FormCreate();
}

void TForm5::FormCreate() { SetLiveText(Label3, SeriesList(state_), Urgency::Polite); }

void TForm5::Edit1Change() { EntryChange(1); }
void TForm5::Edit2Change() { EntryChange(2); }
void TForm5::Edit3Change() { EntryChange(3); }
void TForm5::Edit4Change() { EntryChange(4); }
void TForm5::Edit5Change() { EntryChange(5); }
void TForm5::Edit6Change() { EntryChange(6); }
void TForm5::Edit7Change() { EntryChange(7); }
void TForm5::Edit8Change() { EntryChange(8); }
void TForm5::Edit9Change() { EntryChange(9); }
void TForm5::Edit10Change() { EntryChange(10); }

// Entries are made strictly one after another: the first change of an edit locks the one
// before it, and the next edit opens only while this entry continues the series.
void TForm5::EntryChange(int k) {
    if (k > 1) edits_[k - 2]->setEnabled(false);
    EntryValues[k - 1] = ParseEntry(edits_[k - 1]->text().toStdString(), state_.DecimalSeparator);
    const bool valid = k == 1 ? EntryValues[0] > Real6() : EntryValues[k - 1] > EntryValues[k - 2];
    SetLiveText(Label5, valid ? QString() : k == 1 ? kFirstNotPositive : kNotAscending, Urgency::Assertive);
    if (k < kMaxPullers) edits_[k]->setEnabled(valid);
}

void TForm5::BitBtn1Click() {
    // From the last edit down, so that each emptied edit runs its rule as if typed.
    for (int k = kMaxPullers; k >= 1; --k) edits_[k - 1]->setText(QString());
    for (int k = 1; k <= kMaxPullers; ++k) edits_[k - 1]->setEnabled(k == 1);
    EntryValues.fill(Real6());
    // Disabling the edit that had the focus hands it to the next control, a button, where a
    // second Enter would clear instead of set; the next series is typed into Edit1.
    Edit1->setFocus();
}

void TForm5::BitBtn2Click() {
    if (EntryValues[0] > Real6()) {
        int n = 1;  // the ascending run from the first entry
        while (n < kMaxPullers && EntryValues[n] > EntryValues[n - 1]) ++n;
        state_.PullerSeries = {};
        std::copy_n(EntryValues.begin(), n, state_.PullerSeries.begin());
        state_.PullerCount = n;
        state_.StandardSeries = false;
        SetLiveText(Label3, SeriesList(state_), Urgency::Polite);
    }
    BitBtn1Click();
}

void TForm5::BitBtn3Click() {
    if (state_.DynamicOutput) resultCommand_();
    done(1);
}

void TForm5::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        BitBtn3->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace morx

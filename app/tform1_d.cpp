#include "app/tform1_d.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "app/application.h"
#include "app/designation_finder_dialog.h"
#include "app/force_sheet_window.h"
#include "app/hint_switch.h"
#include "app/left_button_selection.h"
#include "calc/catalogue.h"
#include "calc/result_texts.h"
#include "docs/program_title.h"
#include "docs/tform2.h"
#include "docs/tform4.h"
#include "reference/designations.h"
#include "reference/fit_deviations.h"
#include "resources/glyph_icon.h"
#include "resources/live_region.h"
#include "resources/pop_up_menus_accessible.h"
#include "resources/window_look.h"
#include "settings/tform5.h"

namespace morx {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The depth-first pre-order position of a node over the whole tree, whatever is expanded.
std::int32_t AbsoluteIndex(QTreeWidgetItem* node) {
    std::int32_t index = 0;
    for (QTreeWidgetItemIterator it(node->treeWidget()); *it != node; ++it) ++index;
    return index;
}

// The node at a depth-first pre-order position; nullptr past the last node.
QTreeWidgetItem* NodeItem(QTreeWidget* tree, std::int32_t index) {
    QTreeWidgetItemIterator it(tree);
    for (std::int32_t at = 0; *it && at < index; ++at) ++it;
    return *it;
}

// Each fit caption ends three pixels short of the next button's circle. The faces that stand
// in for the designed one are wider than it (Windows' Tahoma most), so the gap between each
// circle and its caption gives way, the same for all three buttons and down to none, where the
// caption's own side bearing still parts it from the circle; the buttons keep their places.
void GiveFitCaptionsRoom(const std::array<QRadioButton*, 3>& fits) {
    constexpr int kRoom = 3;
    constexpr int kDesignedSpacing = 3;
    constexpr int kLeastSpacing = 0;
    int spacing = kDesignedSpacing;
    for (std::size_t k = 0; k + 1 < fits.size(); ++k) {
        QRadioButton* fit = fits[k];
        const int circle = fit->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, fit);
        const int caption = fit->fontMetrics().horizontalAdvance(fit->text());
        spacing = std::min(spacing, fits[k + 1]->x() - fit->x() - kRoom - circle - caption);
    }
    spacing = std::max(spacing, kLeastSpacing);
    for (QRadioButton* fit : fits) fit->setStyleSheet(QStringLiteral("spacing: %1px;").arg(spacing));
}

// A node of the catalogue tree. It tells screen readers its level and the node it lies under,
// so that series of the same name under different types can be told apart; that text is made
// when a screen reader asks, not for every node before the window first shows.
class CatalogueItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    QVariant data(int column, int role) const override {
        if (column != 0 || role != Qt::AccessibleDescriptionRole) return QTreeWidgetItem::data(column, role);
        int depth = 0;
        for (const QTreeWidgetItem* above = parent(); above; above = above->parent()) ++depth;
        const QString level = QString::fromUtf8("уровень %1").arg(depth + 1);
        return parent() ? QString::fromUtf8("%1, в «%2»").arg(level, parent()->text(0)) : level;
    }
};

// The result line takes its text's width. An empty one, as at start, is not measured: that
// would open its bold face before the first paint only to size nothing that shows.
void FitResultLine(QLabel* line) {
    if (line->text().isEmpty())
        line->resize(0, line->height());
    else
        line->adjustSize();
}

}  // namespace

TForm1_d::TForm1_d(QString settingsPath, ResultFunction resultCommand, QWidget* parent)
    : QMainWindow(parent), settingsPath_(std::move(settingsPath)), resultCommand_(std::move(resultCommand)) {
    ExposeOpenPopUpMenus();  // PopupMenu1 among the application's children while it is open
    setupUi(this);
    MakeLiveRegion(Label1, Urgency::Polite);  // the result is spoken when it changes
    GiveFitCaptionsRoom({RadioButton1, RadioButton2, RadioButton3});
    setWindowTitle(QString::fromUtf8(kProgramTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // client area 532 x 369, menu above it
    layout()->activate();                                // the final size, before it is centred
    for (QAction* line : {N18, N11, N21, N22, N24, N19, N13}) line->setSeparator(true);
    SetGlyph(*bbOk, QStringLiteral(":/images/glyph_result.bmp"));
    SetGlyph(*bbClose, QStringLiteral(":/images/glyph_exit.bmp"));

    auto* resultModes = new QActionGroup(this);  // group 10: checking one unchecks the other
    resultModes->addAction(N15);
    resultModes->addAction(N16);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setAccessibleName(QString::fromUtf8("Меню каталога"));
    PopupMenu1->addAction(N1);
    PopupMenu1->addAction(N2);
    // Chosen through a screen reader's action, an item closes the menu as a click does.
    connect(PopupMenu1, &QMenu::triggered, PopupMenu1, &QMenu::close);
    new LeftButtonSelection(TreeView1);  // the right button only opens PopupMenu1
    connect(TreeView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(TreeView1->viewport()->mapToGlobal(at)); });

    hints_ = new HintSwitch(
        {TreeView1, GroupBox2, SpinEdit1, RadioButton1, RadioButton2, RadioButton3, Label3}, this);
    state_.DecimalSeparator = QLocale::system().decimalPoint().toStdString();
    FillCatalogue();
    TreeView1->setCurrentItem(nullptr);  // no node becomes current by itself when the tree gets the focus
    FitResultLine(Label1);
    Label3->adjustSize();

    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
        if (node) TreeView1Changing(node);
    });
    connect(SpinEdit1, &TSpinEdit::Change, this, &TForm1_d::SpinEdit1Change);
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton2Click();
    });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton3Click();
    });
    connect(bbOk, &QPushButton::clicked, this, &TForm1_d::bbOkClick);
    connect(N17, &QAction::triggered, this, &TForm1_d::bbOkClick);
    connect(FindByDesignation, &QAction::triggered, this, &TForm1_d::FindByDesignationClick);
    connect(ForceSheet, &QAction::triggered, this, &TForm1_d::ForceSheetClick);
    connect(bbClose, &QPushButton::clicked, this, &TForm1_d::bbCloseClick);
    connect(N12, &QAction::triggered, this, &TForm1_d::bbCloseClick);
    connect(N1, &QAction::triggered, this, &TForm1_d::N1Click);
    connect(N2, &QAction::triggered, this, &TForm1_d::N2Click);
    connect(N8, &QAction::triggered, this, &TForm1_d::N8Click);
    connect(N10, &QAction::triggered, this, &TForm1_d::N10Click);
    connect(N6, &QAction::triggered, this, &TForm1_d::N6Click);
    connect(N7, &QAction::triggered, this, &TForm1_d::N7Click);
    connect(N15, &QAction::triggered, this, &TForm1_d::N15Click);
    connect(N16, &QAction::triggered, this, &TForm1_d::N16Click);
    connect(N23, &QAction::triggered, this, &TForm1_d::N23Click);
    connect(N25, &QAction::triggered, this, &TForm1_d::N25Click);
    connect(F11, &QAction::triggered, this, &TForm1_d::F11Click);
    connect(N20, &QAction::triggered, this, &TForm1_d::N20Click);
    connect(N9, &QAction::triggered, this, &TForm1_d::N9Click);

    ApplyDesignedLook(this);
    FormCreate();
}

TForm1_d::~TForm1_d() = default;

// A leaf says it has no branches, so that it is never reported expanded.
void TForm1_d::FillCatalogue() {
    std::vector<QTreeWidgetItem*> parents;  // the last node of each level above
    for (const CatalogueNode& node : Catalogue()) {
        parents.resize(node.level);
        auto* item = node.level == 0 ? new CatalogueItem(TreeView1) : new CatalogueItem(parents.back());
        item->setText(0, QString::fromUtf8(node.caption));
        parents.push_back(item);
    }
    for (QTreeWidgetItemIterator it(TreeView1, QTreeWidgetItemIterator::NoChildren); *it; ++it)
        (*it)->setFlags((*it)->flags() | Qt::ItemNeverHasChildren);
}

void TForm1_d::ControlsToState() {
    state_.SpinEdit1Text = SpinEdit1->Text().toStdString();
    state_.MinValue = SpinEdit1->MinValue();
    state_.MaxValue = SpinEdit1->MaxValue();
    state_.SelectedFit = RadioButton2->isChecked() ? Fit::m6 : RadioButton3->isChecked() ? Fit::k6 : Fit::n6;
    state_.N15Checked = N15->isChecked();
    state_.N16Checked = N16->isChecked();
}

void TForm1_d::StateToControls() {
    SetLiveText(Label1, Text(state_.Label1Caption),
                IsInputFault(state_.Label1Caption) ? Urgency::Assertive : Urgency::Polite);
    FitResultLine(Label1);
    Label3->setText(Text(state_.Label3Caption));
    Label3->setToolTip(Text(state_.Label3Hint));
    Label3->adjustSize();
    RadioButton1->setToolTip(Text(state_.FitHints[0]));
    RadioButton2->setToolTip(Text(state_.FitHints[1]));
    RadioButton3->setToolTip(Text(state_.FitHints[2]));
    N6->setChecked(state_.DynamicOutput);
    N7->setChecked(state_.N7Checked);
    hints_->SetShown(state_.N7Checked);
    N15->setChecked(state_.N15Checked);
    N16->setChecked(state_.N16Checked);  // after N15: with both set, force mode wins
}

void TForm1_d::FormCreate() {
    MainState loaded = state_;  // nothing of a file that fails to load is applied
    if (!ShowingErrors([&] { LoadSettings(loaded, settingsPath_); })) return;
    state_ = loaded;
    // The start node and diameter's designation line and fit hints, built as every change builds them.
    RefreshDesignations(state_);
    RefreshFitHints(state_);
    StateToControls();
}

void TForm1_d::TreeView1Changing(QTreeWidgetItem* node) {
    ControlsToState();
    state_.NodeIndex = AbsoluteIndex(node);
    RefreshDesignations(state_);
    StateToControls();
    const CatalogueNode& series = Catalogue()[state_.NodeIndex];
    SpinEdit1->setMinValue(series.dMin);
    SpinEdit1->setMaxValue(series.dMax);
    SpinEdit1->setValue(series.dMin);  // a changed text runs SpinEdit1Change
    RefreshForceSheet();
    if (state_.DynamicOutput) bbOkClick();
}

void TForm1_d::SpinEdit1Change() {
    ControlsToState();
    RefreshDesignations(state_);
    RefreshFitHints(state_);
    StateToControls();
    RefreshForceSheet();
    if (state_.DynamicOutput) bbOkClick();
}

void TForm1_d::RadioButton1Click() {
    RefreshForceSheet();
    if (state_.DynamicOutput) bbOkClick();
}

void TForm1_d::RadioButton2Click() {
    RefreshForceSheet();
    if (state_.DynamicOutput) bbOkClick();
}

void TForm1_d::RadioButton3Click() {
    RefreshForceSheet();
    if (state_.DynamicOutput) bbOkClick();
}

void TForm1_d::bbOkClick() {
    ControlsToState();
    resultCommand_(state_);
    StateToControls();
}

void TForm1_d::FindByDesignationClick() {
    DesignationFinderDialog finder(state_.N7Checked, this);
    if (finder.exec() == QDialog::Accepted && finder.Chosen())
        ShowFoundBearing(finder.Chosen()->node, finder.Chosen()->d);
}

void TForm1_d::ForceSheetClick() {
    ShowingErrors([this] {
        if (!forceSheet_) {
            forceSheet_ = new ForceSheetWindow(this);
            if (forceSheetPlace_) forceSheet_->PlaceAt(*forceSheetPlace_);
            connect(forceSheet_, &QDialog::finished, this, [this] { forceSheetPlace_ = forceSheet_->pos(); });
        }
        ControlsToState();
        forceSheet_->Follow(state_);
        forceSheet_->show();
        forceSheet_->raise();
        forceSheet_->activateWindow();
    });
}

// Part of the handlers of the tree, the field, the fits and the series editor, at their edge:
// a sheet that cannot be built says so and leaves the main window's own work done.
void TForm1_d::RefreshForceSheet() {
    if (!forceSheet_ || !forceSheet_->isVisible()) return;
    ShowingErrors([this] {
        ControlsToState();
        forceSheet_->Follow(state_);
    });
}

// What a user does by hand: open the branches above the series, click it, type the bore.
// The tree's and the field's own handlers then set the range, the designation line, the
// fit hints and, with dynamic output on, the result; the fit stays as it is.
void TForm1_d::ShowFoundBearing(std::int32_t nodeIndex, std::int32_t d) {
    QTreeWidgetItem* node = NodeItem(TreeView1, nodeIndex);
    if (!node) return;
    for (QTreeWidgetItem* up = node->parent(); up; up = up->parent()) up->setExpanded(true);
    TreeView1->scrollToItem(node);
    TreeView1->setCurrentItem(node);  // runs TreeView1Changing, as a click does
    SpinEdit1->setValue(d);           // a changed text runs SpinEdit1Change
    // Also when neither the node nor the bore changed, the line shows the chosen bearing's result.
    if (state_.DynamicOutput) bbOkClick();
}

void TForm1_d::bbCloseClick() { close(); }

void TForm1_d::N1Click() {
    TreeView1->collapseAll();
    ControlsToState();
    RefreshDesignations(state_);
    StateToControls();
}

void TForm1_d::N2Click() {
    TreeView1->expandAll();
    ControlsToState();
    RefreshDesignations(state_);
    StateToControls();
}

void TForm1_d::N8Click() { TreeView1->collapseAll(); }

void TForm1_d::N10Click() { TreeView1->expandAll(); }

void TForm1_d::N6Click() {
    N6->setChecked(!state_.DynamicOutput);
    state_.DynamicOutput = !state_.DynamicOutput;
}

void TForm1_d::N7Click() {
    ControlsToState();
    state_.N7Checked = !state_.N7Checked;
    StateToControls();
}

void TForm1_d::N15Click() {
    N16->setChecked(false);
    N15->setChecked(true);
    if (state_.DynamicOutput) bbOkClick();
}

void TForm1_d::N16Click() {
    N15->setChecked(false);
    N16->setChecked(true);
    if (state_.DynamicOutput) bbOkClick();
}

void TForm1_d::N23Click() {
    ControlsToState();
    {
        const auto editor = std::make_unique<TForm5>(
            state_, [this] { bbOkClick(); }, this);
        editor->exec();
    }
    StateToControls();
    RefreshForceSheet();  // the puller that the sheet names comes from the series
}

void TForm1_d::N25Click() {
    ControlsToState();
    ShowingErrors([this] { SaveSettings(state_, settingsPath_); });
}

void TForm1_d::F11Click() {
    ShowingErrors([this] { ShowDocument("Help.rtf", "Помощь."); });
}

void TForm1_d::N20Click() {
    ShowingErrors([this] { ShowDocument("Metod.rtf", "О методе."); });
}

void TForm1_d::ShowDocument(const char* fileName, const char* caption) {
    if (!viewer_) {
        viewer_ = std::make_unique<TForm4>(ShowStandardError);
        // The documents lie beside the settings file: both in the program's folder.
        viewer_->documentDir = QFileInfo(settingsPath_).absolutePath();
    }
    viewer_->ShowDocument(this, QString::fromUtf8(fileName), QString::fromUtf8(caption));
}

void TForm1_d::N9Click() {
    const auto about = std::make_unique<TForm2>(this, ShowStandardError);
    about->exec();
}

// Enter presses the default button and Esc the cancel button, unless the control that has
// the focus takes the key itself (a focused button presses itself on Enter).
void TForm1_d::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                bbOk->click();
                return;
            case Qt::Key_Escape:
                bbClose->click();
                return;
            default:
                break;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void TForm1_d::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) emit Closed();
}

}  // namespace morx

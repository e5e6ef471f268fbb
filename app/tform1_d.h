#pragma once
// TForm1_d: the main window. It owns the program-wide state, binds it to the controls and
// routes every event of its table to the command that handles it.

#include <QMainWindow>
#include <QString>
#include <functional>

#include "calc/main_state.h"
#include "calc/result_command.h"
#include "settings/settings_file.h"
#include "ui_tform1_d.h"

class QMenu;
class QTreeWidgetItem;

namespace morx {

class HintSwitch;
class TForm4;

class TForm1_d : public QMainWindow, public Ui::TForm1_d {
    Q_OBJECT

public:
    using ResultFunction = std::function<void(MainState&)>;

    // The window loads its settings from settingsPath while it is created, still hidden.
    explicit TForm1_d(QString settingsPath = SettingsFilePath(), ResultFunction resultCommand = ResultCommand,
                      QWidget* parent = nullptr);
    ~TForm1_d() override;

    // The document viewer of the window set, created after this window.
    void SetViewer(TForm4* viewer) { viewer_ = viewer; }
    MainState& State() { return state_; }

    QMenu* PopupMenu1;

    void FormCreate();
    void TreeView1Changing(QTreeWidgetItem* node);
    void SpinEdit1Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void bbOkClick();
    void bbCloseClick();
    void N1Click();
    void N2Click();
    void N8Click();
    void N10Click();
    void N6Click();
    void N7Click();
    void N15Click();
    void N16Click();
    void N23Click();
    void N25Click();
    void F11Click();
    void N20Click();
    void N9Click();

signals:
    void Closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The one pair that binds the state to the controls: control values in before a
    // command, the command's outputs back out after it.
    void ControlsToState();
    void StateToControls();
    void FillCatalogue();
    void ShowDocument(const char* fileName, const char* caption);

    MainState state_;
    QString settingsPath_;
    ResultFunction resultCommand_;
    HintSwitch* hints_;
    TForm4* viewer_ = nullptr;
};

}  // namespace morx

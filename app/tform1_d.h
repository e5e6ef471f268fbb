#pragma once
// TForm1_d: the main window. It owns the program-wide state, binds it to the controls and
// routes every event of its table to the command that handles it.

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "calc/main_state.h"
#include "calc/result_command.h"
#include "settings/settings_file.h"
#include "ui_tform1_d.h"

class QMenu;
class QTreeWidgetItem;

namespace morx {

class ForceSheetWindow;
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

    MainState& State() { return state_; }

    QMenu* PopupMenu1;  // the tree's right-button menu: N1, N2

    // The handlers of the window's events. The menu items N17 "Управление → Результат" and
    // N12 "Управление → Выход" have none of their own: they run bbOkClick and bbCloseClick.
    // N18, N11, N21, N22, N24, N19 and N13 are separator lines, N3, N4, N5 and N14 submenus.
    void FormCreate();
    void TreeView1Changing(QTreeWidgetItem* node);  // another node becomes current
    void SpinEdit1Change();                         // the diameter field's text changes
    void RadioButton1Click();                       // fit n6
    void RadioButton2Click();                       // fit m6
    void RadioButton3Click();                       // fit k6
    void bbOkClick();                               // "Результат"
    void bbCloseClick();                            // "Выход"
    void FindByDesignationClick();  // "Управление → Найти по обозначению...", Ctrl+F
    void ForceSheetClick();         // "Управление → Расчет усилия...", Ctrl+R
    // The two pairs differ on purpose: the pop-up's (N1, N2) collapses or expands the tree
    // and then rebuilds the designation line from the node and diameter, passing the
    // controls through the state and back; the main menu's (N8, N10) touches the tree only.
    void N1Click();   // pop-up "Свернуть все"
    void N2Click();   // pop-up "Показать все"
    void N8Click();   // "Управление → Свернуть все", Ctrl+H
    void N10Click();  // "Управление → Показать все", Ctrl+S (saves nothing)
    void N6Click();   // "Настройка → Динамический вывод результата"
    void N7Click();   // "Настройка → Вывод подсказок"
    void N15Click();  // "Настройка → Результат → Необходимый съемник"
    void N16Click();  // "Настройка → Результат → Сила распрессовки"
    void N23Click();  // "Настройка → Установить ряд съемников"
    void N25Click();  // "Настройка → Сохранить настройки"
    void F11Click();  // "Справка → Помощь", F1
    void N20Click();  // "Справка → О методе"
    void N9Click();   // "Справка → О программе"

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
    void ShowFoundBearing(std::int32_t nodeIndex, std::int32_t d);
    void ShowDocument(const char* fileName, const char* caption);
    // The calculation sheet, while it is open, shows the choice the controls now hold.
    void RefreshForceSheet();

    MainState state_;
    QString settingsPath_;
    ResultFunction resultCommand_;
    HintSwitch* hints_;
    // The document viewer, built when the first document is shown and reused for every
    // later one; nothing else uses it, so start-up does not build it.
    std::unique_ptr<TForm4> viewer_;
    // The calculation sheet while it is open (it ends itself when closed), and where the user
    // left the last one, so that the next opens there.
    QPointer<ForceSheetWindow> forceSheet_;
    std::optional<QPoint> forceSheetPlace_;
};

}  // namespace morx

#pragma once
// The animated title screen shown modally before any other window: ten pictures jump between
// ten places once a second, and two arrow labels, cycling their colour, start or leave the program.

#include <QDialog>
#include <QPoint>
#include <QSize>
#include <array>
#include <cstdint>
#include <functional>
#include <random>

#include "ui_tform3_d.h"

class QTimer;

namespace morx {

// Set by the splash's exit command; the start-up sequence reads it once after the splash closed.
extern bool ExitRequested;

// Half of a picture's width or height rounded to the nearest integer, an exact half going to the
// even neighbour: the distance from a place's centre to the picture's left or top edge.
int HalfExtent(int extent);

// Left and top that centre a picture of the given size on a place.
QPoint PictureOrigin(QPoint centre, QSize size);

class TForm3_d : public QDialog, public Ui::TForm3_d {
    Q_OBJECT

public:
    // Draws an integer from 0 to n - 1. The default draws from a generator seeded from the clock;
    // tests put in a scripted one.
    using RandomSource = std::function<int(int n)>;

    static constexpr int kPlaceCount = 10;
    static constexpr std::uint8_t kJumpsBeforeStart = 30;

    explicit TForm3_d(QWidget* parent = nullptr);
    explicit TForm3_d(RandomSource random, QWidget* parent = nullptr);

    // Image1..Image10 and Label1..Label6 come from the layout; the timers are made here.
    QTimer* Timer1;
    QTimer* Timer2;

    void Label5Click();  // start: close, ExitRequested keeps its value
    void FormCreate();
    void Label6Click();  // exit: ExitRequested := true, then close
    void Timer1Timer();  // picture jump; the 30th one starts the program
    void Timer2Timer();  // arrow colour cycle
    void FormKeyPress(QChar key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    std::array<QLabel*, kPlaceCount> Images() const;
    int DrawPlace();

    RandomSource random_;
    std::mt19937 generator_;
    std::array<std::int32_t, kPlaceCount> placeX_{};
    std::array<std::int32_t, kPlaceCount> placeY_{};
    std::uint8_t colourPhase_ = 0;
    std::uint8_t jumpCount_ = 0;
};

}  // namespace morx

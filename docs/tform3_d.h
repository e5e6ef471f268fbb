#pragma once
// The animated title screen shown modally before any other window: ten pictures jump between
// ten places once a second, and two arrow labels, cycling their colour, start or leave the program.

#include <QDialog>
#include <QPoint>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>

class QLabel;
class QTimer;
namespace Ui {
class TForm3_d;
}

namespace morx {

// Set by the splash's exit command; the start-up sequence reads it once after the splash closed.
extern bool ExitRequested;

// Half of a picture's width or height rounded to the nearest integer, an exact half going to the
// even neighbour: the distance from a place's centre to the picture's left or top edge.
int HalfExtent(int extent);

// Left and top that centre a picture of the given size on a place.
QPoint PictureOrigin(QPoint centre, QSize size);

class TForm3_d : public QDialog {
  Q_OBJECT

 public:
  // Draws an integer from 0 to n - 1. The default draws from a generator seeded from the clock;
  // tests put in a scripted one.
  using RandomSource = std::function<int(int n)>;

  static constexpr int kPlaceCount = 10;
  static constexpr std::uint8_t kJumpsBeforeStart = 30;

  explicit TForm3_d(QWidget* parent = nullptr);
  explicit TForm3_d(RandomSource random, QWidget* parent = nullptr);
  ~TForm3_d() override;

  QLabel* Image1;
  QLabel* Image2;
  QLabel* Image3;
  QLabel* Image4;
  QLabel* Image5;
  QLabel* Image6;
  QLabel* Image7;
  QLabel* Image8;
  QLabel* Image9;
  QLabel* Image10;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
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

  std::unique_ptr<Ui::TForm3_d> ui_;
  RandomSource random_;
  std::mt19937 generator_;
  std::array<std::int32_t, kPlaceCount> placeX_{};
  std::array<std::int32_t, kPlaceCount> placeY_{};
  std::uint8_t colourPhase_ = 0;
  std::uint8_t jumpCount_ = 0;
};

}  // namespace morx

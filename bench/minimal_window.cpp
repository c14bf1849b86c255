// The floor the game's cost is measured against: the least a Qt 6 window of the game window's
// size that shows text can do, repainting a picture and a line of text every 100 ms.
// scripts/measure runs it beside the game.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class MinimalWindow final : public QWidget {
 public:
  MinimalWindow() : picture_(431, 501, QImage::Format_RGB32) {
    picture_.fill(Qt::darkGreen);
    setWindowTitle(QStringLiteral("minimal window"));
    setFixedSize(picture_.size());
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
      ++ticks_;
      update();
    });
    timer_.start(100);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, picture_);
    p.drawText(20, 40, QStringLiteral("tick %1").arg(ticks_));
  }

 private:
  QImage picture_;
  QTimer timer_;
  int ticks_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  MinimalWindow window;
  window.show();
  return app.exec();
}

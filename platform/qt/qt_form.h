// A Form on Qt: a fixed-size top-level window with an optional menu bar, the persistent
// surface below it, and the design's command buttons over the surface.
#pragma once

#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/form.h"
#include "platform/qt/surface.h"

class QMenuBar;

namespace zanthorp {

class QtForm;

// What a window needs of whoever made it: to know which window is shown last (a box opens over
// it) and which have gone, and to end the program when the player closes a window.
class FormHost {
 public:
  virtual void Shown(QtForm* form) = 0;
  virtual void Forget(QtForm* form) = 0;
  // A menu of the window just closed: the window system has an area to repaint.
  virtual void WindowSystemBusy() = 0;
  [[noreturn]] virtual void PlayerClosed() = 0;

 protected:
  ~FormHost() = default;
};

// The window itself. It forwards what the logic handles and ends the program when the
// player closes it.
class FormWindow final : public QWidget {
 public:
  explicit FormWindow(QtForm& owner);
  void Detach() { owner_ = nullptr; }
  QtForm* owner() const { return owner_; }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  QtForm* owner_;
};

// Shows the surface and reports the pointer over the bare drawing area.
class SurfaceView final : public QWidget {
 public:
  SurfaceView(QtForm& owner, QWidget* parent);
  void Detach() { owner_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  QtForm* owner_;
};

// A command button that knows which of its pixels let the surface under it show through (a
// styled button's rounded corners): only a change there needs it painted again.
class FormButton final : public QPushButton {
 public:
  using QPushButton::QPushButton;
  // Those pixels, relative to the button, as it looks now; the number changes whenever they
  // were worked out anew.
  const std::vector<QPoint>& SeeThrough();
  int seeThroughVersion() const { return version_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  // What decides how the button looks: its state, text, size, palette, font and style.
  struct Look {
    int state = -1, features = 0;
    QString text;
    QSize size;
    qint64 palette = 0, icon = 0;
    QFont font;
    const QStyle* style = nullptr;
    qreal ratio = 0;
    bool operator==(const Look&) const = default;
  };
  Look Now() const;
  Look look_;
  std::vector<QPoint> seeThrough_;
  int version_ = 0;
};

class QtForm final : public Form {
 public:
  QtForm(FormHost& host, const FormDesign& design, FormEvents& events);
  ~QtForm() override;

  int32_t Width() const override;
  int32_t Height() const override;
  void CentreOnScreen() override;
  void Show() override;
  void Hide() override;
  void SetCaption(const std::string& caption) override;
  void SetTimerInterval(int32_t ms) override;
  void SetFocus(int button) override;
  void Clear() override;
  void DrawSprite(Pic mask, Pic picture, double x, double y) override;
  void SetForeColour(Rgb colour) override;
  void SetFontSize(double points) override;
  void Print(double x, double y, const std::string& text) override;
  void DrawBox(double x1, double y1, double x2, double y2) override;
  void ForceRepaint() override;

  // Tells every window what its surface changed, before events are pumped.
  static void FlushAll();

  // For the platform and its tests.
  QWidget* window() const { return window_; }
  const QImage& surfaceImage() { return surface_.image(); }
  FormButton* button(int i) const { return buttons_.at(i); }
  QMenuBar* menuBar() const { return menuBar_; }

 private:
  friend class FormWindow;
  friend class SurfaceView;

  void BuildMenus();
  void BuildButtons();
  void OnTimer();
  void OnKey(int qtKey, bool keypad);
  void OnButtonFocus(int i);
  void OnButtonMouseMove(int i);
  void OnSurfaceMouseMove();
  void OnPlayerClose();
  void OnMenuItem(int id);
  int ButtonIndex(QObject* o) const;
  void Changed();
  void Flush();
  void LeaveOutUnderButton(size_t i, QRegion& changed);
  void RunThenFlush(const std::function<void()>& handler);
  static std::vector<QtForm*>& Live();

  FormHost& host_;
  FormDesign design_;
  FormEvents& events_;
  FormWindow* window_;  // owned by Qt; deleted later, never inside its own event
  SurfaceView* view_;
  QMenuBar* menuBar_ = nullptr;
  std::vector<FormButton*> buttons_;  // by design index
  // What showed through each button when it was last repainted.
  struct UnderButton {
    int version = -1;
    std::vector<QRgb> pixels;
  };
  std::vector<UnderButton> underButtons_;
  // What the window was told to repaint since it was last painted, and the surface's pieces
  // that make it up (while piecesTold_).
  QRegion regionTold_;
  std::vector<Surface::Piece> pendingPieces_;
  bool piecesTold_ = true;
  Surface surface_;
  QTimer timer_;
  bool busy_ = false;  // a tick or a menu command is running
  bool flushPosted_ = false;
  bool flushesAtEnd_ = false;  // inside a tick or a key, which tell their changes when done
  int focusButton_ = -1;
  std::chrono::steady_clock::time_point lastForcedRepaint_{};
};

}  // namespace zanthorp

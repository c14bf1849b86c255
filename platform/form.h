// A window as the game logic sees it: its outer size in twips, its caption, its timer, the
// focus among its buttons, and its persistent drawing surface. Places and sizes are twips
// (15 to a pixel) from the top-left corner of the drawing area; fractions are allowed and only
// the platform turns them into pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sprites.h"

namespace zanthorp {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct ButtonDesign {
  std::string name;  // the control's name, e.g. "cmdStart"; the widget's object name
  std::string caption;
  int32_t left = 0, top = 0, width = 0, height = 0;  // twips on the drawing area
  int tabIndex = 0;
  double fontPoints = 0;  // 0: the toolkit's default font
};

// A sprite as a window's image controls hold it: a mask and its picture.
struct SpritePair {
  Pic mask, picture;
  friend bool operator==(const SpritePair&, const SpritePair&) = default;
};

struct MenuDesign {
  std::string caption;
  std::vector<std::string> items;  // item ids count on across menus, from 0
};

// What a window is at design time, before its Load runs.
struct FormDesign {
  std::string name;  // the form's name, e.g. "frmMain"; the window's object name
  std::string caption;
  int32_t clientWidth = 0, clientHeight = 0;  // drawing area, twips
  std::optional<Pic> picture;                 // background picture, else the back colour
  Rgb backColour{255, 255, 255};
  Rgb foreColour{0, 0, 0};
  Rgb fillColour{0, 0, 0};
  double fontPoints = 0;  // 0: the toolkit's default font
  std::vector<ButtonDesign> buttons;
  std::vector<MenuDesign> menus;
  // Every sprite the window draws: its pictures are made ready as the window is made.
  std::vector<SpritePair> sprites;
  bool keyPreview = false;  // every key press goes to KeyDown
  int32_t timerInterval = 0;  // ms; 0 = stopped
};

// The events a window delivers to its logic. Ids are button and menu-item numbers of the design.
class FormEvents {
 public:
  virtual void Timer() {}
  virtual void KeyDown(int16_t /*keyCode*/, int16_t /*shift*/) {}
  virtual void ButtonClick(int /*button*/) {}
  virtual void ButtonGotFocus(int /*button*/) {}
  virtual void ButtonMouseMove(int /*button*/) {}
  virtual void FormMouseMove() {}
  virtual void MenuClick(int /*item*/) {}

 protected:
  ~FormEvents() = default;
};

// One window. Destroying it unloads the window (it closes and delivers no more events).
class Form {
 public:
  virtual ~Form() = default;

  // Outer size in twips: drawing area plus frame, caption bar and menu bar.
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;

  virtual void CentreOnScreen() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // 0 stops the timer.
  virtual void SetTimerInterval(int32_t ms) = 0;
  virtual void SetFocus(int button) = 0;

  // Drawing surface.
  virtual void Clear() = 0;  // to the background picture or colour
  virtual void DrawSprite(Pic mask, Pic picture, double x, double y) = 0;
  virtual void SetForeColour(Rgb colour) = 0;
  virtual void SetFontSize(double points) = 0;
  // Text with its top-left corner at (x, y), glyphs only, in the current font and fore colour.
  virtual void Print(double x, double y, const std::string& text) = 0;
  // A box outlined one pixel wide in the fore colour and filled with the fill colour.
  virtual void DrawBox(double x1, double y1, double x2, double y2) = 0;
  // Puts the surface on screen now; returns once it is there.
  virtual void ForceRepaint() = 0;
};

}  // namespace zanthorp

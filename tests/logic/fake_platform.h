// A fake platform for driving the game logic in tests: forms record what is drawn on them,
// random numbers are scripted, Sleep is instant, and ending the program throws ProgramEnded.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/services.h"

namespace zanthorp::testing {

// Thrown by EndProgram, so a test can catch the end of the program.
struct ProgramEnded {};

// "imgBrellok0" for Pic::imgBrellok0, the picture's file name without ".png".
std::string PicName(Pic p);

struct DrawOp {
  enum Kind { Clear, Sprite, Text, Box, Repaint } kind = Clear;
  Pic mask = Pic::Count;
  Pic picture = Pic::Count;
  double x = 0, y = 0, x2 = 0, y2 = 0;
  std::string text;
  Rgb colour;          // text: fore colour; box: outline
  Rgb fill;            // box only
  double fontPoints = 0;  // text only
};

class FakeServices;

class FakeForm final : public Form {
 public:
  FakeForm(FakeServices& services, const FormDesign& design, FormEvents& events);
  ~FakeForm() override;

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

  // What the test reads.
  FormDesign design;
  FormEvents& events;
  std::string caption;
  std::vector<DrawOp> ops;  // everything drawn since creation (or since ops.clear())
  int32_t timerInterval = 0;
  int focus = -1;
  bool visible = false;
  bool centred = false;
  Rgb foreColour;
  double fontPoints = 0;

  // Ops after the last Clear.
  std::vector<DrawOp> LastFrame() const;
  // The sprites of ops, as "picture@x,y" strings, in order.
  static std::vector<std::string> Sprites(const std::vector<DrawOp>& ops);

 private:
  FakeServices& services_;
};

class FakeServices final : public Services {
 public:
  std::unique_ptr<Form> CreateForm(const FormDesign& design, FormEvents& events) override;
  void PumpEvents() override;
  void Sleep(int32_t ms) override;
  void PlaySound(const std::string& path, int32_t flags) override;
  void MessageBox(const std::string& text, const std::string& title) override;
  std::optional<std::string> ProgramFolder() override { return folder; }
  std::string ReadFile(const std::string& path) override;
  bool ReplaceFile(const std::string& path, const std::string& content,
                   const StillWanted& stillWanted) override;
  void SeedRandomFromClock() override;
  double Random() override;
  [[noreturn]] void EndProgram() override;

  // Scripted random numbers, taken from the front; 0.0 once they run out.
  std::deque<double> randoms;
  int randomDraws = 0;
  int seeds = 0;
  int pumps = 0;
  std::function<void()> onPump;        // runs inside each pump
  std::function<void()> onMessageBox;  // runs while a box is open
  std::vector<int32_t> sleeps;
  std::vector<std::string> sounds;  // "path flags"
  struct Box {
    std::string text, title;
  };
  std::vector<Box> boxes;
  std::optional<std::string> folder = "/prog";
  // The files the game reads and saves, by path: nothing touches the disk.
  std::map<std::string, std::string> files;
  bool savesFail = false;            // every ReplaceFile fails, leaving the file as it was
  std::vector<std::string> saves;    // "path content" of every save that was made
  // Every call in order, as short text lines ("Pump", "Sleep 3000", "Show [ ZANTHORP ]", ...).
  std::vector<std::string> log;
  // "frmMain imgBeeMask/imgBee" for each sprite a window drew that its design does not list
  // (its pictures are made ready with the window).
  std::vector<std::string> unlistedSprites;
  // Forms alive now, in order of creation.
  std::vector<FakeForm*> forms;
  // Captions of every form ever created, in order.
  std::vector<std::string> created;

  FakeForm* FormCaptioned(const std::string& caption) const;
};

}  // namespace zanthorp::testing

#include "fake_platform.h"

#include <algorithm>
#include <sstream>

#include "platform/twips.h"

namespace zanthorp::testing {
namespace {

// Default stream formatting drops trailing zeros and keeps six significant digits: 3412.5 gives
// "3412.5" and 100.0 gives "100".
std::string Num(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

DrawOp Op(DrawOp::Kind kind) {
  DrawOp op;
  op.kind = kind;
  return op;
}

}  // namespace

std::string PicName(Pic p) {
  std::string name(Info(p).file);
  return name.substr(0, name.size() - 4);
}

FakeForm::FakeForm(FakeServices& services, const FormDesign& d, FormEvents& e)
    : design(d), events(e), caption(d.caption), timerInterval(d.timerInterval),
      foreColour(d.foreColour), fontPoints(d.fontPoints), services_(services) {}

FakeForm::~FakeForm() {
  services_.log.push_back("Unload " + design.caption);
  auto& f = services_.forms;
  // Removes the plain pointer that CreateForm stored, so forms is not left with a dangling one.
  f.erase(std::remove(f.begin(), f.end(), this), f.end());
}

// Outer size by the platform's fixed frame metrics.
int32_t FakeForm::Width() const { return OuterWidth(design.clientWidth); }
int32_t FakeForm::Height() const { return OuterHeight(design.clientHeight, !design.menus.empty()); }
void FakeForm::CentreOnScreen() {
  centred = true;
  services_.log.push_back("Centre");
}
void FakeForm::Show() {
  visible = true;
  services_.log.push_back("Show " + design.caption);
}
void FakeForm::Hide() {
  visible = false;
  services_.log.push_back("Hide " + design.caption);
}
void FakeForm::SetCaption(const std::string& c) { caption = c; }
void FakeForm::SetTimerInterval(int32_t ms) {
  timerInterval = ms;
  services_.log.push_back("Timer " + std::to_string(ms));
}
void FakeForm::SetFocus(int button) {
  services_.log.push_back("Focus " + std::to_string(button));
  if (focus == button) return;
  focus = button;
  events.ButtonGotFocus(button);
}
void FakeForm::Clear() {
  ops.push_back(Op(DrawOp::Clear));
  services_.log.push_back("Clear");
}
void FakeForm::DrawSprite(Pic mask, Pic picture, double x, double y) {
  DrawOp op = Op(DrawOp::Sprite);
  op.mask = mask;
  op.picture = picture;
  op.x = x;
  op.y = y;
  ops.push_back(op);
  // A window's pictures are made ready with it: one it draws must be among them.
  if (std::find(design.sprites.begin(), design.sprites.end(), SpritePair{mask, picture}) ==
      design.sprites.end())
    services_.unlistedSprites.push_back(design.name + " " + PicName(mask) + "/" +
                                        PicName(picture));
  services_.log.push_back("Sprite " + PicName(picture) + " " + Num(x) + " " + Num(y));
}
void FakeForm::SetForeColour(Rgb c) { foreColour = c; }
void FakeForm::SetFontSize(double points) { fontPoints = points; }
void FakeForm::Print(double x, double y, const std::string& text) {
  DrawOp op = Op(DrawOp::Text);
  op.x = x;
  op.y = y;
  op.text = text;
  op.colour = foreColour;
  op.fontPoints = fontPoints;
  ops.push_back(op);
  services_.log.push_back("Text " + Num(x) + " " + Num(y) + " " + text);
}
void FakeForm::DrawBox(double x1, double y1, double x2, double y2) {
  DrawOp op = Op(DrawOp::Box);
  op.x = x1;
  op.y = y1;
  op.x2 = x2;
  op.y2 = y2;
  op.colour = foreColour;
  op.fill = design.fillColour;
  ops.push_back(op);
  services_.log.push_back("Box " + Num(x1) + " " + Num(y1) + " " + Num(x2) + " " + Num(y2));
}
void FakeForm::ForceRepaint() {
  ops.push_back(Op(DrawOp::Repaint));
  services_.log.push_back("Repaint");
}

std::vector<DrawOp> FakeForm::LastFrame() const {
  // Searches backwards for the last Clear; base() points one past the element found, so the Clear
  // itself is left out. Clear, Sprite, Clear, Text gives just the Text, and without a Clear the
  // result is all of ops.
  auto it = std::find_if(ops.rbegin(), ops.rend(),
                         [](const DrawOp& op) { return op.kind == DrawOp::Clear; });
  return {it == ops.rend() ? ops.begin() : it.base(), ops.end()};
}

std::vector<std::string> FakeForm::Sprites(const std::vector<DrawOp>& ops) {
  std::vector<std::string> out;
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Sprite) out.push_back(PicName(op.picture) + "@" + Num(op.x) + "," + Num(op.y));
  return out;
}

std::unique_ptr<Form> FakeServices::CreateForm(const FormDesign& design, FormEvents& events) {
  auto form = std::make_unique<FakeForm>(*this, design, events);
  forms.push_back(form.get());
  created.push_back(design.caption);
  log.push_back("Create " + design.caption);
  return form;
}

void FakeServices::PumpEvents() {
  // Counted before the callback runs, so onPump can tell the first pump from later ones.
  ++pumps;
  log.push_back("Pump");
  if (onPump) onPump();
}

void FakeServices::Sleep(int32_t ms) {
  sleeps.push_back(ms);
  log.push_back("Sleep " + std::to_string(ms));
}

void FakeServices::PlaySound(const std::string& path, int32_t flags) {
  sounds.push_back(path + " " + std::to_string(flags));
  log.push_back("Sound " + path + " " + std::to_string(flags));
}

void FakeServices::MessageBox(const std::string& text, const std::string& title) {
  boxes.push_back({text, title});
  log.push_back("MessageBox " + title);
  if (onMessageBox) onMessageBox();
}

std::string FakeServices::ReadFile(const std::string& path) {
  log.push_back("Read " + path);
  const auto it = files.find(path);
  return it == files.end() ? std::string() : it->second;
}

bool FakeServices::ReplaceFile(const std::string& path, const std::string& content,
                               const StillWanted& stillWanted) {
  log.push_back("Save " + path);
  const auto it = files.find(path);
  // A missing file reaches stillWanted as nullopt, which sets it apart from an empty one. With
  // savesFail set stillWanted is not asked, and an empty stillWanted makes the save unconditional.
  const std::optional<std::string> current =
      it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
  if (savesFail || (stillWanted && !stillWanted(current))) return false;
  files[path] = content;
  saves.push_back(path + " " + content);
  return true;
}

void FakeServices::SeedRandomFromClock() {
  ++seeds;
  log.push_back("Seed");
}

double FakeServices::Random() {
  ++randomDraws;
  if (randoms.empty()) return 0.0;
  const double r = randoms.front();
  randoms.pop_front();
  return r;
}

void FakeServices::EndProgram() {
  log.push_back("End");
  // Unwinds out of the game code, so no statement after the call runs, as the noreturn declaration
  // requires.
  throw ProgramEnded{};
}

FakeForm* FakeServices::FormCaptioned(const std::string& caption) const {
  for (FakeForm* f : forms)
    if (f->design.caption == caption) return f;
  return nullptr;
}

}  // namespace zanthorp::testing

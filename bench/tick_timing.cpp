// How evenly the game window's 100 ms timer ticks on the real platform: a window like the game
// window, its timer at 100 ms, a frame like a game frame drawn on every tick, for a while; then
// the mean interval between ticks and the worst deviation from 100 ms.
//
//   tick_timing [SECONDS [bare]]   20 s by default; "bare" draws nothing, to tell the timer's own
//                                  cost from the frame's. Runs on whatever QT_QPA_PLATFORM or
//                                  DISPLAY says.
#include <sys/resource.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/qt_form.h"
#include "platform/qt/qt_services.h"

namespace zanthorp {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTickMs = 100;

FormDesign GameWindowLike() {
  FormDesign d;
  d.name = "frmMain";
  d.caption = "tick timing";
  d.clientWidth = 5940;
  d.clientHeight = 7515;
  d.picture = Pic::frmMainPicture;
  d.foreColour = {255, 255, 192};
  d.fontPoints = 20.25;
  d.keyPreview = true;
  d.menus = {{"ゲーム", {"ハイスコア", "終了"}}, {"ヘルプ", {"あそびかた", "アバウト"}}};
  return d;
}

class Recorder final : public FormEvents {
 public:
  void Timer() override {
    stamps.push_back(Clock::now());
    if (form && draw) DrawFrame(*form, static_cast<int>(stamps.size()));
  }

  // What a busy frame of play draws: the branch, the chick, five brelloks with their letters,
  // three pinch balls and the caption.
  static void DrawFrame(Form& w, int n) {
    w.Clear();
    w.DrawSprite(Pic::imgTreeMask, Pic::imgTree, 500, 500);
    w.DrawSprite(n % 2 ? Pic::imgHinaMask0 : Pic::imgHinaMask1, n % 2 ? Pic::imgHina0 : Pic::imgHina1,
                 2700, 100);
    for (int i = 0; i < 5; ++i) {
      const double x = 200 + 1100 * i, y = 8000 - (n * 60 + i * 1500) % 9500;
      w.DrawSprite(Pic::imgBrellokMask0, Pic::imgBrellok0, x, y);
      w.Print(x + 680, y + 150, std::string(1, char('A' + (n + i) % 25)));
    }
    for (int i = 1; i <= 3; ++i) w.DrawSprite(Pic::imgPinchBallMask, Pic::imgPinchBall, 5800 - 480 * i, 100);
    w.SetCaption("[ ZANTHORP ] スコア : " + std::to_string(n * 100) + "点   ミス : 0回");
  }

  Form* form = nullptr;
  bool draw = true;
  std::vector<Clock::time_point> stamps;
};

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace
}  // namespace zanthorp

int main(int argc, char** argv) {
  using namespace zanthorp;
  const double seconds = argc > 1 ? std::atof(argv[1]) : 20;
  const bool bare = argc > 2 && std::string(argv[2]) == "bare";
  if (!(seconds > 0.5) || (argc > 2 && !bare)) {
    std::fprintf(stderr, "usage: tick_timing [SECONDS > 0.5 [bare]]\n");
    return 2;
  }
  QApplication app(argc, argv);
  QtServices svc;
  Recorder recorder;
  QtForm form(svc, GameWindowLike(), recorder);
  recorder.form = &form;
  recorder.draw = !bare;
  form.CentreOnScreen();
  form.Show();

  const double cpuStart = CpuSeconds();
  const auto wallStart = Clock::now();
  form.SetTimerInterval(kTickMs);
  QTimer::singleShot(static_cast<int>(seconds * 1000), &app, &QCoreApplication::quit);
  app.exec();
  const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
  const double cpu = CpuSeconds() - cpuStart;
  form.SetTimerInterval(0);

  const auto& t = recorder.stamps;
  if (t.size() < 3) {
    std::fprintf(stderr, "tick_timing: only %zu ticks\n", t.size());
    return 1;
  }
  std::vector<double> intervals;
  for (size_t i = 1; i < t.size(); ++i)
    intervals.push_back(std::chrono::duration<double, std::milli>(t[i] - t[i - 1]).count());
  double sum = 0, worst = 0;
  for (double v : intervals) {
    sum += v;
    worst = std::max(worst, std::fabs(v - kTickMs));
  }
  std::vector<double> dev;
  for (double v : intervals) dev.push_back(std::fabs(v - kTickMs));
  std::sort(dev.begin(), dev.end());
  std::printf("ticks %zu\n", t.size());
  std::printf("mean_interval_ms %.3f\n", sum / intervals.size());
  std::printf("worst_deviation_ms %.3f\n", worst);
  std::printf("p99_deviation_ms %.3f\n", dev[dev.size() * 99 / 100]);
  std::printf("cpu_percent %.2f\n", 100 * cpu / wall);
  return 0;
}

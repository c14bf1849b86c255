// The costs that matter on the real Qt surface: the worst frame (20 popped brelloks, 5 pinch
// balls, both banners: a clear and 98 blits) and one whole game tick.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "game/state.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_services.h"

namespace zanthorp {
namespace {

void FillTable(Game& game, BrellokState state) {
  for (int i = 0; i < kSlots; ++i)
    game.BrellokTable[i] = {int16_t(200 * i), int16_t(300 + 250 * i), int16_t('a' + i), int16_t(i % 2), 0,
                            state};
}

void BM_WorstFrame(benchmark::State& st) {
  QtServices svc;
  Game game(svc);
  game.CreateMainWindow();
  FillTable(game, BrellokState::Popped);
  game.PinchBalls = 5;
  game.BreakTime = kTrue;
  for (auto _ : st) {
    game.MissFlash = kTrue;
    game.DrawFrame();
    QtForm::FlushAll();  // as the end of the tick does
  }
}
BENCHMARK(BM_WorstFrame)->Unit(benchmark::kMicrosecond);

void BM_TickWithTwentyRising(benchmark::State& st) {
  QtServices svc;
  Game game(svc);
  game.CreateMainWindow();
  game.MaxBrelloks = 19;
  game.PinchBalls = 3;
  for (auto _ : st) {
    st.PauseTiming();
    FillTable(game, BrellokState::Rising);  // speed 0: they stay where they are
    game.TickCount = 0;
    st.ResumeTiming();
    game.Tick();
    QtForm::FlushAll();
  }
}
BENCHMARK(BM_TickWithTwentyRising)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zanthorp

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

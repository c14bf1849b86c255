// One pass of MoveBrelloks: with every slot taken and rising (the most moving), and from an
// empty table topping up 19 brelloks (the most spawning, a pump after each).
#include <benchmark/benchmark.h>

#include "fake_platform.h"
#include "game/state.h"

namespace zanthorp {
namespace {

struct Bench {
  Bench() { game.CreateMainWindow(); }
  // The fake records every call; keep that record from growing across iterations.
  void Forget() { svc.log.clear(); }

  testing::FakeServices svc;
  Game game{svc};
};

void FullTablePass(benchmark::State& state) {
  Bench b;
  b.game.MaxBrelloks = 19;
  for (int i = 0; i < kSlots; ++i)
    b.game.BrellokTable[i] = {static_cast<int16_t>(200 * i), 6000, 'a', 0, 90, BrellokState::Rising};
  const auto start = b.game.BrellokTable;
  for (auto _ : state) {
    b.game.BrellokTable = start;  // the same climb every time, never past the line
    b.game.MoveBrelloks();
    benchmark::DoNotOptimize(b.game.BrellokTable);
    b.Forget();
  }
}
BENCHMARK(FullTablePass);

void SpawnHeavyPass(benchmark::State& state) {
  Bench b;
  b.game.MaxBrelloks = 19;
  b.game.BaseSpeed = 80;
  for (auto _ : state) {
    b.game.BrellokTable = {};
    b.game.MoveBrelloks();
    benchmark::DoNotOptimize(b.game.BrellokTable);
    b.Forget();
  }
}
BENCHMARK(SpawnHeavyPass);

}  // namespace
}  // namespace zanthorp

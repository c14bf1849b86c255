// The rules of the game in a message box, opened from the title screen and from the game
// window's menu alike.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/state.h"

namespace zanthorp {
namespace {

constexpr char kCR = '\r';  // the box breaks its lines at a carriage return alone

struct RulesLine {
  std::string_view text;
  int breaks;  // carriage returns after the line
};

// Five sections, each a heading, an empty line and two lines of body; two empty lines apart.
constexpr std::array<RulesLine, 15> kRules{{
      {"● ルール ─────────────────────────────", 2},
      {"    風船でのぼってくるオオカミたちからヒナを守ってください。", 1},
      {"    オオカミがヒナのところまで到達してしまうとゲームオーバーです。", 3},
      {"● オオカミの倒し方 ─────────────────────────", 2},
      {"    風船に描かれた「Ａ」～「Ｚ」のキーを押して風船を割ります。", 1},
      {"    ミスするとオオカミのスピードが速くなってしまうぞ！！", 3},
      {"● ピンチボールの使い方 ───────────────────────", 2},
      {"    ピンチになったら「Enter」キーを押してください。", 1},
      {"    ピンチボールの数だけ使えます。 (ただし、得点にはなりません。)", 3},
      {"● スコアについて ──────────────────────────", 2},
      {"    オオカミを１匹倒すとプラス１００点。ミスするとマイナス１００点です。", 1},
      {"    ミスに注意して高得点を目指しましょう。", 3},
      {"● ブレイクタイムとゲームの一時中断について ───────────────", 2},
      {"    ブレイクタイムではオオカミは襲ってきません。パニクった頭と目を休憩させましょう。", 1},
      {"    ゲームを一時中断したいときは「ESC」キーを押します。再度押すと再開します。", 2},
}};

std::string RulesText() {
  std::string text;
  for (const RulesLine& line : kRules) {
    text += line.text;
    text.append(static_cast<std::size_t>(line.breaks), kCR);
  }
  return text;
}

}  // namespace

void Game::ShowHowToPlay() { svc.MessageBox(RulesText(), "あそびかた"); }

}  // namespace zanthorp

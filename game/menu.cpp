// The game window's menu: the best-score box, quitting, the rules and the about box. None of
// them pauses the game or changes its state.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/state.h"

namespace zanthorp {
namespace {

constexpr std::string_view kParagraph = "\r\r";  // the box breaks its lines at a CR alone

}  // namespace

void Game::MenuClick(int item) {
  switch (item) {
    case menGameHiScore:
      ShowHiScoreBox();
      break;
    case menGameQuite:
      GameOver();
    case menHelpPlay:
      ShowHowToPlay();
      break;
    case menHelpAbout:
      ShowAboutBox();
      break;
    default:  // no such item
      break;
  }
}

// The best score read at start-up, never the running game's score.
void Game::ShowHiScoreBox() {
  std::string text = "ハイスコア : " + std::to_string(Points(HiScore)) + " 点";
  text += kParagraph;
  text += "新記録に挑戦！！ がんばって！！";
  svc.MessageBox(text, "ハイスコア");
}

void Game::ShowAboutBox() {
  std::string text = "[ ZANTHORP (ザンソープ) ] Ver1.0";
  text += kParagraph;
  text += "Copyright (C) 2026 ZANTHORP 開発チーム";
  text += kParagraph;
  text += "ご意見・ご感想は、同梱の README をご覧ください。";
  svc.MessageBox(text, "アバウト");
}

}  // namespace zanthorp

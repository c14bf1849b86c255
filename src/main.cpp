// ZANTHORP: QApplication, then the game's start-up; the game lives in window events.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/state.h"
#include "platform/picture_bank.h"
#include "platform/qt_services.h"

namespace {

bool DisplayConfigured() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform) return true;
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

void ReportNoDisplay() {
  std::fputs("zanthorp: cannot open a display (no X server or Wayland compositor found)\n", stderr);
  std::_Exit(1);
}

// Qt's own chatter (no sound server, platform plugin notes) is not the player's business; a
// display that cannot be opened gets one plain line instead of an abort.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    if (message.contains(QLatin1String("platform plugin"))) ReportNoDisplay();
    std::fprintf(stderr, "zanthorp: %s\n", qPrintable(message));
    std::abort();
  }
  const char* category = context.category ? context.category : "";
  if (std::strncmp(category, "qt.", 3) == 0) return;
  if (type == QtCriticalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayConfigured()) ReportNoDisplay();
  qInstallMessageHandler(QuietMessages);
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("zanthorp"));
  app.setWindowIcon(QIcon(QPixmap::fromImage(zanthorp::Picture(zanthorp::Pic::Icon))));
  // The game decides when it ends: at game over, or when the player closes a window.
  app.setQuitOnLastWindowClosed(false);

  zanthorp::QtServices services;
  zanthorp::Game game(services);
  game.Startup();
  return app.exec();
}

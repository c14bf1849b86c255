// ZANTHORP: QApplication, then the game's start-up; the game lives in window events.
#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/state.h"
#include "platform/qt/picture_bank.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/surface.h"

namespace {

bool DisplayConfigured() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform) return true;
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

[[noreturn]] void Fail(const std::string& line) {
  std::fprintf(stderr, "zanthorp: %s\n", line.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

[[noreturn]] void ReportNoDisplay() {
  Fail("cannot open a display (no X server or Wayland compositor found)");
}

// What Qt said while it looked for its platform plugin, so that a failure to start names what
// failed: a platform that does not exist, or a display that could not be reached.
QString missingPlugin;
bool displayUnreachable = false;

QString Quoted(const QString& message) {
  const qsizetype first = message.indexOf(QLatin1Char('"'));
  const qsizetype last = message.indexOf(QLatin1Char('"'), first + 1);
  return first >= 0 && last > first ? message.mid(first + 1, last - first - 1) : QString();
}

[[noreturn]] void ReportStartFailure(const QString& fatal) {
  if (!missingPlugin.isEmpty())
    Fail("cannot start on the display platform '" + missingPlugin.toStdString() +
         "' named by QT_QPA_PLATFORM (no such Qt platform plugin)");
  if (displayUnreachable || !fatal.contains(QLatin1String("platform plugin"))) ReportNoDisplay();
  Fail("cannot start: " + fatal.section(QLatin1Char('\n'), 0, 0).toStdString());
}

// Qt's own chatter (platform plugin notes) is not the player's business; what ends the program
// gets one plain line instead of an abort.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("Could not find the Qt platform plugin")))
    missingPlugin = Quoted(message);
  if (message.contains(QLatin1String("could not connect to display"))) displayUnreachable = true;
  if (type == QtFatalMsg) ReportStartFailure(message);
  // Qt would end the program itself right after this one, running what may still print.
  if (message.contains(QLatin1String("X11 connection broke")))
    Fail("the connection to the display was lost");
  const char* category = context.category ? context.category : "";
  if (std::strncmp(category, "qt.", 3) == 0) return;
  if (type == QtCriticalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Without a face that has the game's Japanese, every Japanese glyph is a box: say why.
void CheckJapaneseFont() {
  if (QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
    std::fputs("zanthorp: no Japanese font is installed, so the game's texts show as boxes; "
               "install the package fonts-ipafont-gothic\n", stderr);
}

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayConfigured()) ReportNoDisplay();
  qInstallMessageHandler(QuietMessages);
  // Qt's own event dispatcher: the game needs nothing of GLib's main loop, which wakes more
  // often for the same timers and window events.
  if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("zanthorp"));
  app.setWindowIcon(QIcon(QPixmap::fromImage(zanthorp::Picture(zanthorp::Pic::Icon))));
  // The game decides when it ends: at game over, or when the player closes a window.
  app.setQuitOnLastWindowClosed(false);
  CheckJapaneseFont();
  // The toolkit's default font (menus, the level buttons) at its own size, its Japanese from
  // the game's face: left to fontconfig, it would come from a second face, loaded for a dozen
  // words.
  QFont defaultFont = QApplication::font();
  defaultFont.setFamilies(zanthorp::GameFont(defaultFont.pointSizeF()).families());
  QApplication::setFont(defaultFont);

  zanthorp::QtServices services;
  zanthorp::Game game(services);
  game.Startup();
  return app.exec();
}

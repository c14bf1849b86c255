#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/qt/files.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/surface.h"

namespace zanthorp {
namespace {

// A message box that lays its lines out as written: Qt would wrap any line wider than 500
// pixels, and the rules have longer ones.
class GameMessageBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || !label->wordWrap()) return;
    label->setWordWrap(false);
    setFixedSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(0, 0);
    adjustSize();
    setFixedSize(size());
  }
};

}  // namespace

QtServices::QtServices() = default;
QtServices::~QtServices() = default;

std::unique_ptr<Form> QtServices::CreateForm(const FormDesign& design, FormEvents& events) {
  return std::make_unique<QtForm>(*this, design, events);
}

void QtServices::PumpEvents() {
  // Handles what is waiting and what was just drawn; after a window was shown or a menu or a
  // box closed, also what the window system has yet to send for it (an area to repaint), which
  // takes a round trip to the display: a wait may follow.
  QtForm::FlushAll();
  if (catchUp_) {
    catchUp_ = false;
    QGuiApplication::sync();
  } else {
    QCoreApplication::processEvents();
  }
}

void QtServices::Sleep(int32_t ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void QtServices::PlaySound(const std::string& path, int32_t /*flags: always asynchronous*/) {
  // A missing file, or one that is no short WAV, plays the desktop's default sound instead.
  if (path.empty() || !sound_.Play(path)) QApplication::beep();
}

void QtServices::MessageBox(const std::string& text, const std::string& title) {
  QtForm* opener = active_;
  // A CR alone is the game's line break.
  QString body = QString::fromUtf8(text.c_str());
  body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  GameMessageBox box(QMessageBox::Information, QString::fromUtf8(title.c_str()), body,
                     QMessageBox::Ok, opener ? opener->window() : nullptr);
  box.setTextFormat(Qt::PlainText);
  // One Japanese face for the whole text, so that blanks beside kanji and kana are alike.
  box.setFont(GameFont(9));
  box.exec();
  catchUp_ = true;
  // Without a window manager nobody gives the focus back, and the keys would go nowhere.
  if (opener && opener == active_) opener->window()->activateWindow();
}

std::optional<std::string> QtServices::ProgramFolder() {
  if (!folderLooked_) {
    folderLooked_ = true;
    folder_ = files::ProgramFolder();
    if (!folder_)
      std::fputs("zanthorp: cannot find the program's own folder; the best score is neither "
                 "read nor saved\n", stderr);
  }
  return folder_;
}

std::string QtServices::ReadFile(const std::string& path) {
  return files::ReadPrefix(path).value_or(std::string());
}

bool QtServices::ReplaceFile(const std::string& path, const std::string& content,
                             const StillWanted& stillWanted) {
  return files::Replace(path, content, stillWanted);
}

void QtServices::SeedRandomFromClock() { random_.SeedFromClock(); }
double QtServices::Random() { return random_.Next(); }

void QtServices::EndProgram() {
  // At once: no later event of any window is handled, and nothing is torn down that could
  // still print or block.
  std::fflush(nullptr);
  std::_Exit(0);
}

void QtServices::Forget(QtForm* form) {
  if (active_ == form) active_ = nullptr;
}

}  // namespace zanthorp

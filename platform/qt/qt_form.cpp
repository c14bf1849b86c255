#include "platform/qt/qt_form.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <thread>

#include "platform/qt/keys.h"
#include "platform/qt/picture_bank.h"
#include "platform/twips.h"

namespace zanthorp {
namespace {

QString ToQString(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

constexpr double kUnknownRefreshHz = 60;

}  // namespace

FormWindow::FormWindow(QtForm& owner) : QWidget(nullptr), owner_(&owner) {}

bool FormWindow::event(QEvent* e) {
  // Key preview: every key press goes to the game before anything else sees it, Tab included.
  if (owner_ && owner_->design_.keyPreview && e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    owner_->OnKey(key->key(), key->modifiers().testFlag(Qt::KeypadModifier));
    return true;
  }
  return QWidget::event(e);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* e) {
  if (owner_) {
    const int i = owner_->ButtonIndex(watched);
    if (i >= 0 && e->type() == QEvent::FocusIn) owner_->OnButtonFocus(i);
    if (i >= 0 && e->type() == QEvent::MouseMove) owner_->OnButtonMouseMove(i);
  }
  return QWidget::eventFilter(watched, e);
}

void FormWindow::closeEvent(QCloseEvent* e) {
  if (owner_ && e->spontaneous()) owner_->OnPlayerClose();
  QWidget::closeEvent(e);
}

SurfaceView::SurfaceView(QtForm& owner, QWidget* parent) : QWidget(parent), owner_(&owner) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::paintEvent(QPaintEvent* e) {
  if (!owner_) return;
  const QImage& surface = owner_->surface_.image();
  QPainter p(this);
  QBackingStore* store = backingStore();
  QPaintEngine* engine = p.paintEngine();
  const bool intoStore = store && engine && engine->paintDevice() == store->paintDevice();
  auto* target = intoStore && store->paintDevice()->devType() == QInternal::Image
                     ? static_cast<QImage*>(store->paintDevice())
                     : nullptr;
  // What the window was told of since it was last painted, piece by piece; painting anything
  // else, or into anything else, copies the whole region.
  QtForm& form = *owner_;
  const bool told = intoStore && form.piecesTold_ && e->region() == form.regionTold_;
  if (intoStore) {
    form.piecesTold_ = true;
    form.regionTold_ = QRegion();
  }
  std::vector<Surface::Piece> pieces;
  if (intoStore) pieces.swap(form.pendingPieces_);
  if (target && target->depth() == 32 && target->devicePixelRatio() == 1 &&
      (target->format() == QImage::Format_RGB32 ||
       target->format() == QImage::Format_ARGB32_Premultiplied)) {
    // The window's backing store is an image of the surface's own pixel layout: the rows are
    // copied straight into it, which costs a fraction of a painter's set-up for each of a
    // frame's rectangles.
    p.end();
    const QPoint offset = mapTo(window(), QPoint(0, 0));
    const QRect inside = target->rect().translated(-offset) & surface.rect();
    const auto copyRect = [&](const QRect& rect) {
      const QRect r = Meet(rect, inside);
      CopyPixels(surface, r, *target, r.topLeft() + offset);
    };
    const auto copyPiece = [&](const Surface::Piece& piece, const QRect& within) {
      piece.ForEachPart(within, copyRect);
    };
    if (!told || !Surface::PiecesCheaper(pieces, e->region(), inside)) {
      for (const QRect& r : e->region()) copyRect(r);
      return;
    }
    // Only what the pieces touched differs from what the window holds. Without buttons the
    // region is just what the pieces cover; with them, parts under a button may have been
    // left out, and what is under a button is copied whole: the button is painted over it
    // again and lets some of it through.
    if (std::none_of(form.buttons_.begin(), form.buttons_.end(),
                     [](const FormButton* b) { return b->isVisible(); })) {
      for (const Surface::Piece& piece : pieces) copyPiece(piece, inside);
      return;
    }
    for (const QRect& rect : e->region()) {
      const QRect r = rect & inside;
      for (const Surface::Piece& piece : pieces) copyPiece(piece, r);
      for (const FormButton* button : form.buttons_)
        if (button->isVisible()) copyRect(r & button->geometry());
    }
    return;
  }
  // Each rectangle on its own, clipped to itself: with the whole region as its clip, Qt copies
  // the image on its thread pool, which costs more than the copy.
  for (const QRect& r : e->region()) {
    p.setClipRect(r);
    p.drawImage(r.topLeft(), surface, r);
  }
}

void SurfaceView::mouseMoveEvent(QMouseEvent* e) {
  // A move over a button reaches here too when the button passes it on; only the bare
  // drawing area counts.
  if (owner_ && !childAt(e->position().toPoint())) owner_->OnSurfaceMouseMove();
  QWidget::mouseMoveEvent(e);
}

FormButton::Look FormButton::Now() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return {int(option.state),  int(option.features),     option.text, option.rect.size(),
          option.palette.cacheKey(), option.icon.cacheKey(), font(), style(),
          devicePixelRatioF()};
}

const std::vector<QPoint>& FormButton::SeeThrough() {
  Look now = Now();
  if (now == look_) return seeThrough_;
  look_ = std::move(now);
  ++version_;
  seeThrough_.clear();
  const QSize size = this->size();
  if (look_.ratio != 1) {
    // Painted at another scale than the surface's pixels: count every pixel.
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) seeThrough_.emplace_back(x, y);
    return seeThrough_;
  }
  // The button painted alone over different grounds: where they show, it lets them through.
  const QRgb grounds[] = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(128, 64, 192)};
  std::vector<QImage> painted;
  for (QRgb ground : grounds) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    painted.push_back(std::move(image));
  }
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      if (painted[0].pixel(x, y) != painted[1].pixel(x, y) ||
          painted[0].pixel(x, y) != painted[2].pixel(x, y))
        seeThrough_.emplace_back(x, y);
  return seeThrough_;
}

void FormButton::paintEvent(QPaintEvent* e) {
  // As a push button paints itself; but where only its frame is repainted (what shows through
  // a corner changed), the label, which lies inside the contents, is left out: laying it out
  // costs most of the paint, and it would land outside what is repainted.
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  if (!e->region().intersects(style()->subElementRect(QStyle::SE_PushButtonContents, &option, this))) {
    option.text.clear();
    option.icon = QIcon();
  }
  painter.drawControl(QStyle::CE_PushButton, option);
}

QtForm::QtForm(FormHost& host, const FormDesign& design, FormEvents& events)
    : host_(host),
      design_(design),
      events_(events),
      window_(new FormWindow(*this)),
      view_(new SurfaceView(*this, window_)),
      surface_(TwipsToPixels(design.clientWidth), TwipsToPixels(design.clientHeight), design) {
  window_->setObjectName(ToQString(design.name));
  window_->setWindowTitle(ToQString(design.caption));
  window_->setWindowIcon(QIcon(QPixmap::fromImage(Picture(Pic::Icon))));
  window_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  if (design.keyPreview) window_->setFocusPolicy(Qt::StrongFocus);

  BuildMenus();
  const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
  const QSize area(surface_.image().size());
  if (menuBar_) menuBar_->setGeometry(0, 0, area.width(), menuHeight);
  view_->setGeometry(0, menuHeight, area.width(), area.height());
  window_->setFixedSize(area.width(), area.height() + menuHeight);
  BuildButtons();
  // A window's pictures load with it, not when first drawn: a first pop in play would wait
  // for its four pictures to be decoded.
  for (const SpritePair& s : design.sprites) SpriteOf(s.mask, s.picture);

  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { OnTimer(); });
  SetTimerInterval(design.timerInterval);
  Live().push_back(this);
}

QtForm::~QtForm() {
  // Unloading may happen inside one of the window's own events: stop everything now, delete
  // the widgets once that event is over.
  timer_.stop();
  std::erase(Live(), this);
  window_->Detach();
  view_->Detach();
  window_->hide();
  window_->deleteLater();
  host_.Forget(this);
}

void QtForm::BuildMenus() {
  if (design_.menus.empty()) return;
  menuBar_ = new QMenuBar(window_);
  int id = 0;
  for (const MenuDesign& m : design_.menus) {
    QMenu* menu = menuBar_->addMenu(ToQString(m.caption));
    for (const std::string& item : m.items) {
      QAction* action = menu->addAction(ToQString(item));
      QObject::connect(action, &QAction::triggered, [this, id] { OnMenuItem(id); });
      ++id;
    }
  }
}

void QtForm::BuildButtons() {
  buttons_.assign(design_.buttons.size(), nullptr);
  underButtons_.assign(design_.buttons.size(), UnderButton());
  for (size_t i = 0; i < design_.buttons.size(); ++i) {
    const ButtonDesign& b = design_.buttons[i];
    auto* button = new FormButton(ToQString(b.caption), view_);
    button->setObjectName(ToQString(b.name));
    button->setGeometry(TwipsToPixels(b.left), TwipsToPixels(b.top), TwipsToPixels(b.width),
                        TwipsToPixels(b.height));
    if (b.fontPoints > 0) button->setFont(GameFont(b.fontPoints));
    // Outside a dialog only an auto-default button takes Enter; Space works anyway.
    button->setAutoDefault(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setMouseTracking(true);
    button->installEventFilter(window_);
    const int index = static_cast<int>(i);
    QObject::connect(button, &QPushButton::clicked, [this, index] { events_.ButtonClick(index); });
    buttons_[i] = button;
  }
  // The tab order is the design's, whatever order the buttons were listed in.
  std::vector<size_t> order(buttons_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
    return design_.buttons[a].tabIndex < design_.buttons[b].tabIndex;
  });
  for (size_t k = 1; k < order.size(); ++k)
    QWidget::setTabOrder(buttons_[order[k - 1]], buttons_[order[k]]);
  if (!order.empty()) buttons_[order.front()]->setFocus(Qt::OtherFocusReason);
}

int32_t QtForm::Width() const { return OuterWidth(design_.clientWidth); }
int32_t QtForm::Height() const { return OuterHeight(design_.clientHeight, !design_.menus.empty()); }

void QtForm::CentreOnScreen() {
  QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect s = screen->geometry();
  const double left = s.width() * double(kTwipsPerPixel) / 2 - Width() / 2.0;
  const double top = s.height() * double(kTwipsPerPixel) / 2 - Height() / 2.0;
  window_->move(s.x() + TwipsToPixels(left), s.y() + TwipsToPixels(top));
}

void QtForm::Show() {
  window_->show();
  window_->raise();
  // Without a window manager nothing else makes the new window take the keys.
  window_->activateWindow();
  if (design_.keyPreview) window_->setFocus(Qt::OtherFocusReason);
  host_.Shown(this);
}

void QtForm::Hide() { window_->hide(); }

void QtForm::SetCaption(const std::string& caption) {
  const QString title = ToQString(caption);
  if (window_->windowTitle() != title) window_->setWindowTitle(title);
}

void QtForm::SetTimerInterval(int32_t ms) {
  // A Qt timer with interval 0 fires continuously; for the game 0 means stopped.
  if (ms <= 0) {
    timer_.stop();
    return;
  }
  timer_.start(ms);
}

void QtForm::OnTimer() {
  // A tick never runs inside a tick, nor inside a menu command (the results it may show hold
  // the window): a timeout that comes while either pumps events is dropped.
  if (busy_) return;
  busy_ = true;
  RunThenFlush([this] { events_.Timer(); });
  busy_ = false;
}

void QtForm::SetFocus(int button) {
  if (button < 0 || button >= static_cast<int>(buttons_.size())) return;
  buttons_[button]->setFocus(Qt::OtherFocusReason);
  OnButtonFocus(button);
}

void QtForm::OnButtonFocus(int i) {
  // GotFocus only when the focus comes from another control, not when the window regains it.
  if (focusButton_ == i) return;
  focusButton_ = i;
  events_.ButtonGotFocus(i);
}

void QtForm::OnButtonMouseMove(int i) { events_.ButtonMouseMove(i); }
void QtForm::OnSurfaceMouseMove() { events_.FormMouseMove(); }
void QtForm::OnKey(int qtKey, bool keypad) {
  RunThenFlush([&] { events_.KeyDown(VirtualKeyCode(qtKey, keypad), 0); });
}

// A tick or a key tells the window what it drew once it is done, with no flush posted for it
// meanwhile (a key handled in a tick's pump is inside the tick).
void QtForm::RunThenFlush(const std::function<void()>& handler) {
  const bool outer = !flushesAtEnd_;
  flushesAtEnd_ = true;
  handler();
  if (outer) flushesAtEnd_ = false;
  Flush();
}
void QtForm::OnPlayerClose() { host_.PlayerClosed(); }

void QtForm::OnMenuItem(int id) {
  // The item's command runs once its menu has closed, as its own event: a command that holds
  // the thread (the results) must not leave the open menu on the screen.
  FormWindow* window = window_;
  QMetaObject::invokeMethod(
      window,
      [window, id] {
        QtForm* form = window->owner();
        if (!form) return;
        const bool wasBusy = form->busy_;
        form->busy_ = true;
        form->host_.WindowSystemBusy();
        form->events_.MenuClick(id);
        if (window->owner()) form->busy_ = wasBusy;
      },
      Qt::QueuedConnection);
}

int QtForm::ButtonIndex(QObject* o) const {
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i] == o) return static_cast<int>(i);
  return -1;
}

// Only what changed goes to the screen: a frame redraws the whole scene on the surface, but
// most of the window is the same background from frame to frame. What a frame changes is told
// to the window once, when the frame is done: at the end of the event that drew it, or when
// events are pumped; a posted flush makes sure of it whatever drew.
void QtForm::Changed() {
  if (flushPosted_ || flushesAtEnd_) return;
  flushPosted_ = true;
  FormWindow* window = window_;
  QMetaObject::invokeMethod(
      window,
      [window] {
        if (QtForm* form = window->owner()) {
          form->flushPosted_ = false;
          form->Flush();
        }
      },
      Qt::QueuedConnection);
}

void QtForm::Flush() {
  if (!surface_.HasChanged()) return;
  // The pieces told are kept for the repaint, to a bound: past it, it copies the whole region.
  QRegion changed = surface_.TakeChanged(piecesTold_ ? &pendingPieces_ : nullptr);
  if (pendingPieces_.size() > Surface::kMostPieces) {
    piecesTold_ = false;
    pendingPieces_.clear();
  }
  for (size_t i = 0; i < buttons_.size(); ++i) LeaveOutUnderButton(i, changed);
  if (changed.isEmpty()) return;
  regionTold_ += changed;
  // Painted now, not when the loop comes round to it: the frame is done, and a posted repaint
  // costs the loop a wake-up of its own.
  view_->repaint(changed);
}

// A button covers the surface under it but for its rounded corners, and repainting a styled
// button costs more than the rest of a frame. Where the pixels that show through it are as
// they were when it was last painted over them, it would be painted again to the same pixels:
// only the corners whose pixels changed are repainted.
void QtForm::LeaveOutUnderButton(size_t i, QRegion& changed) {
  FormButton& button = *buttons_[i];
  const QRect at = button.geometry();
  if (!button.isVisible() || !changed.intersects(at)) return;
  const std::vector<QPoint>& seeThrough = button.SeeThrough();
  const QImage& image = surface_.image();
  UnderButton& under = underButtons_[i];
  std::vector<QRgb> now(seeThrough.size(), 0);
  for (size_t k = 0; k < seeThrough.size(); ++k) {
    const QPoint p = at.topLeft() + seeThrough[k];
    if (image.rect().contains(p)) now[k] = image.pixel(p);
  }
  if (under.version == button.seeThroughVersion()) {
    // A corner each, for the quarters of the button.
    QRect corners[4];
    for (size_t k = 0; k < seeThrough.size(); ++k) {
      if (now[k] == under.pixels[k]) continue;
      const QPoint p = seeThrough[k];
      const int quarter = (p.x() * 2 >= at.width() ? 1 : 0) + (p.y() * 2 >= at.height() ? 2 : 0);
      corners[quarter] |= QRect(p, QSize(1, 1));
    }
    changed -= at;
    for (const QRect& c : corners)
      if (!c.isEmpty()) changed += c.translated(at.topLeft());
  }
  under.version = button.seeThroughVersion();
  under.pixels = std::move(now);
}

void QtForm::FlushAll() {
  for (QtForm* form : Live()) form->Flush();
}

std::vector<QtForm*>& QtForm::Live() {
  static std::vector<QtForm*> forms;
  return forms;
}

void QtForm::Clear() {
  surface_.Clear();
  Changed();
}

void QtForm::DrawSprite(Pic mask, Pic picture, double x, double y) {
  const Sprite& sprite = SpriteOf(mask, picture);
  if (sprite.runs)
    surface_.DrawSprite(*sprite.runs, x, y);
  else
    surface_.DrawSprite(*sprite.mask, *sprite.picture, x, y);
  Changed();
}

void QtForm::SetForeColour(Rgb colour) { surface_.SetForeColour(colour); }
void QtForm::SetFontSize(double points) { surface_.SetFontSize(points); }

void QtForm::Print(double x, double y, const std::string& text) {
  surface_.Print(x, y, ToQString(text));
  Changed();
}

void QtForm::DrawBox(double x1, double y1, double x2, double y2) {
  surface_.DrawBox(x1, y1, x2, y2);
  Changed();
}

void QtForm::ForceRepaint() {
  // What changed is painted and shown now; the rest of the window shows the surface already.
  Flush();
  if (!regionTold_.isEmpty()) view_->repaint(regionTold_);
  // A forced repaint is on screen only once the screen has shown it: pace them to the
  // screen's refresh, or a fast machine draws a whole bee sweep between two refreshes.
  QScreen* screen = window_->screen();
  double hz = screen ? screen->refreshRate() : 0;
  if (!(hz >= 1)) hz = kUnknownRefreshHz;
  const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1.0 / hz));
  const auto due = lastForcedRepaint_ + period;
  if (std::chrono::steady_clock::now() < due) std::this_thread::sleep_until(due);
  lastForcedRepaint_ = std::chrono::steady_clock::now();
}

}  // namespace zanthorp

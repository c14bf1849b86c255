// What the end-to-end test needs from X that xdotool cannot do without a window manager:
//   xclient close WINDOW   asks the window to close as its close box does (WM_DELETE_WINDOW)
//   xclient clipboard      prints the CLIPBOARD selection as UTF-8 text
// Exits 0 on success, 1 on any failure, with one line on stderr.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

int Fail(const char* what) {
  std::fprintf(stderr, "xclient: %s\n", what);
  return 1;
}

bool HasDeleteProtocol(Display* d, Window w, Atom deleteWindow) {
  Atom* protocols = nullptr;
  int count = 0;
  if (!XGetWMProtocols(d, w, &protocols, &count)) return false;
  bool found = false;
  for (int i = 0; i < count; ++i) found = found || protocols[i] == deleteWindow;
  XFree(protocols);
  return found;
}

// The very message a window manager sends when the player clicks the close box.
int Close(Display* d, Window w) {
  const Atom wmProtocols = XInternAtom(d, "WM_PROTOCOLS", False);
  const Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
  if (!HasDeleteProtocol(d, w, deleteWindow)) return Fail("window does not take WM_DELETE_WINDOW");
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = wmProtocols;
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(deleteWindow);
  e.xclient.data.l[1] = CurrentTime;
  if (!XSendEvent(d, w, False, NoEventMask, &e)) return Fail("XSendEvent failed");
  XSync(d, False);
  return 0;
}

int Clipboard(Display* d) {
  const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
  const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  const Atom target = XInternAtom(d, "XCLIENT_CLIPBOARD", False);
  const Window me = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  XConvertSelection(d, clipboard, utf8, target, me, CurrentTime);
  XFlush(d);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < deadline) {
    XEvent e;
    if (!XCheckTypedWindowEvent(d, me, SelectionNotify, &e)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    if (e.xselection.property == None) return Fail("the clipboard is empty");
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, me, target, 0, 1 << 20, True, AnyPropertyType, &type, &format,
                           &items, &left, &data) != Success)
      return Fail("cannot read the clipboard");
    if (data) {
      std::fwrite(data, 1, items * (format / 8), stdout);
      XFree(data);
    }
    return 0;
  }
  return Fail("no answer from the clipboard's owner");
}

}  // namespace

int main(int argc, char** argv) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return Fail("cannot open the display");
  int status = 2;
  if (argc == 3 && std::strcmp(argv[1], "close") == 0) {
    char* end = nullptr;
    const unsigned long w = std::strtoul(argv[2], &end, 0);
    status = (*argv[2] && !*end && w) ? Close(d, static_cast<Window>(w)) : Fail("bad window id");
  } else if (argc == 2 && std::strcmp(argv[1], "clipboard") == 0) {
    status = Clipboard(d);
  } else {
    status = Fail("usage: xclient close WINDOW | xclient clipboard");
  }
  XCloseDisplay(d);
  return status;
}

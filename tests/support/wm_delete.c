/* What a window manager's close box sends: the WM_DELETE_WINDOW client
 * message (WM_PROTOCOLS) to the window named in hex or decimal, on $DISPLAY.
 * xdotool's windowclose destroys the window instead. Exit 0 once the message
 * has reached the server, 2 on a bad argument or no display. The shell tests
 * build it with cc -lX11. */
#include <X11/Xlib.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  char* end = NULL;
  Window w = (Window)strtoul(argv[1], &end, 0);
  if (!end || *end || w == 0) return 2;
  Display* d = XOpenDisplay(NULL);
  if (!d) return 2;
  XEvent e = {0};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XSync(d, False);
  XCloseDisplay(d);
  return 0;
}

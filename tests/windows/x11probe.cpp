/*
 * Answers the window tests' questions about the X server through short-lived Xlib connections.
 * Each call opens the display named by DISPLAY, asks once and closes it again when its Connection
 * goes out of scope.
 */
#include "x11probe.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace x11probe {

namespace {
struct Connection {
    Connection() : d(XOpenDisplay(nullptr)) {
        if (d) XSync(d, False);
    }
    ~Connection() {
        if (d) XCloseDisplay(d);
    }
    Display* d;
};
}  // namespace

std::vector<std::uint64_t> stacking() {
    Connection c;
    std::vector<std::uint64_t> order;
    if (!c.d) return order;
    ::Window root = 0, parent = 0, *kids = nullptr;
    unsigned n = 0;
    // XQueryTree lists the root's children bottom first, which is the order stacking() returns;
    // kids is freed once copied.
    if (XQueryTree(c.d, DefaultRootWindow(c.d), &root, &parent, &kids, &n)) {
        order.assign(kids, kids + n);
        XFree(kids);
    }
    return order;
}

long pixel(int x, int y) {
    Connection c;
    if (!c.d) return -1;
    XImage* img = XGetImage(c.d, DefaultRootWindow(c.d), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!img) return -1;
    const unsigned long p = XGetPixel(img, 0, 0);
    XDestroyImage(img);
    return long(p & 0xFFFFFF);
}

}  // namespace x11probe

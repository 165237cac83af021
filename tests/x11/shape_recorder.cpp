// shape_recorder: writes down every change of a window's bounding shape on an
// X display, as the SHAPE extension reports it (ShapeNotify events), so that a
// test misses none however loaded the machine is.
//
// Usage: shape_recorder OUTPUT_FILE (the display from DISPLAY)
//
// It watches the root window for new top-level windows; for each it asks for
// shape events and writes its shape as it stands at that moment ("initial"),
// then one line per change ("shape"):
//   initial|shape WINDOW X Y WIDTH HEIGHT SHAPED
// with WINDOW in hex and the extents of the bounding shape. The server handles
// requests in order, so the initial line and the events after it together
// describe every shape the window has from then on. "ready" is the first line
// once the root is watched. Runs until the display goes away or it is killed.
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <cstdio>

namespace {

void Write_extents(std::FILE* out, const char* tag, Window window, Display* display) {
    Bool bounding_shaped = False, clip_shaped = False;
    int x = 0, y = 0, xc = 0, yc = 0;
    unsigned w = 0, h = 0, wc = 0, hc = 0;
    if (!XShapeQueryExtents(display, window, &bounding_shaped, &x, &y, &w, &h, &clip_shaped, &xc,
                            &yc, &wc, &hc))
        return;
    std::fprintf(out, "%s 0x%lx %d %d %u %u %d\n", tag, window, x, y, w, h,
                 bounding_shaped ? 1 : 0);
    std::fflush(out);
}

int Ignore_errors(Display*, XErrorEvent*) {
    return 0;  // a window may be gone before we ask about it
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: shape_recorder OUTPUT_FILE\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    Display* display = XOpenDisplay(nullptr);
    if (!out || !display) {
        std::fprintf(stderr, "shape_recorder: cannot open %s\n", out ? "the display" : argv[1]);
        return 2;
    }
    int shape_event = 0, shape_error = 0;
    if (!XShapeQueryExtension(display, &shape_event, &shape_error)) {
        std::fprintf(stderr, "shape_recorder: the display has no SHAPE extension\n");
        return 2;
    }
    XSetErrorHandler(Ignore_errors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::fprintf(out, "ready\n");
    std::fflush(out);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify &&
            event.xcreatewindow.parent == DefaultRootWindow(display)) {
            const Window window = event.xcreatewindow.window;
            XShapeSelectInput(display, window, ShapeNotifyMask);
            Write_extents(out, "initial", window, display);
        } else if (event.type == shape_event + ShapeNotify) {
            const auto& shape = reinterpret_cast<const XShapeEvent&>(event);
            if (shape.kind != ShapeBounding) continue;
            std::fprintf(out, "shape 0x%lx %d %d %d %d %d\n", shape.window, shape.x, shape.y,
                         shape.width, shape.height, shape.shaped ? 1 : 0);
            std::fflush(out);
        }
    }
}

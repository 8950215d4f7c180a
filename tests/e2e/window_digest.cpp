// window_digest WINDOW [FROM_PERCENT]: prints a digest of the pixels of an
// X11 window, from FROM_PERCENT of its height down to its bottom (0, the
// whole window, by default). The end-to-end tests compare two digests to see
// that what a window shows has changed, such as results appearing, without
// reading its widgets; taking the lower part alone leaves out a text cursor
// that blinks in a field above.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: window_digest WINDOW-ID [FROM_PERCENT]\n");
        return 2;
    }
    char* end = nullptr;
    const unsigned long window = std::strtoul(argv[1], &end, 0);
    if (!end || *end != '\0' || window == 0) {
        std::fprintf(stderr, "window_digest: not a window id: %s\n", argv[1]);
        return 2;
    }
    const long fromPercent = argc == 3 ? std::strtol(argv[2], &end, 10) : 0;
    if (argc == 3 && (*end != '\0' || fromPercent < 0 || fromPercent > 99)) {
        std::fprintf(stderr, "window_digest: not a percentage below 100: %s\n", argv[2]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_digest: cannot open the display\n");
        return 1;
    }
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
        std::fprintf(stderr, "window_digest: window %s is not shown\n", argv[1]);
        XCloseDisplay(display);
        return 1;
    }
    const int top = static_cast<int>(attributes.height * fromPercent / 100);
    const unsigned height = static_cast<unsigned>(attributes.height - top);
    XImage* image = XGetImage(display, window, 0, top, static_cast<unsigned>(attributes.width),
                              height, AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "window_digest: cannot read window %s\n", argv[1]);
        XCloseDisplay(display);
        return 1;
    }
    // 64-bit FNV-1a over the pixel values, row by row.
    std::uint64_t digest = 14695981039346656037ull;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            std::uint64_t pixel = XGetPixel(image, x, y);
            for (int byte = 0; byte < 4; ++byte, pixel >>= 8) {
                digest = (digest ^ (pixel & 0xff)) * 1099511628211ull;
            }
        }
    }
    XDestroyImage(image);
    XCloseDisplay(display);
    std::printf("%016llx\n", static_cast<unsigned long long>(digest));
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_watch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace darvelio::bench {

namespace {

// A window that went away while it was watched makes requests about it fail; that
// ends its frames, not the measurement.
int IgnoreErrors(Display*, XErrorEvent*)
{
    // Returning 0 lets Xlib go on after the error instead of the default handler ending the
    // process.
    return 0;
}

// Further grabs of one burst of drawing before its frame is taken as it stands.
constexpr int kMaximalGrabsOfABurst = 8;

}  // namespace

// The Xlib state of one watch; the destructor releases the image, then the damage object, then the
// display, since the first two need the display still open.
struct FrameWatch::Connection {
    Display* display = nullptr;
    int damageEvent = 0;
    Window window = 0;  // the watched top-level window, 0 until one is mapped
    Damage damage = 0;
    // Non-null exactly while segment is attached to the server and mapped here.
    XImage* image = nullptr;
    XShmSegmentInfo segment{};

    ~Connection()
    {
        ReleaseImage();
        if (damage)
            XDamageDestroy(display, damage);
        if (display)
            XCloseDisplay(display);
    }

    void ReleaseImage()
    {
        if (!image)
            return;
        // Detached and synced first, so the server has let go of the segment before shmdt unmaps
        // it here and, with IPC_RMID already set, frees it.
        XShmDetach(display, &segment);
        XSync(display, False);
        XDestroyImage(image);  // frees the XImage, not the segment
        shmdt(segment.shmaddr);
        image = nullptr;
    }

    // A shared-memory image of the window's size, created anew when the size changes.
    bool PrepareImage()
    {
        XWindowAttributes attributes{};
        // Fails once the window is gone, which Grab treats as no frame.
        if (!XGetWindowAttributes(display, window, &attributes))
            return false;
        if (image && image->width == attributes.width && image->height == attributes.height)
            return true;
        ReleaseImage();
        image = XShmCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap, nullptr,
                                &segment, static_cast<unsigned>(attributes.width),
                                static_cast<unsigned>(attributes.height));
        if (!image)
            return false;
        // Grab copies each pixel as one 32-bit word, so other pixel sizes can't be read.
        if (image->bits_per_pixel != 32)
            throw std::runtime_error("the frame watch needs a screen of 32 bits per pixel (Xvfb -screen 0 WxHx24)");
        // Sized by bytes_per_line, which includes any row padding, not by width times four.
        const std::size_t bytes = static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(image->height);
        segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (segment.shmid < 0)
            throw std::runtime_error(std::string("shmget: ") + std::strerror(errno));
        segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
        shmctl(segment.shmid, IPC_RMID, nullptr);  // goes away with the last detach
        segment.readOnly = False;
        XShmAttach(display, &segment);
        // The sync makes the server attach the segment before the first XShmGetImage uses it.
        XSync(display, False);
        return true;
    }
};

FrameWatch::FrameWatch(const char* displayName) : x_(std::make_unique<Connection>())
{
    x_->display = XOpenDisplay(displayName);
    if (!x_->display)
        throw std::runtime_error(std::string("cannot open the X display ") + (displayName ? displayName : "(DISPLAY)"));
    XSetErrorHandler(IgnoreErrors);
    int damageError = 0;
    if (!XDamageQueryExtension(x_->display, &x_->damageEvent, &damageError))
        throw std::runtime_error("the X server has no DAMAGE extension");
    if (!XShmQueryExtension(x_->display))
        throw std::runtime_error("the X server has no MIT-SHM extension");
    // Root substructure events report the MapNotify of every top-level window, which Drain uses to
    // find the program's window.
    XSelectInput(x_->display, DefaultRootWindow(x_->display), SubstructureNotifyMask);
    // Synced so the selection is in force for any window mapped after the constructor returns.
    XSync(x_->display, False);
}

FrameWatch::~FrameWatch() = default;

int FrameWatch::Descriptor() const
{
    return ConnectionNumber(x_->display);
}

bool FrameWatch::Drain()
{
    bool damaged = false;
    Display* display = x_->display;
    // XPending reads only what is already queued or readable, so Drain never blocks.
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        // Dated by the local clock when the event is read, not by server time.
        const Clock::time_point now = Clock::now();
        // Only the first window mapped on the root that isn't override-redirect is taken; later
        // windows and popups are ignored.
        if (event.type == MapNotify && !x_->window && event.xmap.event == DefaultRootWindow(display) &&
            !event.xmap.override_redirect) {
            // The program's window: everything it draws from now on is damage.
            x_->window = event.xmap.window;
            // Raw rectangles send an event for each drawing without the damage ever being
            // subtracted.
            x_->damage = XDamageCreate(display, x_->window, XDamageReportRawRectangles);
            damaged = true;
            lastDamage_ = now;
        } else if (event.type == x_->damageEvent + XDamageNotify) {
            const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (notify.drawable != x_->window)
                continue;
            damaged = true;
            lastDamage_ = now;
            // Multiplied as long so two 16-bit sides can't overflow: 20 by 100 is 2000 and not
            // large, 21 by 100 is 2100 and large.
            if (static_cast<long>(notify.area.width) * notify.area.height > kSmallArea)
                lastLargeDamage_ = now;
        }
    }
    return damaged;
}

Frame FrameWatch::Grab()
{
    Frame frame;
    frame.shownBy = lastDamage_;
    // No window yet, or one that has vanished, gives a frame with no pixels, which Update
    // discards.
    if (!x_->window || !x_->PrepareImage())
        return frame;
    if (!XShmGetImage(x_->display, x_->window, x_->image, 0, 0, AllPlanes))
        return frame;
    frame.width = x_->image->width;
    frame.height = x_->image->height;
    frame.pixels.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height));
    for (int row = 0; row < frame.height; ++row) {
        // Copied row by row because bytes_per_line may exceed width times four.
        const char* line = x_->image->data + static_cast<std::ptrdiff_t>(row) * x_->image->bytes_per_line;
        std::memcpy(frame.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(frame.width), line,
                    static_cast<std::size_t>(frame.width) * sizeof(std::uint32_t));
    }
    return frame;
}

void FrameWatch::Update()
{
    if (!Drain())
        return;
    // Damage that arrived with the grab's reply may be in its pixels: then the grab
    // is taken again, dated by that damage.
    Frame frame = Grab();
    // Drain runs before the count test, so events are always consumed; at most eight grabs are
    // taken, after which the last one stands even if drawing goes on.
    for (int grabs = 1; Drain() && grabs < kMaximalGrabsOfABurst; ++grabs)
        frame = Grab();
    // Dated by the newest damage seen, which may be newer than the pixels when a burst outlasts
    // eight grabs, but never older.
    frame.shownBy = lastDamage_;
    if (!frame.pixels.empty())
        frames_.push_back(std::move(frame));
}

Frame FrameWatch::GrabNow()
{
    // Draining first finds a newly mapped window and brings lastDamage_ up to date; the frame
    // isn't stored in frames_.
    Drain();
    return Grab();
}

void FrameWatch::Focus()
{
    if (!x_->window)
        return;
    XSetInputFocus(x_->display, x_->window, RevertToParent, CurrentTime);
    XSync(x_->display, False);
}

void FrameWatch::PressKey(unsigned long keysym)
{
    if (!x_->window)
        return;
    XKeyEvent key{};
    key.display = x_->display;
    key.window = x_->window;
    key.root = DefaultRootWindow(x_->display);
    key.time = CurrentTime;
    key.same_screen = True;
    // A keysym with no key in the current keyboard mapping gives keycode 0.
    key.keycode = XKeysymToKeycode(x_->display, static_cast<KeySym>(keysym));
    for (const int type : {KeyPress, KeyRelease}) {
        key.type = type;
        XEvent event{};
        event.xkey = key;
        XSendEvent(x_->display, x_->window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    }
    // Flushed so both events leave at once, without waiting for a server reply.
    XFlush(x_->display);
}

std::size_t DifferingPixels(const Frame& a, const Frame& b)
{
    // Example: a 2-by-2 frame against a 3-by-3 one counts 9.
    if (a.width != b.width || a.height != b.height)
        return std::max(a.pixels.size(), b.pixels.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        differing += ((a.pixels[i] ^ b.pixels[i]) & 0xFFFFFFu) != 0;
    return differing;
}

}  // namespace darvelio::bench

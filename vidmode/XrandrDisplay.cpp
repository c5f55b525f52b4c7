// Lists and sets the primary output's modes with XRandR. The X server cannot change its colour
// depth, so a depth request only succeeds when it names the depth the server already has.
#include "vidmode/XrandrDisplay.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cmath>

namespace vidmode {

namespace {

// The primary output, or the first connected output that drives a CRTC.
RROutput PrimaryOutput(Display* display, Window root, XRRScreenResources* resources) {
    // Returns None when no primary output is set, which sends the search to the outputs below.
    RROutput primary = XRRGetOutputPrimary(display, root);
    if (primary != None) return primary;
    for (int i = 0; i < resources->noutput; ++i) {
        XRROutputInfo* info = XRRGetOutputInfo(display, resources, resources->outputs[i]);
        // The info is freed before returning, so only the id outlives the loop; only a connected
        // output already driving a CRTC qualifies.
        bool usable = info != nullptr && info->connection == RR_Connected && info->crtc != None;
        if (info != nullptr) XRRFreeOutputInfo(info);
        if (usable) return resources->outputs[i];
    }
    // Falls back to the first output whatever its state; None when there are no outputs, which
    // leaves OutputHandles invalid.
    return resources->noutput > 0 ? resources->outputs[0] : None;
}

// An output lists mode ids only; their sizes and timings live in the screen's shared mode table,
// searched here one by one.
const XRRModeInfo* FindModeInfo(XRRScreenResources* resources, RRMode id) {
    for (int i = 0; i < resources->nmode; ++i) {
        if (resources->modes[i].id == id) return &resources->modes[i];
    }
    return nullptr;
}

// Rate is the dot clock over the pixels per frame: 148500000 / (2200 * 1125) gives 60 Hz.
int RefreshRate(const XRRModeInfo& mode) {
    double pixelsPerFrame = static_cast<double>(mode.hTotal) * mode.vTotal;
    // Returns 0, the DisplayMode value for the default rate, rather than dividing by zero.
    if (mode.dotClock == 0 || pixelsPerFrame == 0) return 0;
    return static_cast<int>(std::lround(mode.dotClock / pixelsPerFrame));
}

// The resources of the screen and its primary output, freed together.
struct OutputHandles {
    // Each OutputHandles queries the server afresh, so ListModes and Switch see the configuration
    // as it is at that moment.
    Display* display;
    XRRScreenResources* resources = nullptr;
    XRROutputInfo* output = nullptr;
    RROutput outputId = None;

    explicit OutputHandles(Display* d) : display(d) {
        Window root = DefaultRootWindow(display);
        resources = XRRGetScreenResources(display, root);
        // Without resources, output stays null and Valid() is false.
        if (resources == nullptr) return;
        outputId = PrimaryOutput(display, root, resources);
        if (outputId != None) output = XRRGetOutputInfo(display, resources, outputId);
    }
    // The output info is freed before the resources it was read from.
    ~OutputHandles() {
        if (output != nullptr) XRRFreeOutputInfo(output);
        if (resources != nullptr) XRRFreeScreenResources(resources);
    }
    bool Valid() const { return output != nullptr; }
};

}  // namespace

XrandrDisplay::XrandrDisplay() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        error_ = "cannot open the X display";
        return;
    }
    int eventBase = 0, errorBase = 0;
    // The display is closed here, so display_ stays null and every public method returns early.
    if (!XRRQueryExtension(display, &eventBase, &errorBase)) {
        error_ = "the X display has no RandR extension";
        XCloseDisplay(display);
        return;
    }
    display_ = display;
}

XrandrDisplay::~XrandrDisplay() {
    if (display_ != nullptr) XCloseDisplay(display_);
}

// Depth and bits per pixel differ: depth 24 is usually stored in 32-bit pixels; without a matching
// pixmap format the depth itself is returned.
int XrandrDisplay::BitsPerPixel() const {
    int depth = DefaultDepth(display_, DefaultScreen(display_));
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display_, &count);
    int bits = depth;
    for (int i = 0; i < count; ++i) {
        if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
    }
    if (formats != nullptr) XFree(formats);
    return bits;
}

// Every mode gets the same depth, since the server cannot change it.
std::vector<DisplayMode> XrandrDisplay::ListModes() {
    std::vector<DisplayMode> modes;
    if (display_ == nullptr) return modes;
    OutputHandles handles(display_);
    if (!handles.Valid()) return modes;
    int bits = BitsPerPixel();
    for (int i = 0; i < handles.output->nmode; ++i) {
        const XRRModeInfo* info = FindModeInfo(handles.resources, handles.output->modes[i]);
        if (info == nullptr) continue;
        modes.push_back({static_cast<int>(info->width), static_cast<int>(info->height), bits,
                         RefreshRate(*info)});
    }
    return modes;
}

// Width and height come from the whole X screen, not the output's CRTC; the rate stays 0.
DisplayMode XrandrDisplay::CurrentMode() {
    DisplayMode mode;
    if (display_ == nullptr) return mode;
    int screen = DefaultScreen(display_);
    mode.Width = DisplayWidth(display_, screen);
    mode.Height = DisplayHeight(display_, screen);
    mode.Depth = BitsPerPixel();
    return mode;
}

SwitchResult XrandrDisplay::Switch(const DisplayMode& wanted) {
    if (display_ == nullptr) return SwitchResult::DriverFailed;
    int bits = BitsPerPixel();
    int depth = DefaultDepth(display_, DefaultScreen(display_));
    // Either figure is accepted: with depth 24 in 32-bit pixels, both /B24 and /B32 pass, while
    // /B16 gives BadMode.
    if (wanted.Depth != 0 && wanted.Depth != bits && wanted.Depth != depth) {
        return SwitchResult::BadMode;
    }
    OutputHandles handles(display_);
    if (!handles.Valid() || handles.output->crtc == None) return SwitchResult::DriverFailed;

    // Test first: the output must offer a mode of that size.
    RRMode modeId = None;
    // The first mode of the wanted size wins; its rate is not compared.
    for (int i = 0; i < handles.output->nmode && modeId == None; ++i) {
        const XRRModeInfo* info = FindModeInfo(handles.resources, handles.output->modes[i]);
        if (info != nullptr && static_cast<int>(info->width) == wanted.Width &&
            static_cast<int>(info->height) == wanted.Height) {
            modeId = info->id;
        }
    }
    if (modeId == None) return SwitchResult::BadMode;

    XRRCrtcInfo* crtc = XRRGetCrtcInfo(display_, handles.resources, handles.output->crtc);
    if (crtc == nullptr) return SwitchResult::DriverFailed;
    int screen = DefaultScreen(display_);
    Window root = DefaultRootWindow(display_);
    // Keeping the millimetres per pixel keeps the screen's physical size proportional when it is
    // resized.
    double mmPerPixelX = static_cast<double>(DisplayWidthMM(display_, screen)) /
                         DisplayWidth(display_, screen);
    double mmPerPixelY = static_cast<double>(DisplayHeightMM(display_, screen)) /
                         DisplayHeight(display_, screen);

    // The screen can only shrink while no CRTC lies outside it: switch the CRTC off, resize the
    // screen, then drive the CRTC with the new mode.
    XGrabServer(display_);
    // Mode None with no outputs switches the CRTC off.
    Status status = XRRSetCrtcConfig(display_, handles.resources, handles.output->crtc,
                                     CurrentTime, 0, 0, None, RR_Rotate_0, nullptr, 0);
    // If switching off fails, neither the screen size nor the CRTC is touched and the result is
    // DriverFailed.
    if (status == RRSetConfigSuccess) {
        XRRSetScreenSize(display_, root, wanted.Width, wanted.Height,
                         static_cast<int>(std::lround(wanted.Width * mmPerPixelX)),
                         static_cast<int>(std::lround(wanted.Height * mmPerPixelY)));
        RROutput output = handles.outputId;
        // The CRTC keeps its old position and rotation, read before it was switched off.
        status = XRRSetCrtcConfig(display_, handles.resources, handles.output->crtc, CurrentTime,
                                  crtc->x, crtc->y, modeId, crtc->rotation, &output, 1);
    }
    XUngrabServer(display_);
    // XSync makes the server process the queued requests before the CRTC info is freed and the
    // result returned.
    XSync(display_, False);
    XRRFreeCrtcInfo(crtc);
    // Only the last XRRSetCrtcConfig decides the result; the screen resize's outcome is not
    // checked.
    return status == RRSetConfigSuccess ? SwitchResult::Switched : SwitchResult::DriverFailed;
}

}  // namespace vidmode

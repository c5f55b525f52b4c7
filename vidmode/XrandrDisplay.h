// The primary display's modes through the X Resize-and-Rotate extension.
#pragma once

#include <string>
#include <vector>

#include "vidmode/ModeList.h"

struct _XDisplay;  // Xlib's Display, kept out of this header

namespace vidmode {

enum class SwitchResult { Switched, InvalidFlags, RegistryFailed, BadMode, DriverFailed, Unknown };

class XrandrDisplay {
public:
    XrandrDisplay();
    ~XrandrDisplay();
    XrandrDisplay(const XrandrDisplay&) = delete;
    XrandrDisplay& operator=(const XrandrDisplay&) = delete;

    // False when there is no X display or it lacks the extension; `Error()` says why.
    bool IsOpen() const { return display_ != nullptr; }
    const std::string& Error() const { return error_; }

    // Every mode of the primary output, in the order the server lists them.
    std::vector<DisplayMode> ListModes();
    // The primary output's current width, height and bits per pixel (rate unset).
    DisplayMode CurrentMode();
    // Sets the primary output to `mode` (rate ignored); a depth of 0 keeps the current one.
    SwitchResult Switch(const DisplayMode& mode);

private:
    int BitsPerPixel() const;

    ::_XDisplay* display_ = nullptr;
    std::string error_;
};

}  // namespace vidmode

// An image control: shows its picture at the top left, centred or stretched; a transparent
// picture lets the form show through.
#pragma once

#include "platform/Bitmap.h"
#include "platform/Control.h"

namespace marrowby {

class Image : public Control {
  public:
    Image(Container& parent, std::string name);

    Bitmap Picture;
    bool Stretch = false;
    bool Center = false;

    void Paint(Canvas& canvas) override;
};

}  // namespace marrowby

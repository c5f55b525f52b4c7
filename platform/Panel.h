// A panel: a raised, lowered or plain area holding other controls; its caption is centred.
#pragma once

#include "platform/Control.h"

namespace marrowby {

enum class Bevel { None, Raised, Lowered };

class Panel : public Control, public Container {
  public:
    Panel(Container& parent, std::string name);

    Bevel BevelOuter = Bevel::Raised;
    bool ParentBackground = false;  // draw nothing but the children (a transparent group)

    void Paint(Canvas& canvas) override;
    void CollectTexts(std::vector<std::string>& texts) const override;

    Point ScreenOrigin() const override;
    Form& OwnerForm() override { return Control::OwnerForm(); }
    bool IsShowing() const override { return Control::IsShowing(); }
};

}  // namespace marrowby

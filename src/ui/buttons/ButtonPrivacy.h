#pragma once

#include "ui/buttons/ExternalLinkButton.h"

namespace ActionButtons {

// The privacy policy in the system browser.
class ButtonPrivacy final : public ExternalLinkButton {
protected:
    void OpenOutside() override;
};

} // namespace ActionButtons

#pragma once

#include "ui/buttons/ExternalLinkButton.h"

namespace ActionButtons {

// The game's page in the store, to rate it.
class ButtonRateUs final : public ExternalLinkButton {
protected:
    void OpenOutside() override;
};

} // namespace ActionButtons

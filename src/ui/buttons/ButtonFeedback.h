#pragma once

#include "ui/buttons/ExternalLinkButton.h"
#include "ui/buttons/IMailClientOpener.h"

#include <memory>

namespace ActionButtons {

// Writes to support: the mail client with the feedback subject.
class ButtonFeedback final : public ExternalLinkButton {
protected:
    void OnAwake() override;
    void OpenOutside() override;

private:
    std::unique_ptr<IMailClientOpener> _mailClientOpener;
};

} // namespace ActionButtons

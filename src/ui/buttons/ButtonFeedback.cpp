/*
 * Opens the mail client for support, through an opener that OnAwake creates from the device and
 * the support address.
 */
#include "ui/buttons/ButtonFeedback.h"

#include "services/links/ExternalLinks.h"
#include "ui/buttons/MailClientOpener.h"

namespace ActionButtons {

void ButtonFeedback::OnAwake() { _mailClientOpener = std::make_unique<MailClientOpener>(Device(), Links().SupportEmail()); }

void ButtonFeedback::OpenOutside() {
    if (_mailClientOpener) _mailClientOpener->OpenMailClient();
}

} // namespace ActionButtons

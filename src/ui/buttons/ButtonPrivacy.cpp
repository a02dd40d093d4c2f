/*
 * Hands the privacy policy address from the links to the device to open.
 */
#include "ui/buttons/ButtonPrivacy.h"

#include "engine/device/IDeviceInfo.h"
#include "services/links/ExternalLinks.h"

namespace ActionButtons {

void ButtonPrivacy::OpenOutside() { Device().OpenURL(Links().PrivacyPolicyUrl()); }

} // namespace ActionButtons

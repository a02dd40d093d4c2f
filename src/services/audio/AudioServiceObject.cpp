/*
 * Forwards focus changes to the attached service and ignores them when there is none.
 */
#include "services/audio/AudioServiceObject.h"

#include "services/audio/AudioService.h"

namespace Services {

void AudioServiceObject::OnApplicationFocus(bool hasFocus) {
    if (_service) _service->OnApplicationFocus(hasFocus);
}

} // namespace Services

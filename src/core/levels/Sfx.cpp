#include "core/levels/Sfx.h"

#include "core/levels/SoundJournal.h"
#include "data/progress/LocalDeviceSettings.h"
#include "infrastructure/registry/GameContext.h"
#include "services/audio/IAudioService.h"
#include "services/progress/IPersistantProgressService.h"

namespace Core {

namespace {
Infrastructure::GameContext& Context() { return Infrastructure::GameContext::Current(); }
} // namespace

Sfx::Sfx()
    : Sfx(Context().Services().Require<Services::IAudioService>(),
          Context().Services().Require<Services::IPersistantProgressService>(), Context().State<SoundJournal>()) {}

void Sfx::Play(const std::string& name) const {
    // The journal keeps what the player hears; the audio service checks the setting again itself.
    if (!_progress.GetProgress<Data::LocalDeviceSettings>().IsSoundOn()) return;
    _journal.Add(name);
    _audio.PlaySoundOneShot(name);
}

} // namespace Core

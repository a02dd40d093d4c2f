#include "core/levels/Sfx.h"

#include "data/progress/LocalDeviceSettings.h"
#include "infrastructure/registry/AllServices.h"
#include "services/audio/IAudioService.h"
#include "services/progress/IPersistantProgressService.h"

namespace Core {

namespace {
std::vector<std::string>& Journal() {
    static std::vector<std::string> played;
    return played;
}
} // namespace

void Sfx::Play(const std::string& name) {
    auto& services = Infrastructure::AllServices::Container();
    // The journal keeps what the player hears; the audio service checks the setting again itself.
    if (auto* progress = services.Single<Services::IPersistantProgressService>())
        if (!progress->GetProgress<Data::LocalDeviceSettings>().IsSoundOn()) return;
    // Kept short: a long run should not grow it without bound.
    if (Journal().size() > 1000) Journal().erase(Journal().begin(), Journal().begin() + 500);
    Journal().push_back(name);
    if (auto* audio = services.Single<Services::IAudioService>()) audio->PlaySoundOneShot(name);
}

const std::vector<std::string>& Sfx::Played() { return Journal(); }
void Sfx::Reset() { Journal().clear(); }

} // namespace Core

#include "core/levels/Sfx.h"

#include "data/progress/LocalDeviceSettings.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/backend/IBackend.h"
#include "infrastructure/AllServices.h"
#include "services/progress/IPersistantProgressService.h"

namespace Core {

namespace {
std::vector<std::string>& Journal() {
    static std::vector<std::string> played;
    return played;
}
} // namespace

void Sfx::Play(const std::string& name) {
    if (auto* progress = Infrastructure::AllServices::Container().Single<Services::IPersistantProgressService>())
        if (!progress->GetProgress<Data::LocalDeviceSettings>().IsSoundOn()) return;
    // Kept short: a long run should not grow it without bound.
    if (Journal().size() > 1000) Journal().erase(Journal().begin(), Journal().begin() + 500);
    Journal().push_back(name);
    if (Engine::Application* app = Engine::Application::Current()) app->Backend().Audio().PlayOneShot("Sounds/" + name);
}

const std::vector<std::string>& Sfx::Played() { return Journal(); }
void Sfx::Reset() { Journal().clear(); }

} // namespace Core

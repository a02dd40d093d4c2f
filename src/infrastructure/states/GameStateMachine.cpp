/*
 * Builds the four start-up states and hands them to the base class, which owns them and does the
 * switching. No state is entered here; the caller starts the sequence, and from load-progress on
 * each state enters the next by type.
 */
#include "infrastructure/states/GameStateMachine.h"

#include "infrastructure/registry/GameContext.h"
#include "infrastructure/states/BootstrapState.h"
#include "infrastructure/states/EnterGameSceneState.h"
#include "infrastructure/states/LoadGameSceneState.h"
#include "infrastructure/states/LoadProgressState.h"
#include "services/audio/IAudioService.h"
#include "services/gametime/IGameTimeService.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/staticdata/IStaticDataProvider.h"

namespace Infrastructure {

// The order of the AddState calls matters, because the arguments of the later ones are looked up
// while this constructor runs.
GameStateMachine::GameStateMachine(SceneLoader& sceneLoader, ICoroutineRunner& runner, GameContext& context,
                                   IApplicationFocus& focus, Services::IFirebaseBootstrapper& firebaseBootstrapper,
                                   Platform platform) {
    AllServices& services = context.Services();
    // The bootstrap state registers every service; the later states read them.
    AddState(std::make_unique<BootstrapState>(*this, sceneLoader, runner, services, firebaseBootstrapper, platform));
    // Require resolves these services at once, so moving this above the bootstrap state would ask
    // for services that are not registered yet.
    AddState(std::make_unique<LoadProgressState>(
        *this, services.Require<Services::IPersistantProgressService>(), services.Require<Services::ISavedLoadService>(),
        services.Require<Services::IStaticDataProvider>(), services.Require<Services::IResourcesStorageService>()));
    AddState(std::make_unique<LoadGameSceneState>(sceneLoader, *this, context.State<UI::LoadingScreen::Shown>()));
    AddState(std::make_unique<EnterGameSceneState>(*this, context, platform));
}

// Only the active state is disposed, and only when it also implements IDisposable. Before any
// state is entered the cast gets null, yields null and nothing happens.
void GameStateMachine::Dispose() {
    if (auto* disposable = dynamic_cast<IDisposable*>(CurrentState())) disposable->Dispose();
}

} // namespace Infrastructure

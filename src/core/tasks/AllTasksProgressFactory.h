#pragma once

#include "data/progress/AllTasksProgress.h"

#include <memory>

namespace Infrastructure {
class AllServices;
class GameContext;
} // namespace Infrastructure

namespace Services {
class IPersistantProgressService;
class IStaticDataProvider;
} // namespace Services

namespace Core {

// The order progress of the level being played, shared by the tasks controller, the
// hints, the level map and the battle scene. One per run, kept in its context:
// GameContext::Current().State<AllTasksProgressFactory>(). The progress is replaced at
// each level start, so holders ask for it when they need it or keep the shared object.
class AllTasksProgressFactory {
public:
    explicit AllTasksProgressFactory(Infrastructure::GameContext& context);

    // The shared progress; decided from the saved game the first time.
    Data::AllTasksProgress& Get();
    // Decides between the saved progress and a fresh one for the current game level and
    // shares the result. Uses the services of the run's registry.
    Data::AllTasksProgress& UpdateAndGetNew();
    Data::AllTasksProgress& UpdateAndGetNew(const Services::IPersistantProgressService& progress,
                                            const Services::IStaticDataProvider& staticData);
    // The shared object itself, for holders that must keep it alive.
    std::shared_ptr<Data::AllTasksProgress> Shared();

private:
    const Infrastructure::AllServices& _services;
    std::shared_ptr<Data::AllTasksProgress> _progress;
};

} // namespace Core

#pragma once

#include "data/progress/AllTasksProgress.h"

#include <memory>

namespace Services {
class IPersistantProgressService;
class IStaticDataProvider;
} // namespace Services

namespace Core {

// The order progress of the level being played, shared by the tasks controller, the
// hints, the level map and the battle scene for the whole process.
class AllTasksProgressFactory {
public:
    AllTasksProgressFactory() = delete;

    // The shared progress; decided from the saved game the first time.
    static Data::AllTasksProgress& Get();
    // Decides between the saved progress and a fresh one for the current game level and
    // shares the result. Uses the services of the registry.
    static Data::AllTasksProgress& UpdateAndGetNew();
    static Data::AllTasksProgress& UpdateAndGetNew(const Services::IPersistantProgressService& progress,
                                                   const Services::IStaticDataProvider& staticData);
    // The shared object itself, for holders that must keep it alive.
    static std::shared_ptr<Data::AllTasksProgress> Shared();
    // Forgets the shared progress (a new session over another store).
    static void Reset() { _progress.reset(); }

private:
    static inline std::shared_ptr<Data::AllTasksProgress> _progress;
};

} // namespace Core

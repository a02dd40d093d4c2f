#include "core/tasks/AllTasksProgressFactory.h"

#include "infrastructure/registry/GameContext.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/NewPlayerProgressFactory.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/TasksDB.h"

namespace Core {

AllTasksProgressFactory::AllTasksProgressFactory(Infrastructure::GameContext& context) : _services(context.Services()) {}

Data::AllTasksProgress& AllTasksProgressFactory::Get() {
    if (!_progress) return UpdateAndGetNew();
    return *_progress;
}

std::shared_ptr<Data::AllTasksProgress> AllTasksProgressFactory::Shared() {
    Get();
    return _progress;
}

// The services are looked up at the call, not when the run's context makes the factory:
// that may be before they are registered.
Data::AllTasksProgress& AllTasksProgressFactory::UpdateAndGetNew() {
    return UpdateAndGetNew(_services.Require<Services::IPersistantProgressService>(),
                           _services.Require<Services::IStaticDataProvider>());
}

Data::AllTasksProgress& AllTasksProgressFactory::UpdateAndGetNew(const Services::IPersistantProgressService& progress,
                                                                 const Services::IStaticDataProvider& staticData) {
    const auto& record = progress.GetProgress<Data::GameStateProgress>();
    const Services::LevelTaskConditions& rows = staticData.TasksDB().GetLevelTasks(record.Level);
    // A level in progress resumes with its completed flags; its counts are stale until
    // the next recount.
    if (!record.Tasks.IsEmpty() && !record.Tasks.AllCompleted())
        _progress = std::make_shared<Data::AllTasksProgress>(record.Tasks);
    else
        _progress = std::make_shared<Data::AllTasksProgress>(Services::NewPlayerProgressFactory::LevelTasks(rows));
    return *_progress;
}

} // namespace Core

#include "core/tasks/AllTasksProgressFactory.h"

#include "infrastructure/registry/AllServices.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/NewPlayerProgressFactory.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/TasksDB.h"

#include <stdexcept>

namespace Core {

Data::AllTasksProgress& AllTasksProgressFactory::Get() {
    if (!_progress) return UpdateAndGetNew();
    return *_progress;
}

std::shared_ptr<Data::AllTasksProgress> AllTasksProgressFactory::Shared() {
    Get();
    return _progress;
}

Data::AllTasksProgress& AllTasksProgressFactory::UpdateAndGetNew() {
    auto& services = Infrastructure::AllServices::Container();
    auto* progress = services.Single<Services::IPersistantProgressService>();
    auto* staticData = services.Single<Services::IStaticDataProvider>();
    if (!progress || !staticData) throw std::logic_error("AllTasksProgressFactory needs the progress and the tables");
    return UpdateAndGetNew(*progress, *staticData);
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

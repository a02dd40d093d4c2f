#include "src/services/levelup/ServicesFixture.h"

#include "core/tasks/AllTasksProgressFactory.h"
#include "services/progress/NewPlayerProgressFactory.h"
#include "services/staticdata/tables/TasksDB.h"

#include <gtest/gtest.h>

using namespace Tests;

TEST(AllTasksProgressFactory, ResumesALevelInProgressAndRenewsAFinishedOne) {
    ProgressionServices services;
    auto& record = services.progress.GetProgress<Data::GameStateProgress>();
    const auto& rows = services.staticData.TasksDB().GetLevelTasks(1);

    // First start: fresh, all active.
    auto& fresh = Core::AllTasksProgressFactory::UpdateAndGetNew(services.progress, services.staticData);
    EXPECT_EQ(fresh.MultipleItemsTaskProgresses().size(), static_cast<std::size_t>(rows.Count()));
    EXPECT_EQ(fresh.CompletedCount(), 0);
    EXPECT_TRUE(record.Tasks.IsEmpty()) << "not written into the record here";

    // One of four claimed: resumed with it.
    Data::AllTasksProgress saved = Services::NewPlayerProgressFactory::LevelTasks(rows);
    saved.MultipleItemsTaskProgresses()[2].Complete();
    record.Tasks = saved;
    auto& resumed = Core::AllTasksProgressFactory::UpdateAndGetNew(services.progress, services.staticData);
    EXPECT_TRUE(resumed.MultipleItemsTaskProgresses()[2].Completed());
    EXPECT_EQ(&Core::AllTasksProgressFactory::Get(), &resumed);

    // All claimed: a fresh progress for the level in the record.
    for (auto& order : saved.MultipleItemsTaskProgresses()) order.Complete();
    record.Tasks = saved;
    record.Level = 2;
    auto& next = Core::AllTasksProgressFactory::UpdateAndGetNew(services.progress, services.staticData);
    EXPECT_EQ(next.CompletedCount(), 0);
    EXPECT_EQ(next.MultipleItemsTaskProgresses()[0].TaskId(), "task_2_1");
    Core::AllTasksProgressFactory::Reset();
}

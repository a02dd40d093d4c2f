#include "src/services/levelup/ServicesFixture.h"

#include "core/tasks/AllTasksProgressFactory.h"
#include "infrastructure/registry/GameContext.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/NewPlayerProgressFactory.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/TasksDB.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Tests;

TEST(AllTasksProgressFactory, ResumesALevelInProgressAndRenewsAFinishedOne) {
    ProgressionServices services;
    Infrastructure::GameContext context;
    auto& factory = context.State<Core::AllTasksProgressFactory>();
    auto& record = services.progress.GetProgress<Data::GameStateProgress>();
    const auto& rows = services.staticData.TasksDB().GetLevelTasks(1);

    // First start: fresh, all active.
    auto& fresh = factory.UpdateAndGetNew(services.progress, services.staticData);
    EXPECT_EQ(fresh.MultipleItemsTaskProgresses().size(), static_cast<std::size_t>(rows.Count()));
    EXPECT_EQ(fresh.CompletedCount(), 0);
    EXPECT_TRUE(record.Tasks.IsEmpty()) << "not written into the record here";

    // One of four claimed: resumed with it.
    Data::AllTasksProgress saved = Services::NewPlayerProgressFactory::LevelTasks(rows);
    saved.MultipleItemsTaskProgresses()[2].Complete();
    record.Tasks = saved;
    auto& resumed = factory.UpdateAndGetNew(services.progress, services.staticData);
    EXPECT_TRUE(resumed.MultipleItemsTaskProgresses()[2].Completed());
    EXPECT_EQ(&factory.Get(), &resumed);

    // All claimed: a fresh progress for the level in the record.
    for (auto& order : saved.MultipleItemsTaskProgresses()) order.Complete();
    record.Tasks = saved;
    record.Level = 2;
    auto& next = factory.UpdateAndGetNew(services.progress, services.staticData);
    EXPECT_EQ(next.CompletedCount(), 0);
    EXPECT_EQ(next.MultipleItemsTaskProgresses()[0].TaskId(), "task_2_1");
}

// A holder of the shared progress keeps it alive across a replacement; the factory hands
// out the new one from then on.
TEST(AllTasksProgressFactory, AReplacedProgressStaysValidForItsHolders) {
    ProgressionServices services;
    Infrastructure::GameContext context;
    auto& factory = context.State<Core::AllTasksProgressFactory>();
    factory.UpdateAndGetNew(services.progress, services.staticData);
    std::shared_ptr<Data::AllTasksProgress> held = factory.Shared();
    held->MultipleItemsTaskProgresses()[0].Complete();

    factory.UpdateAndGetNew(services.progress, services.staticData);
    EXPECT_NE(&factory.Get(), held.get());
    EXPECT_EQ(held->CompletedCount(), 1);
    EXPECT_EQ(factory.Get().CompletedCount(), 0);
}

// Without arguments the factory asks its run's registry, and says which service is missing.
TEST(AllTasksProgressFactory, FirstUseReadsTheRunsServices) {
    ProgressionServices services;
    Infrastructure::GameContext context;
    auto& factory = context.State<Core::AllTasksProgressFactory>();
    try {
        factory.Get();
        FAIL() << "no services registered";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("Services::IPersistantProgressService"), std::string::npos) << error.what();
    }
    // The registry keeps what it is given alive; these belong to the fixture.
    context.Services().RegisterSingle<Services::IPersistantProgressService>(
        std::shared_ptr<Services::PersistantProgressService>(&services.progress, [](auto*) {}));
    context.Services().RegisterSingle<Services::IStaticDataProvider>(
        std::shared_ptr<Services::StaticDataProvider>(&services.staticData, [](auto*) {}));
    EXPECT_EQ(factory.Get().MultipleItemsTaskProgresses().size(),
              static_cast<std::size_t>(services.staticData.TasksDB().GetLevelTasks(1).Count()));
}

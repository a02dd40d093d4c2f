// The balancing simulator's whole campaign, one run of the bot from a new player's start
// to the last level of the shipped tables, in processor time. The goal is 2 s a run.

#include "CampaignRun.h"
#include "support/BenchSupport.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double GoalSeconds = 2.0;

void BM_WholeCampaignRun(benchmark::State& state) {
    Engine::Log::SetDiagnosticsEnabled(false);
    Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
    Sim::CampaignRun::Setup setup;
    setup.Seed = 1;
    Sim::RunResult run;
    for (auto _ : state) {
        run = Sim::CampaignRun::Play(setup);
        benchmark::DoNotOptimize(run.Levels.data());
    }
    state.counters["levels"] = static_cast<double>(run.Levels.size());
    state.counters["completed"] = run.Stuck() ? 0 : 1;
    state.counters["frames"] = static_cast<double>(run.Frames);
}
BENCHMARK(BM_WholeCampaignRun)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    using namespace BenchSupport;
    return RunWithRatios(argc, argv, {}, {{"campaign_run_cpu", Time("BM_WholeCampaignRun"), Fixed(GoalSeconds)}});
}

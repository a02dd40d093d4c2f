// The balancing simulator's whole campaign, one run of the bot from a new player's start
// to the last level of the shipped tables, in processor time. The goal is 2 s a run.

#include "CampaignRun.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>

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

// Keeps the processor time per iteration for the goal line.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    GoalReporter() : ConsoleReporter(::isatty(::fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.iterations > 0 && run.run_type == Run::RT_Iteration &&
                run.benchmark_name().rfind("BM_WholeCampaignRun", 0) == 0)
                _cpuSeconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
    }
    double CpuSeconds() const { return _cpuSeconds; }

private:
    double _cpuSeconds = 0;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    if (reporter.CpuSeconds() > 0)
        std::printf("GOAL campaign_run_cpu: %.3f s vs %.3f s = %.2fx\n", reporter.CpuSeconds(), GoalSeconds,
                    reporter.CpuSeconds() / GoalSeconds);
    else
        std::printf("GOAL campaign_run_cpu: not measured\n");
    benchmark::Shutdown();
    return 0;
}

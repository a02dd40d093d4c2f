// What analytics cost a frame: gathering an event in memory, and the end-of-frame append
// of a frame's events to the file (no sync), including the roll-over of a full file.

#include "services/analytics/JsonLinesAnalyticsSink.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

std::filesystem::path Scratch(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("dl-bench-analytics-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir / name;
}

Engine::Json TaskParameters() {
    return Engine::Json{{"Dustlantern_Task_id", "task_12_3"}, {"Dustlantern_PlayerLvl", "7"}, {"Dustlantern_TimeInGame", "41"}};
}

// One event appended, never flushed: the cost at the moment the game raises it.
void BM_AppendEvent(benchmark::State& state) {
    Services::JsonLinesAnalyticsSink sink(Scratch("append.jsonl"), 1u << 30);
    Engine::Json parameters = TaskParameters();
    double time = 1714557600;
    for (auto _ : state) {
        sink.Append(time, "analytics", "Dustlantern_Task", parameters);
        if (sink.PendingBytes() > (1u << 20)) {
            state.PauseTiming();
            sink.Flush();
            state.ResumeTiming();
        }
        time += 1;
    }
}
BENCHMARK(BM_AppendEvent);

// A busy frame: its events, then the end-of-frame flush, with a small file limit so that
// roll-overs are part of the cost.
void BM_FrameWithEventsAndFlush(benchmark::State& state) {
    Services::JsonLinesAnalyticsSink sink(Scratch("frame.jsonl"), 256u * 1024u);
    Engine::Json parameters = TaskParameters();
    double time = 1714557600;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) sink.Append(time, "analytics", "Dustlantern_Task", parameters);
        sink.Flush();
        time += 1.0 / 60;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithEventsAndFlush)->Arg(0)->Arg(1)->Arg(5);

// A frame with nothing to write, as almost every frame is.
void BM_EmptyFlush(benchmark::State& state) {
    Services::JsonLinesAnalyticsSink sink(Scratch("empty.jsonl"));
    for (auto _ : state) sink.Flush();
}
BENCHMARK(BM_EmptyFlush);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code error;
    std::filesystem::remove_all(Scratch("x").parent_path(), error);
    return 0;
}

#include "engine/app/EngineContext.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/SdlBackend.h"
#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/device/SystemDeviceInfo.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/script/ScriptTargets.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "infrastructure/CommandLine.h"
#include "infrastructure/GameSession.h"
#include "push_notifications/DesktopNotifications.h"
#include "push_notifications/RecordingNotifications.h"
#include "services/analytics/JsonLinesAnalyticsSink.h"
#include "ui/tutorials/TutorialOptions.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

// Where the desktop window stood, in the store but outside the saved records.
constexpr const char* WindowPlacementKey = "DesktopWindow";

// Installed and build-tree layouts keep the resources next to the binary's folder.
std::string FindResources() {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path dir(base);
        SDL_free(base);
        for (auto candidate : {dir / "assets" / "Resources", dir / ".." / "assets" / "Resources"}) {
            std::error_code error;
            if (std::filesystem::is_directory(candidate, error)) return std::filesystem::weakly_canonical(candidate).string();
        }
    }
    return DUSTLANTERN_RESOURCES_DIR;
}

std::string DataDir(const Infrastructure::LaunchOptions& options) {
    if (!options.DataDir.empty()) return options.DataDir;
    char* pref = SDL_GetPrefPath("Dustlantern", "Dustlantern");
    if (!pref) throw std::runtime_error(std::string("no folder for the save: ") + SDL_GetError());
    std::string dir = pref;
    SDL_free(pref);
    return dir;
}

// Tests of crash consistency: at the end of that frame's drawing, before the store
// commits the frame, write what the store holds on disk as JSON beside the save and die
// as a kill would, with no clean-up.
void KillAtFrame(Engine::Application& app, const Engine::SqliteKeyValueStore& store, long long frame, std::string committedFile) {
    app.FrameEnded.Add([&app, &store, frame, committedFile] {
        if (app.FramesRun() + 1 != frame) return;
        Engine::Json committed = Engine::Json::object();
        for (const auto& [key, value] : store.CommittedValues()) committed[key] = value;
        std::ofstream(committedFile, std::ios::trunc) << committed.dump();
        std::raise(SIGKILL);
    });
}

// When the process started, for the first frame's report.
const std::chrono::steady_clock::time_point ProcessStart = std::chrono::steady_clock::now();

int Run(const Infrastructure::LaunchOptions& options) {
    Engine::Log::SetDiagnosticsEnabled(options.Verbose);
    Engine::Resources::SetRoot(FindResources());

    // A script that does not parse stops the run before anything starts.
    std::vector<Engine::ScriptCommand> script;
    if (!options.ScriptFile.empty()) script = Engine::ScriptParser::ParseFile(options.ScriptFile);

    std::filesystem::path dataDir = DataDir(options);
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    std::string savePath = (dataDir / "progress.db").string();

    Engine::SqliteKeyValueStore store(savePath);
    // Headless, the wall clock runs with the simulated frames, so that waits recharge
    // timers and a run repeats from the same --clock.
    Engine::SystemClock systemClock;
    Engine::ManualClock simulatedClock(options.ClockStart ? *options.ClockStart : systemClock.Now());
    Engine::IClock& clock = options.Headless ? static_cast<Engine::IClock&>(simulatedClock) : systemClock;
    Engine::StdRandom random = options.Seed ? Engine::StdRandom(*options.Seed) : Engine::StdRandom();
    Engine::SystemDeviceInfo device(DUSTLANTERN_VERSION, "com.dustlantern.game", "Dustlantern");
    device.ForceOffline(options.Offline);
    device.ForceOnline(options.Online);
    // A scripted run never leaves the game: scripts check the address instead.
    device.RecordUrlsInsteadOfOpening(options.Headless);
    Infrastructure::StandIns outside = options.Outside;
    // Simulated time: the ad network keeps step with the frames, so scripted runs repeat.
    outside.Ads.Lockstep = options.Headless;
    device.SetLanguage(options.Language);
    // Analytics events are kept beside the save, as JSON lines a person can read.
    std::unique_ptr<Services::JsonLinesAnalyticsSink> analytics;
    if (options.Analytics) analytics = std::make_unique<Services::JsonLinesAnalyticsSink>(dataDir / "analytics.jsonl");
    // Headless, notifications are written down beside the save; in a window the desktop shows them.
    std::unique_ptr<TovanePushNotifications::IDeviceNotifications> notifications;
    if (options.Headless) {
        notifications = std::make_unique<TovanePushNotifications::RecordingNotifications>(dataDir / "notifications.jsonl");
    } else {
        notifications = std::make_unique<TovanePushNotifications::DesktopNotifications>(
            TovanePushNotifications::DesktopNotifications::SystemPresenter(),
            Engine::Resources::FindPath("UI/Icons/level_star").value_or(""));
    }
    Infrastructure::Platform platform{store, clock, random, device, outside};
    platform.Analytics = analytics.get();
    platform.Notifications = notifications.get();

    std::unique_ptr<Engine::IBackend> backend;
    if (options.Headless) {
        auto headless = options.WindowSize
                            ? std::make_unique<Engine::HeadlessBackend>(options.WindowSize->first, options.WindowSize->second)
                            : std::make_unique<Engine::HeadlessBackend>();
        headless->DriveClock(simulatedClock);
        backend = std::move(headless);
    } else {
        auto window = options.WindowSize ? std::make_unique<Engine::SdlBackend>("Dustlantern", options.WindowSize->first,
                                                                                options.WindowSize->second)
                                         : std::make_unique<Engine::SdlBackend>("Dustlantern");
        // Its own key, beside the saved records; a size given on the command line wins.
        if (!options.WindowSize)
            window->RememberPlacementIn(store, WindowPlacementKey);
        else
            window->RememberPlacementIn(store, WindowPlacementKey, false);
        backend = std::move(window);
    }

    bool screenshotFailed = false;
    {
        Infrastructure::GameSession session(std::move(backend), platform);
        session.Context().State<UI::TutorialOptions>().SkipHardTutorial = options.SkipTutorial;
        bool targetsListed = false;
        auto listTargets = [&] {
            if (!options.ListTargets || targetsListed) return;
            targetsListed = true;
            std::cout << Engine::ScriptTargets::Describe(Engine::ScriptTargets::List(session.App().GetWorld())) << std::flush;
        };
        std::unique_ptr<Engine::ScriptPlayer> player;
        Engine::Connection scriptEnded;
        if (!options.ScriptFile.empty()) {
            player = std::make_unique<Engine::ScriptPlayer>(session.App(), std::move(script), options.Headless);
            scriptEnded = player->Ended.Subscribe(listTargets);
            if (options.CheckBoard)
                player->SetStepCheck([&session]() -> std::string {
                    // A dropped action is logged and the game goes on; a checked run stops on it.
                    const Engine::ActionGuard& actions = session.App().Context().Actions();
                    if (actions.Failures() > 0) return "an action failed: " + actions.LastFailure();
                    return session.BoardDisagreement();
                });
        }
        // How long the player looks at nothing: the loading screen is in the first frame.
        Engine::Connection firstFrame;
        firstFrame = session.App().FrameEnded.Subscribe([&firstFrame] {
            auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - ProcessStart);
            Engine::Log::Info("first frame drawn " + std::to_string(elapsed.count()) + " ms after start");
            firstFrame.Disconnect();
        });
        if (options.KillAtFrame) KillAtFrame(session.App(), store, *options.KillAtFrame, savePath + ".committed");
        session.App().Run(options.Frames);
        // The --frames run out: the game ends as a quit ends it.
        session.App().NotifyQuit();
        listTargets();
        Engine::Log::Info("quit after " + std::to_string(session.App().FramesRun()) + " frames");
        // The backend has already said why a screenshot could not be written.
        screenshotFailed = !options.ScreenshotFile.empty() &&
                           !session.App().Backend().SaveScreenshot(session.App().GetWorld(), options.ScreenshotFile);
    }
    // The session's objects may still save as they go; then one last try.
    store.CommitDurably();
    if (store.HasPendingWrites()) {
        std::cerr << "dustlantern: error: progress since the last save is lost: it could not be written to " << savePath << ": "
                  << store.WriteError() << '\n';
        return 1;
    }
    return screenshotFailed ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    auto parsed = Infrastructure::CommandLine::Parse(argc, argv);
    if (!parsed.Options) {
        (parsed.ExitCode == 0 ? std::cout : std::cerr) << parsed.Output;
        return parsed.ExitCode;
    }
    try {
        return Run(*parsed.Options);
    } catch (const std::exception& error) {
        std::cerr << "dustlantern: error: " << error.what() << '\n';
        return 1;
    }
}

/*
 * Copies a run's key-value store into a new SQLite file and tells the user how to start the game
 * from it. Write repeats CheckFolder itself, so an existing save stops it even if the caller did
 * not ask first. ClockText turns the run's clock into the text for that start line.
 */
#include "SaveExport.h"

#include "engine/storage/SqliteKeyValueStore.h"

#include <cmath>
#include <ctime>
#include <filesystem>
#include <stdexcept>

namespace Sim {

std::string SaveExport::CheckFolder(const std::string& dir) {
    std::filesystem::path folder(dir);
    std::error_code error;
    // A folder that does not exist yet passes, because Write creates it.
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) return dir + " is not a folder";
    if (std::filesystem::exists(folder / FileName, error))
        return (folder / FileName).string() + " exists already; give a folder without a save";
    return {};
}

std::string SaveExport::Write(const Engine::IKeyValueStore& store, const std::string& dir, double clock) {
    std::string problem = CheckFolder(dir);
    if (!problem.empty()) throw std::runtime_error(problem);
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) throw std::runtime_error("cannot make the folder " + dir + ": " + error.message());
    std::string path = (std::filesystem::path(dir) / FileName).string();
    {
        Engine::SqliteKeyValueStore save(path);
        save.SetBatching(true);
        for (const std::string& key : store.Keys()) save.SetString(key, store.GetString(key));
        save.CommitDurably();
        // Writes still pending after the commit mean that it failed.
        if (save.HasPendingWrites()) throw std::runtime_error("cannot write " + path + ": " + save.WriteError());
    }
    // The inner block has ended, so the store is destroyed before success is reported.
    return "saved the run to " + path + "; start the game with --data-dir " + dir + " --clock " + ClockText(clock);
}

std::string SaveExport::ClockText(double clock) {
    // A clock of 1.5 becomes 2 and prints as 1970-01-01T00:00:02.
    std::time_t seconds = static_cast<std::time_t>(std::ceil(clock));
    std::tm parts{};
    // The clock counts local time as if it were UTC, as the game's --clock does.
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
}

} // namespace Sim

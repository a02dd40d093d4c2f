#pragma once

#include "engine/storage/IKeyValueStore.h"

#include <string>

namespace Sim {

// A run's store written out as the game's own save: DIR/progress.db, the SQLite store the
// game opens with `--data-dir DIR`. The game then starts where the run stopped, with the
// board, balances and level as the bot left them.
class SaveExport {
public:
    static constexpr const char* FileName = "progress.db";

    // Empty when DIR can take a save; otherwise why not. A save already there is never
    // overwritten: it may be a player's.
    static std::string CheckFolder(const std::string& dir);
    // Writes every key of `store` into DIR/progress.db (the folder is made when missing) and
    // returns the line to show: the file and the clock to start the game at, so that the
    // game's timers go on from where the run left them. Throws std::runtime_error naming the
    // file when it cannot be written.
    static std::string Write(const Engine::IKeyValueStore& store, const std::string& dir, double clock);
    // A clock reading as the game's `--clock` takes it: YYYY-MM-DDTHH:MM:SS, whole seconds
    // rounded up so that the game never starts before the save was made.
    static std::string ClockText(double clock);
};

} // namespace Sim

/*
 * Turns campaign results into comma-separated text: a header, then a row for every level of every
 * run, in the order given. Write works on a stream the caller owns, and WriteFile gives it a file
 * and reports stream failures as exceptions.
 */
#include "CsvReport.h"

#include <fstream>
#include <iomanip>
#include <stdexcept>

namespace Sim {

namespace {

// Quoted, with inner quotes doubled: reasons hold commas.
std::string Quoted(const std::string& text) {
    // For example, no "gun", stuck becomes "no ""gun"", stuck", and an empty text becomes a bare
    // pair of quotes.
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

void CsvReport::Write(std::ostream& out, const std::vector<RunResult>& runs) {
    // Names and values match by position alone, so a new column goes into the same place here and
    // in the row below.
    out << "seed,level,completed,taps,merges,claims,collects,sold,stored_in_backpack,taken_from_backpack,backpack_slots_"
           "bought,gifts_taken,bought,energy_spent,energy_earned,seconds_total,seconds_played,"
           "seconds_waited_energy,seconds_waited_recharge,bullets_earned,bullets_spent,crystals_earned,crystals_spent,"
           "player_level,board_fullness_peak,ads_watched,stuck_reason\n";
    // Keeps long times out of exponent form: 2592000 seconds prints as 2592000.0.
    out << std::fixed;
    for (const RunResult& run : runs)
        for (const LevelStats& level : run.Levels) {
            // Precision stays set on the stream, so every row sets it again before its seconds and
            // before the fullness.
            out << run.Seed << ',' << level.Level << ',' << (level.Completed ? "yes" : "no") << ',' << level.Taps << ','
                << level.Merges << ',' << level.Claims << ',' << level.Collects << ',' << level.Sold << ','
                << level.StoredInBackpack << ',' << level.TakenFromBackpack << ',' << level.BackpackSlotsBought << ','
                << level.GiftsTaken << ',' << level.Bought << ',' << level.EnergySpent << ',' << level.EnergyEarned << ','
                << std::setprecision(1) << level.SecondsTotal << ',' << level.SecondsPlayed() << ',' << level.SecondsWaitedEnergy
                << ',' << level.SecondsWaitedRecharge << ',' << level.BulletsEarned << ',' << level.BulletsSpent << ','
                << level.CrystalsEarned << ',' << level.CrystalsSpent << ',' << level.PlayerLevel << ',' << std::setprecision(3)
                << level.BoardFullnessPeak << ',' << level.AdsWatched << ',' << Quoted(level.StuckReason) << '\n';
        }
}

void CsvReport::WriteFile(const std::string& path, const std::vector<RunResult>& runs) {
    std::ofstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot write " + path);
    Write(file, runs);
    // Closing flushes what is still buffered, so a full disk shows in the check below.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path);
}

} // namespace Sim

#pragma once

#include <string>
#include <vector>

namespace Core {

// The one-shot sounds of a run in the order they were played, so tests can hear the scene.
// One per run, kept in its context: GameContext::Current().State<SoundJournal>().
class SoundJournal {
public:
    static constexpr std::size_t MaxKept = 1000;

    // Kept short: a long run drops its older half when the journal is full.
    void Add(const std::string& name);
    const std::vector<std::string>& Played() const { return _played; }
    void Clear() { _played.clear(); }

private:
    std::vector<std::string> _played;
};

} // namespace Core

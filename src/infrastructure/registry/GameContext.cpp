#include "infrastructure/registry/GameContext.h"

#include <algorithm>
#include <stdexcept>

namespace Infrastructure {

namespace {
// The living contexts, oldest first; the last is the current one.
std::vector<GameContext*>& Living() {
    static std::vector<GameContext*> living;
    return living;
}
} // namespace

GameContext::GameContext() { Living().push_back(this); }

GameContext::~GameContext() {
    // Services first: their last acts may still read the run's state.
    _services.Clear();
    while (!_state.empty()) {
        _stateByType.erase(_state.back().first);
        // Moved out first: its destructor may still ask for the state of another type.
        std::shared_ptr<void> last = std::move(_state.back().second);
        _state.pop_back();
    }
    auto& living = Living();
    living.erase(std::remove(living.begin(), living.end(), this), living.end());
}

GameContext& GameContext::Current() {
    if (Living().empty())
        throw std::logic_error("no game context: start a GameSession or make an Infrastructure::GameContext first");
    return *Living().back();
}

} // namespace Infrastructure

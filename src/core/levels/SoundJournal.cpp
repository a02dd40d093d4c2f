/*
 * Logs sound names; at 1001 held, the oldest 500 go before the push.
 */
#include "core/levels/SoundJournal.h"

namespace Core {

void SoundJournal::Add(const std::string& name) {
    if (_played.size() > MaxKept) _played.erase(_played.begin(), _played.begin() + MaxKept / 2);
    _played.push_back(name);
}

} // namespace Core

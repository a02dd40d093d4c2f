#include "services/resources/ResourceProgress.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Services {

void ResourceProgress::AddValue(int amount) {
    long long result = static_cast<long long>(Value()) + amount;
    if (result < 0) throw std::range_error("amount");
    // Balances are 32-bit: a sum beyond that stops at the top (a player that rich must
    // never lose a collect, nor the game end on it).
    SetValue(static_cast<int>(std::min<long long>(result, std::numeric_limits<int>::max())));
}

} // namespace Services

#include "services/resources/ResourceProgress.h"

#include <limits>
#include <stdexcept>

namespace Services {

void ResourceProgress::AddValue(int amount) {
    long long result = static_cast<long long>(Value()) + amount;
    if (result < 0) throw std::range_error("amount");
    // Balances are 32-bit; a sum beyond that is a caller's error, not a wrap-around.
    if (result > std::numeric_limits<int>::max()) throw std::overflow_error("amount");
    SetValue(static_cast<int>(result));
}

} // namespace Services

#pragma once

namespace Services {

// How the local test store answers a purchase.
enum class LocalTestStoreMode {
    Ok,     // after the confirm step, the purchase goes through
    Fail,   // after the confirm step, the payment is declined
    Cancel, // the player backs out of the store at once
};

} // namespace Services

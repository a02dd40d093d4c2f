#pragma once

#include "data/items/ItemData.h"

#include <string>
#include <vector>

namespace Data {
class BackpackProgress;
}

namespace Services {
class IStaticDataProvider;
}

namespace Core {

// Mends a saved backpack before the strip shows it. What can stand stays where it was; an
// entry that cannot (no table row, an impossible generator charge) leaves the list and,
// when it is a real item, waits in the gift box. A negative slot limit becomes the slots a
// new player gets, one above the table's last slot that last slot. More items than the
// limit is a state the game allows (the player may not add more) and stays.
class BackpackSavedCheck {
public:
    struct Result {
        // Unlocked, in saved order.
        std::vector<ItemData> ToGift;
        // One line per mended entry or limit ("slot 2 holds weapon_9 ..."), for the repair report.
        std::vector<std::string> Warnings;
        bool Changed() const { return !Warnings.empty(); }
    };

    static Result Apply(Data::BackpackProgress& backpack, const Services::IStaticDataProvider& staticData);
};

} // namespace Core

#include "data/progress/TaskProgressComparer.h"

#include "data/progress/MultipleItemsTaskProgress.h"

namespace Data {

int TaskProgressComparer::Compare(const MultipleItemsTaskProgress& x, const MultipleItemsTaskProgress& y) {
    bool xCollected = x.AllCollected();
    bool yCollected = y.AllCollected();
    if (xCollected && !yCollected) return -1;
    if (!xCollected && yCollected) return 1;
    float xRatio = x.Percentage();
    float yRatio = y.Percentage();
    // Comparisons with NaN are false, so an order without targets falls to the ID.
    if (xRatio > yRatio) return -1;
    if (xRatio < yRatio) return 1;
    // Ordinal: byte-wise, as std::string compares.
    int byId = x.TaskId().compare(y.TaskId());
    return byId < 0 ? -1 : (byId > 0 ? 1 : 0);
}

} // namespace Data

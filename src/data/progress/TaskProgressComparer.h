#pragma once

namespace Data {

class MultipleItemsTaskProgress;

// The order of the orders strip: collected orders first, then fuller ones, then by ID.
class TaskProgressComparer {
public:
    // Negative when x goes first.
    static int Compare(const MultipleItemsTaskProgress& x, const MultipleItemsTaskProgress& y);
};

} // namespace Data

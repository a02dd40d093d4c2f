/*
 * Records what a key held before each write and plays the records back newest first, so a key
 * written twice ends with its oldest text.
 */
#include "engine/storage/StoreUndoLog.h"

#include <utility>

namespace Engine {

void StoreUndoLog::Remember(const Values& values, const std::set<std::string>* dirty, const std::string& key) {
    auto found = values.find(key);
    Text previous = found != values.end() ? found->second : nullptr;
    _entries.push_back({_next++, key, std::move(previous), dirty && dirty->count(key) != 0});
}

bool StoreUndoLog::UndoTo(std::size_t mark, Values& values, std::set<std::string>* dirty) {
    while (!_entries.empty() && _entries.back().sequence >= mark) {
        Entry& entry = _entries.back();
        if (entry.value)
            values[entry.key] = std::move(entry.value);
        else
            values.erase(entry.key);
        // A key already dirty before this write still has an earlier uncommitted change, so it
        // stays in the set.
        if (dirty && !entry.wasDirty) dirty->erase(entry.key);
        _entries.pop_back();
    }
    // With a Clear at sequence 5, mark 3 gives false and mark 5 gives true.
    return mark >= _committedThrough;
}

void StoreUndoLog::Clear() {
    _entries.clear();
    _committedThrough = _next;
}

} // namespace Engine

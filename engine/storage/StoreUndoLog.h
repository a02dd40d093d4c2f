#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine {

// What the writes since the last commit replaced, so that a store can take them back
// (an action that failed half-way must not leave half its writes in the save).
class StoreUndoLog {
public:
    // A stored text is shared, not copied, between the current values, the committed ones
    // and this log: a record of 600 KB is not copied three times per save.
    using Text = std::shared_ptr<const std::string>;
    using Values = std::map<std::string, Text>;

    // Called before `key` is written or deleted; `dirty` is the store's set of uncommitted keys, if it keeps one.
    void Remember(const Values& values, const std::set<std::string>* dirty, const std::string& key);
    // Names the point after the writes so far.
    std::size_t Mark() const { return _next; }
    // Restores what the writes after `mark` replaced, newest first. False when some of them
    // were committed meanwhile and could not be taken back.
    bool UndoTo(std::size_t mark, Values& values, std::set<std::string>* dirty);
    // The writes so far are committed: none of them can be taken back any more.
    void Clear();

private:
    struct Entry {
        std::size_t sequence;
        std::string key;
        Text value; // none: the key was missing
        bool wasDirty;
    };
    std::vector<Entry> _entries;
    std::size_t _next = 0;
    std::size_t _committedThrough = 0;
};

} // namespace Engine

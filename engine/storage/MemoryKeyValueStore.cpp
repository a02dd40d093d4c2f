/*
 * Keeps texts in a sorted map in memory. The three setters differ only in how they come by the
 * shared text and then meet in Put. While batching, Put and DeleteKey log the old state first, so
 * it can be restored.
 */
#include "engine/storage/MemoryKeyValueStore.h"

#include <utility>

namespace Engine {

std::string MemoryKeyValueStore::GetString(const std::string& key) const {
    auto it = _values.find(key);
    // A missing key reads like a stored empty text; HasKey tells them apart.
    return it == _values.end() ? std::string() : *it->second;
}

void MemoryKeyValueStore::SetString(const std::string& key, const std::string& value) {
    Put(key, std::make_shared<const std::string>(value));
}

void MemoryKeyValueStore::TakeString(const std::string& key, std::string&& value) {
    Put(key, std::make_shared<const std::string>(std::move(value)));
}

void MemoryKeyValueStore::ShareString(const std::string& key, std::shared_ptr<const std::string> value) {
    Put(key, std::move(value));
}

void MemoryKeyValueStore::Put(const std::string& key, StoreUndoLog::Text value) {
    // Must come before the assignment, because the log reads the old text out of _values.
    if (_batching) _undo.Remember(_values, nullptr, key);
    _values[key] = std::move(value);
    // Rewriting the same text counts too; deleting does not.
    ++_writeCount;
}

bool MemoryKeyValueStore::HasKey(const std::string& key) const { return _values.count(key) != 0; }

void MemoryKeyValueStore::DeleteKey(const std::string& key) {
    if (_batching) _undo.Remember(_values, nullptr, key);
    _values.erase(key);
}

void MemoryKeyValueStore::ApplyBatching(bool batching) {
    _batching = batching;
    if (!batching) _undo.Clear();
}

std::vector<std::string> MemoryKeyValueStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : _values) keys.push_back(entry.first);
    return keys;
}

} // namespace Engine

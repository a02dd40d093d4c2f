#include "engine/storage/MemoryKeyValueStore.h"

namespace Engine {

std::string MemoryKeyValueStore::GetString(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? std::string() : it->second;
}

void MemoryKeyValueStore::SetString(const std::string& key, const std::string& value) {
    if (_batching) _undo.Remember(_values, nullptr, key);
    _values[key] = value;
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

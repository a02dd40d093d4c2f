/*
 * Declares a key-value store whose map holds the current values and whose undo log holds what
 * batched writes replaced. A caller takes a mark, writes while batching, then either discards back
 * to the mark or commits, which empties the log.
 */
#pragma once

#include "engine/storage/IKeyValueStore.h"
#include "engine/storage/StoreUndoLog.h"

#include <map>

namespace Engine {

// A store that lives in memory only: tests and tools.
class MemoryKeyValueStore final : public IKeyValueStore {
public:
    std::string GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void TakeString(const std::string& key, std::string&& value) override;
    void ShareString(const std::string& key, std::shared_ptr<const std::string> value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    std::vector<std::string> Keys() const override;
    std::size_t WriteMark() const override { return _undo.Mark(); }
    // There is no dirty set to restore, hence the null. False means that writes after the mark
    // were already committed and stay.
    bool DiscardWritesSince(std::size_t mark) override { return _undo.UndoTo(mark, _values, nullptr); }

    int WriteCount() const { return _writeCount; }

protected:
    void CommitWrites() override { _undo.Clear(); }
    void ApplyBatching(bool batching) override;

private:
    void Put(const std::string& key, StoreUndoLog::Text value);

    StoreUndoLog::Values _values;
    int _writeCount = 0;
    bool _batching = false;
    StoreUndoLog _undo;
};

} // namespace Engine

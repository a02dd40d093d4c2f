/*
 * Stores each mark as decimal text under its key; Has tests only that the key exists, so a mark
 * set to 0 counts too.
 */
#include "services/progress/DeviceMarks.h"

#include "engine/storage/IKeyValueStore.h"

namespace Services {

bool DeviceMarks::Has(const std::string& key) const { return _store.HasKey(key); }

void DeviceMarks::Set(const std::string& key, int value) { _store.SetString(key, std::to_string(value)); }

} // namespace Services

#pragma once

#include "services/progress/IDeviceMarks.h"

namespace Engine {
class IKeyValueStore;
}

namespace Services {

// Device marks as plain keys of the store, beside the progress records.
class DeviceMarks final : public IDeviceMarks {
public:
    explicit DeviceMarks(Engine::IKeyValueStore& store) : _store(store) {}

    bool Has(const std::string& key) const override;
    void Set(const std::string& key, int value) override;

private:
    Engine::IKeyValueStore& _store;
};

} // namespace Services

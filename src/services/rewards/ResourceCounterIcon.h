#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Services {

// Marks the icon of a resource counter on the heads-up bar: where that resource's
// flying icons land.
class ResourceCounterIcon final : public Engine::Component {
public:
    explicit ResourceCounterIcon(std::string resourceName) : _resourceName(std::move(resourceName)) {}
    const std::string& ResourceName() const { return _resourceName; }

private:
    std::string _resourceName;
};

} // namespace Services

#pragma once

namespace Infrastructure {

// Marker of everything the service registry holds.
struct IService {
    virtual ~IService() = default;
};

} // namespace Infrastructure

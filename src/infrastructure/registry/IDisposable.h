/*
 * Lets the registry's DisposeAll reach unrelated service types through one call.
 */
#pragma once

namespace Infrastructure {

struct IDisposable {
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Infrastructure

#include "infrastructure/registry/AllServices.h"

#include "infrastructure/registry/TypeName.h"

namespace Infrastructure {

void AllServices::DisposeAll() {
    for (IDisposable* disposable : _disposables) disposable->Dispose();
}

void AllServices::Clear() {
    _slots.clear();
    _disposables.clear();
    // Release newest first: later services may hold references to earlier ones.
    while (!_owned.empty()) _owned.pop_back();
}

std::string AllServices::MissingMessage(const std::type_info& type) { return "service not registered: " + TypeName(type); }

} // namespace Infrastructure

#include "infrastructure/registry/AllServices.h"

namespace Infrastructure {

AllServices& AllServices::Container() {
    static AllServices container;
    return container;
}

void AllServices::DisposeAll() {
    for (IDisposable* disposable : _disposables) disposable->Dispose();
}

void AllServices::Clear() {
    for (auto& clear : _clearers) clear();
    _clearers.clear();
    _disposables.clear();
    // Release newest first: later services may hold references to earlier ones.
    while (!_owned.empty()) _owned.pop_back();
}

} // namespace Infrastructure

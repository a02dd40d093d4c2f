/*
 * Finds the pixels that changed between two recorded frames by pairing calls with the same owner
 * and part. Unpaired calls dirty their own bounds, and paired ones are checked for both appearance
 * and predecessor. It only adds to the region, so clearing it is up to the caller.
 */
#include "engine/render/FrameDiff.h"

#include "engine/render/DirtyRegion.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace Engine {

namespace {
struct Identity {
    const void* owner;
    int part;
    bool operator==(const Identity&) const = default;
};
struct IdentityHash {
    std::size_t operator()(const Identity& id) const {
        // The multiplier spreads small part numbers over the whole word, so the parts of one owner
        // do not get neighbouring hashes.
        return std::hash<const void*>()(id.owner) ^ (static_cast<std::size_t>(id.part) * 0x9E3779B97F4A7C15ull);
    }
};
Identity Of(const DrawCommand& command) { return {command.owner, command.part}; }
} // namespace

void FrameDiff::Compare(const std::vector<DrawCommand>& previous, const std::vector<DrawCommand>& next, DirtyRegion& dirty) {
    std::unordered_map<Identity, std::size_t, IdentityHash> before;
    before.reserve(previous.size() * 2);
    // emplace keeps the first call of a repeated identity; later ones are never matched and end up
    // dirty in the last loop.
    for (std::size_t i = 0; i < previous.size(); ++i) before.emplace(Of(previous[i]), i);
    std::vector<bool> matched(previous.size(), false);
    for (std::size_t i = 0; i < next.size(); ++i) {
        const DrawCommand& now = next[i];
        auto it = before.find(Of(now));
        if (it == before.end()) {
            dirty.Add(now.bounds);
            continue;
        }
        std::size_t j = it->second;
        matched[j] = true;
        const DrawCommand& then = previous[j];
        // Order is judged by the immediate predecessor. When A B C becomes A C, C now follows A
        // instead of B and is redrawn although it looks the same.
        bool sameBefore = (i == 0 && j == 0) || (i > 0 && j > 0 && Of(next[i - 1]) == Of(previous[j - 1]));
        if (!sameBefore || !now.SameDrawing(then)) {
            // The old pixels must be repainted to uncover what lay beneath, the new ones to show
            // the call.
            dirty.Add(then.bounds);
            dirty.Add(now.bounds);
        }
    }
    for (std::size_t j = 0; j < previous.size(); ++j)
        if (!matched[j]) dirty.Add(previous[j].bounds);
}

} // namespace Engine

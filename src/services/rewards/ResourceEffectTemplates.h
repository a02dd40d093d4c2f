#pragma once

namespace Services {

// The flying icon templates "Effects/<resource name>", one per resource.
class ResourceEffectTemplates {
public:
    static constexpr float IconSize = 96;

    ResourceEffectTemplates() = delete;
    // Registers the four templates unless they already are.
    static void RegisterAll();
};

} // namespace Services

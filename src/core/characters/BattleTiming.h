#pragma once

namespace Core {

// When the parts of a claim's volley happen, in seconds after the claim: the survivor aims,
// the shot flies, the zombie is hit. The survivor and the zombie keep to these on their own,
// so the zombie is hit on time even without a survivor to fire.
struct BattleTiming {
    static constexpr float AimTime = 0.3f;
    static constexpr float ShotFlight = 0.2f;
    static constexpr float HitAt = AimTime + ShotFlight;
    // The zombie falls after the hit that killed it.
    static constexpr float DeathAfterHit = 0.4f;
};

} // namespace Core

#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace Engine {
class CanvasGroup;
class GameObject;
} // namespace Engine

namespace Core {

// The flash and the sparkles of a merge, played at the merged cell when the result pops:
// a burst of light that swells and fades, and sparkles thrown out in a ring that slow,
// shrink and fade. It waits `Delay` seconds unseen, plays, and removes itself.
class MergeSparkle final : public Engine::Component {
public:
    static constexpr int SparkCount = 8;
    static constexpr float FlashSeconds = 0.28f;
    static constexpr float SparkSeconds = 0.5f;
    // How far the sparkles fly from the cell's centre, on the canvas.
    static constexpr float SparkStart = 45;
    static constexpr float SparkReach = 115;

    float Delay = 0;
    // The ring of sparkles is turned by this many degrees, so neighbouring merges differ.
    float Turn = 0;

    float Lifetime() const { return Delay + SparkSeconds; }
    float Age() const { return _age; }

protected:
    void Start() override;
    void Update() override;

private:
    void Pose(float t);

    float _age = 0;
    // Its own children, found once.
    Engine::CanvasGroup* _group = nullptr;
    Engine::GameObject* _flash = nullptr;
    std::array<Engine::GameObject*, SparkCount> _sparks{};
};

} // namespace Core

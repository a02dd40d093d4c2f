#pragma once

#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Core {

// The looks of a merge beside its squash and pop: the flash and sparkles at the merged
// cell (template "MergeSparkle") and, for an item never had before, "New!" over it
// (template "NewItemBurst"). Both are put last in the layer given, so they draw over the
// board's items, take no touches and remove themselves within about a second; they wait
// `delay` seconds first, until the result pops. They change nothing on the board.
class MergeEffects {
public:
    static constexpr const char* SparkleTemplate = "MergeSparkle";
    static constexpr const char* NewItemTemplate = "NewItemBurst";
    // How far above the cell's centre "New!" starts, so the new item itself stays in view.
    static constexpr float NewItemLift = 70;

    static Engine::GameObject& PlaySparkle(Engine::GameObject& layer, Engine::Vector2 position, float delay, float turn = 0);
    static Engine::GameObject& PlayNewItem(Engine::GameObject& layer, Engine::Vector2 position, float delay);
    // Both templates; once.
    static void RegisterTemplates();
};

} // namespace Core

#pragma once

#include "core/levels/Sfx.h"

namespace Engine {
class GameObject;
}

namespace Core {

// "No space!" over whatever could not find room (a full board, a full backpack), with the
// sound `not_enough_space`. The effect is put on the screen's canvas, so a scroll list or
// a moving item does not carry or clip it, and it removes itself after four seconds. A
// component that shows it holds one, made with the component.
class NoSpaceAnimPlayer {
public:
    static constexpr const char* PathToPrefab = "NoSpaceLeft";
    static constexpr float Lifetime = 4;
    static constexpr const char* ScriptName = "no-space";

    // With the sounds of the current run.
    NoSpaceAnimPlayer() = default;
    explicit NoSpaceAnimPlayer(const Sfx& sfx) : _sfx(sfx) {}

    // Returns the effect's object (tests look at it).
    Engine::GameObject& Play(Engine::GameObject& parent) const;
    // The template "NoSpaceLeft"; once.
    static void RegisterTemplate();

private:
    Sfx _sfx;
};

} // namespace Core

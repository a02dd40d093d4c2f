#pragma once

#include "engine/ui/Color.h"

namespace UI {

// The game's colours, shared by every screen and window.
struct Palette {
    static constexpr Engine::Color Background = Engine::Color::Hex(0x1F2A24);
    static constexpr Engine::Color Parchment = Engine::Color::Hex(0xF2E6C9);
    static constexpr Engine::Color PanelBorder = Engine::Color::Hex(0x5B4632);
    static constexpr Engine::Color TitleBar = Engine::Color::Hex(0x8A5A3B);
    static constexpr Engine::Color ButtonOrange = Engine::Color::Hex(0xF28C28);
    static constexpr Engine::Color ButtonPressed = Engine::Color::Hex(0xC96E17);
    static constexpr Engine::Color Energy = Engine::Color::Hex(0x3FB6D8);
    static constexpr Engine::Color Bullets = Engine::Color::Hex(0xE8B923);
    static constexpr Engine::Color Crystals = Engine::Color::Hex(0x9B6BDF);
    static constexpr Engine::Color Experience = Engine::Color::Hex(0xFFD54A);
    static constexpr Engine::Color Plate = Engine::Color(0, 0, 0, 0.38f);
    // A plate that must read over bright ground too.
    static constexpr Engine::Color PlateDark = Engine::Color(0.1f, 0.08f, 0.06f, 0.72f);
    // Behind bars (UI/progress_bar_back is white, tinted by its use).
    static constexpr Engine::Color BarBack = Engine::Color::Hex(0x3A1E1C);
    static constexpr Engine::Color TextLight = Engine::Color::Hex(0xFFF6E0);
    static constexpr Engine::Color TextDark = Engine::Color::Hex(0x3E2E20);
};

} // namespace UI

/*
 * Writes a balance into a text once at binding and again on every Changed event, through a reader
 * function stored beforehand.
 */
#include "ui/hud/BalanceView.h"

#include "engine/ui/Text.h"

#include <string>

namespace UI {

void BalanceView::Bind(Services::IResourcesStorageService& resources, Engine::Text& text, std::function<int()> read) {
    _read = std::move(read);
    _text = &text;
    _changed = resources.Changed.Subscribe([this] { Refresh(); });
    Refresh();
}

void BalanceView::Refresh() {
    if (_read && _text) _text->SetText(std::to_string(_read()));
}

} // namespace UI

/*
 * Writes the energy balance into a text once in Construct and after each Changed event; a Refresh
 * before Construct does nothing, as both pointers are still null.
 */
#include "ui/hud/EnergyBalanceView.h"

#include "engine/ui/Text.h"
#include "services/resources/EnergyProgress.h"
#include "services/resources/IResourcesStorageService.h"

#include <string>

namespace UI {

void EnergyBalanceView::Construct(Services::IResourcesStorageService& resources, Engine::Text& text) {
    _resources = &resources;
    _text = &text;
    _changed = resources.Changed.Subscribe([this] { Refresh(); });
    Refresh();
}

void EnergyBalanceView::Refresh() {
    if (_resources && _text) _text->SetText(std::to_string(_resources->Value<Services::EnergyProgress>()));
}

} // namespace UI

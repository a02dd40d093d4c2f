#include "core/characters/CharacterClickHandler.h"

#include "infrastructure/registry/AllServices.h"
#include "services/audio/IAudioService.h"
#include "ui/windows/WindowCharactersInfo.h"
#include "ui_management/IWindowsService.h"

namespace Core {

void CharacterClickHandler::OnPointerClick(Engine::PointerEventData&) {
    if (auto* audio = Infrastructure::AllServices::Container().Single<Services::IAudioService>())
        audio->PlaySoundOneShot(TovaneSounds::AudioFileName::button_click);
    _windowsService.OpenInCurrentLayer<UI::WindowCharactersInfo>();
}

} // namespace Core

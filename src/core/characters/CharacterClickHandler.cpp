#include "core/characters/CharacterClickHandler.h"

#include "infrastructure/registry/AllServices.h"
#include "services/audio/IAudioService.h"

namespace Core {

void CharacterClickHandler::OnPointerClick(Engine::PointerEventData&) {
    if (auto* audio = Infrastructure::AllServices::Container().Single<Services::IAudioService>())
        audio->PlaySoundOneShot(TovaneSounds::AudioFileName::button_click);
    if (_onClick) _onClick();
}

} // namespace Core

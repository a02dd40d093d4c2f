/*
 * Answers a tap with the click sound, then the callback given at construction. The audio service
 * is taken from the current game context, which must exist by then.
 */
#include "core/characters/CharacterClickHandler.h"

#include "infrastructure/registry/AllServices.h"
#include "infrastructure/registry/GameContext.h"
#include "services/audio/IAudioService.h"

namespace Core {

CharacterClickHandler::CharacterClickHandler(std::function<void()> onClick)
    : _onClick(std::move(onClick)), _audio(Infrastructure::GameContext::Current().Services().Require<Services::IAudioService>()) {
}

void CharacterClickHandler::OnPointerClick(Engine::PointerEventData&) {
    _audio.PlaySoundOneShot(TovaneSounds::AudioFileName::button_click);
    // An empty callback is allowed; the tap then only makes the sound.
    if (_onClick) _onClick();
}

} // namespace Core

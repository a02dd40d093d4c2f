/*
 * Gives a button its tap sound: AddTo attaches the component and subscribes it to the button's
 * clicks, and OnClick plays a one-shot through the audio service looked up at construction.
 */
#include "ui/widgets/PlayTapSoundOnClick.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "infrastructure/registry/GameContext.h"
#include "services/audio/IAudioService.h"

namespace UI {

PlayTapSoundOnClick::PlayTapSoundOnClick()
    : _audio(Infrastructure::GameContext::Current().Services().Single<Services::IAudioService>()) {}

PlayTapSoundOnClick& PlayTapSoundOnClick::AddTo(Engine::Button& button) {
    Engine::GameObject& object = button.GetGameObject();
    // Returning here, before the subscription, keeps a repeated call from playing the sound twice
    // per click.
    if (auto* existing = object.GetComponent<PlayTapSoundOnClick>()) return *existing;
    auto& tap = object.AddComponent<PlayTapSoundOnClick>();
    button.Clicked.Add([&tap] { tap.OnClick(); }, tap.Life());
    return tap;
}

void PlayTapSoundOnClick::OnClick() {
    if (_audio) _audio->PlaySoundOneShot(TovaneSounds::AudioFileName::button_click);
}

} // namespace UI

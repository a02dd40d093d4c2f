/*
 * Animates a resource icon in two chained tweens: a drop from the start position, then a flight to
 * the counter. The landed callback is handed from the first tween to the second, so it runs at the
 * end of the flight, or right after the drop when no counter is found. The callbacks capture no
 * processor, which is therefore needed only until CreateEffectAndFly returns.
 */
#include "services/rewards/AResourceCollectProcessor.h"

#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "services/audio/IAudioService.h"
#include "services/rewards/IResourceCollectorFactory.h"
#include "services/rewards/ResourceCounterIcon.h"

#include <stdexcept>

namespace Services {

namespace {

// Both branches destroy the icon before running landed, and an empty callback is skipped.
void FlyToCounter(Engine::GameObject& effect, std::optional<Engine::Vector2> destination, std::function<void()> landed) {
    Engine::GameObject* object = &effect;
    if (!destination) {
        Engine::GameObject::Destroy(object);
        if (landed) landed();
        return;
    }
    // Tweens die with their target, so the callback never sees a destroyed effect.
    Engine::Tweens::Move(effect.GetTransform(), *destination, AResourceCollectProcessor::FlyDuration)
        ->OnComplete([object, landed = std::move(landed)] {
            Engine::GameObject::Destroy(object);
            if (landed) landed();
        });
}

} // namespace

void AResourceCollectProcessor::CreateEffectAndFly(Engine::Vector2 position, Engine::GameObject& parent,
                                                   std::function<void()> landed) {
    std::string path = EffectsFolder + ResourceName();
    // Checked before anything is instantiated, so a wrong name leaves no object behind and plays
    // no sound.
    if (!Engine::Templates::Has(path)) throw std::invalid_argument("Incorrect name resource " + ResourceName());
    Engine::GameObject& effect = Engine::Templates::Instantiate(path, &parent);
    effect.GetTransform().SetPosition(position);
    effect.GetTransform().SetLocalRotation(0);

    // Read after SetPosition because the drop is measured in the parent's local space: a local y
    // of 200 ends at 250.
    Engine::Vector2 dropped = effect.GetTransform().LocalPosition() + Engine::Vector2{0, DropDistance};
    Engine::GameObject* object = &effect;
    // The processor may be gone when the drop ends, so the counter is found by name; it
    // is looked up then, as it may appear or move meanwhile.
    Engine::Tweens::MoveLocal(effect.GetTransform(), dropped, DropDuration)
        ->OnComplete([name = ResourceName(), object, landed = std::move(landed)]() mutable {
            FlyToCounter(*object, FindCounterIcon(name), std::move(landed));
        });
    if (IAudioService* audio = Factory().Audio()) audio->PlaySoundOneShot(CollectSound);
}

std::optional<Engine::Vector2> AResourceCollectProcessor::FindCounterIcon(const std::string& name) {
    if (!Engine::World::HasCurrent()) return std::nullopt;
    std::optional<Engine::Vector2> found;
    Engine::World::Current().ForEachObject([&](Engine::GameObject& object) {
        // The walk cannot stop early, so after the first match the remaining objects are ignored.
        // Inactive icons are passed over, as nothing should fly to a hidden counter.
        if (found || !object.ActiveInHierarchy()) return;
        if (auto* icon = object.GetComponent<ResourceCounterIcon>(); icon && icon->ResourceName() == name)
            found = object.GetTransform().Position();
    });
    return found;
}

} // namespace Services

#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Data {
class SingleItemTaskProgress;
}

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Core {

class ItemInfoImage;
class SingleTaskAnimationEventHandler;

// One requested item of an order: its picture and "current/target", animating every
// step of the count.
class SingleTaskView final : public Engine::Component {
public:
    void Construct(Engine::Animator& animator, ItemInfoImage& itemImage, Engine::Text& amountLower, Engine::Text& amountHigher,
                   SingleTaskAnimationEventHandler& eventHandler);

    void Setup(const Data::SingleItemTaskProgress& taskProgress);
    void SetStaticState();
    // Animates from the last shown count to the current one; the callbacks run when the
    // counter becomes full and when it leaves full.
    void UpdateState(const std::function<void()>& onAllCollected, const std::function<void()>& onLostAllCollected);
    void UpdateForTarget1();
    void UpdateForTarget2();
    // The state playing on the counter's animator.
    std::string CurrentClipName() const;

    int CurrentTaskValue() const;
    int Target() const;
    // For example "1/2".
    std::string CurrentText() const;
    bool AllFound() const { return _lastValue == Target(); }
    std::string Sprite() const;
    int LastValue() const { return _lastValue; }
    Engine::Animator& Animator() const { return *_animator; }
    const std::string& LowerText() const;

protected:
    void OnDestroy() override { _textUpdate.Disconnect(); }

private:
    void UpdateLowerText();

    Engine::Animator* _animator = nullptr;
    ItemInfoImage* _itemImage = nullptr;
    Engine::Text* _amountLower = nullptr;
    Engine::Text* _amountHigher = nullptr;
    SingleTaskAnimationEventHandler* _singleTaskAnimationEventHandler = nullptr;
    const Data::SingleItemTaskProgress* _taskProgress = nullptr;
    int _lastValue = 0;
    Engine::Connection _textUpdate;
};

} // namespace Core

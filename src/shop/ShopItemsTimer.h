#pragma once

#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class IClock;
class Text;
} // namespace Engine

namespace Shop {

// The countdown to the next local midnight, when the shop's offers renew. Counted down
// second by second once started; raises TimeReached at zero and starts over.
class ShopItemsTimer final : public Engine::Component {
public:
    Engine::Event<> TimeReached;

    void Construct(const Engine::IClock& clock, Engine::Text& timeLeftText);
    void StartTickToNewDate();
    std::int64_t SecondsLeft() const { return _secondsLeft; }

    // The time left as a text key and its arguments: hours and minutes ("3h 07m" in
    // English) from an hour up, minutes and seconds ("59m 05s") below.
    struct TimeLeftKey {
        const char* Key;
        std::vector<std::string> Arguments;
    };
    static TimeLeftKey TimeLeft(std::int64_t seconds);

private:
    Engine::Routine Tick();

    const Engine::IClock* _clock = nullptr;
    Engine::Text* _timeLeftText = nullptr;
    std::int64_t _targetDateTime = 0;
    std::int64_t _secondsLeft = 0;
};

} // namespace Shop

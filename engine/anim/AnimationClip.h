#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A named event of a clip, raised when playback passes its normalised time.
struct AnimationEvent {
    float normalizedTime = 0;
    std::string name;
};

// An animation defined in code: a function that poses the object at a normalised time
// (0..1), a length in seconds and whether it loops. A loop is an idle motion that comes to
// rest with the ambient motion (AmbientMotion) unless `rests` is off: a loop whose events
// the game needs on every pass keeps running.
struct AnimationClip {
    using Pose = std::function<void(GameObject& object, float normalizedTime)>;

    std::string name;
    float length = 1;
    bool loop = false;
    Pose pose;
    std::vector<AnimationEvent> events;
    bool rests = true;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

} // namespace Engine

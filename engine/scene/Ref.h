#pragma once

#include <memory>

namespace Engine {

// A safe reference to a scene object or component: it never dangles and turns
// empty once its target is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _life = target->Life();
    }
    template <typename U>
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Get() ? other.Get()->Life() : std::weak_ptr<void>()) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Alive() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _life;
};

} // namespace Engine

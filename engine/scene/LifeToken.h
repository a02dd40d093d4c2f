#pragma once

#include <memory>

namespace Engine {

// Owned by a scene object or component; references watch it to know whether
// their target still exists.
class LifeToken {
public:
    LifeToken() : _token(std::make_shared<char>(0)) {}
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    std::weak_ptr<void> Watch() const { return _token; }
    void End() { _token.reset(); }
    bool Alive() const { return static_cast<bool>(_token); }

private:
    std::shared_ptr<char> _token;
};

} // namespace Engine

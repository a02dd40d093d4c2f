#pragma once

#include "infrastructure/registry/ICoroutineRunner.h"

#include <functional>
#include <string>

namespace Infrastructure {

// Loads a scene by name after a delay, through the entry object's routines.
class SceneLoader {
public:
    explicit SceneLoader(ICoroutineRunner& runner) : _runner(runner) {}

    void LoadScene(const std::string& name, std::function<void()> onLoaded = nullptr, float delay = 0);

private:
    Engine::Routine Load(std::string name, std::function<void()> onLoaded, float delay);

    ICoroutineRunner& _runner;
};

} // namespace Infrastructure

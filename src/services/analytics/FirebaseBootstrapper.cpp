/*
 * Answers the dependency check within the call: the success flag is set before onInit runs, so
 * events reported from that callback already pass.
 */
#include "services/analytics/FirebaseBootstrapper.h"

#include "engine/log/Log.h"

namespace Services {

void FirebaseBootstrapper::Initialize(std::function<void()> onInit, std::function<void()> onError) {
    Engine::Log::Info("analytics: dependency check asked; local build, dependencies available");
    _isCheckedSuccess = true;
    if (onInit) onInit();
}

} // namespace Services

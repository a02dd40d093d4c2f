#include "engine/backend/HeadlessBackend.h"

namespace Engine {

double HeadlessBackend::NextFrameDelta() {
    _realtime += _step;
    return _step;
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
    while (!_queued.empty()) {
        out.push_back(_queued.front());
        _queued.pop_front();
    }
}

} // namespace Engine

#pragma once

#include "data/items/Vector2Int.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "ui/tutorials/HardTutorialScreen.h"

#include <vector>

namespace TovaneUIManagement {
class ITouchLocker;
}

namespace UI {

// Step 3, the last: after a short pause, the free item is merged into its webbed copy.
class TutorialSpider final : public HardTutorialScreen {
public:
    static constexpr float Pause = 2;

    TutorialSpider();

protected:
    void OnConstructed() override;
    void OnDestroy() override;

private:
    Engine::Routine ShowLater();
    // `merged`: the guided merge was made (not reached some other way).
    void Done(bool merged);
    // The free item and its webbed copy still stand in the step's cells.
    bool WebPairStands() const;

    TovaneUIManagement::ITouchLocker& _touchLocker;
    std::vector<Core::Vector2Int> _coordsMerge;
    Engine::Connection _boardChanged;
    bool _done = false;
};

} // namespace UI

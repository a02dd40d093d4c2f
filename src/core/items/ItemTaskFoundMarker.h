#pragma once

#include "engine/scene/Component.h"

namespace Data {
class AllTasksProgress;
}

namespace Engine {
class GameObject;
}

namespace Core {

class Board;

// The check badge on an item that an open order asks for.
class ItemTaskFoundMarker final : public Engine::Component {
public:
    static constexpr const char* MarkerName = "FoundMarker";

    // The item's marker, added when the template has none.
    static ItemTaskFoundMarker& Of(Engine::GameObject& object);
    // Marks every standard unlocked board item that some open order asks for, and
    // unmarks the others.
    static void UpdateFoundItemsAtTasks(Board& board, const Data::AllTasksProgress& tasks);

    void SetIsCollected(bool isCollected);
    bool IsCollected() const { return _isCollected; }

private:
    Engine::GameObject* Marker() const;

    bool _isCollected = false;
};

} // namespace Core

#pragma once

#include "data/items/Vector2Int.h"
#include "engine/events/Event.h"
#include "ui/tutorials/HardTutorialScreen.h"

#include <vector>

namespace Engine {
class Text;
}

namespace UI {

// Step 1: only the generator can be tapped until it has filled the two merge cells, then
// only their merge can be made.
class TutorialGenerator final : public HardTutorialScreen {
public:
    std::vector<Core::Vector2Int> CoordsMerge() const { return _coordsMerge; }
    bool ShowingMerge() const { return _showingMerge; }

protected:
    void OnConstructed() override;
    void OnDestroy() override;

private:
    void UpdateState();
    void OnBoardChangedWhileMerging();
    bool MergeCellsFilled() const;

    std::vector<Core::Vector2Int> _coordsMerge;
    Engine::Text* _dialogText = nullptr;
    bool _isGeneratorShowing = false;
    bool _handOnGenerator = false;
    bool _showingMerge = false;
    Engine::Connection _boardChanged;
};

} // namespace UI

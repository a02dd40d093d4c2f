/*
 * Keeps one of three panels on screen, following the board's selection: the empty one, the item
 * one or the recharge one. The selection events choose the panel, and Update checks the choice
 * each frame, because a generator's state can change without a new selection. Both ways end in
 * ShowPanel, which tracks the panel now visible.
 */
#include "core/info/InfoPanelController.h"

#include "core/board/Board.h"
#include "core/generators/Generator.h"
#include "core/info/InfoPanelItem.h"
#include "core/info/InfoPanelRechargeGenerator.h"
#include "core/items/Item.h"
#include "core/movement/ItemsSelectionController.h"
#include "engine/scene/GameObject.h"

namespace Core {

void InfoPanelController::Construct(Board& board, Engine::GameObject& emptyPanel, InfoPanelItem& itemPanel,
                                    InfoPanelRechargeGenerator& itemGeneratorPanel) {
    _board = &board;
    _emptyPanel = &emptyPanel;
    _itemPanel = &itemPanel;
    _itemGeneratorPanel = &itemGeneratorPanel;
    ItemsSelectionController& selection = board.SelectionController();
    _itemShown = selection.ItemShown.Subscribe([this](Item& item) { OnItemSelected(item); });
    _nothingShown = selection.NothingShown.Subscribe([this] { OnNoSelection(); });
    // All three are hidden by hand, since ShowPanel hides only the panel it showed before and at
    // this point there is none.
    _itemPanel->GetGameObject().SetActive(false);
    _itemGeneratorPanel->GetGameObject().SetActive(false);
    _emptyPanel->SetActive(false);
    OnNoSelection();
}

void InfoPanelController::OnNoSelection() {
    _shownItem = nullptr;
    ShowPanel(*_emptyPanel);
}

void InfoPanelController::OnItemSelected(Item& item) {
    _shownItem = &item;
    auto* generator = item.GetGameObject().GetComponent<Generator>();
    // Only a generator that is empty with its timer still running gets the recharge panel; one
    // with items left is shown like any other item.
    if (generator && generator->NeedRecharge()) {
        ShowPanel(_itemGeneratorPanel->GetGameObject());
        _itemGeneratorPanel->Show(*generator);
        return;
    }
    // Shown before filling: showing re-enables the sell button, which would forget its item.
    ShowPanel(_itemPanel->GetGameObject());
    _itemPanel->Show(item, *_board);
}

void InfoPanelController::Update() {
    // A generator can run dry or recharge by its timer while it is shown: keep the panel in step.
    if (_currentPanel == _emptyPanel) return;
    Item* item = _shownItem.Get();
    // The item went away without an event reaching this controller, for example when a generator
    // was used up.
    if (!item) {
        OnNoSelection();
        return;
    }
    auto* generator = item->GetGameObject().GetComponent<Generator>();
    bool wantsRecharge = generator && generator->NeedRecharge();
    bool showsRecharge = _currentPanel == &_itemGeneratorPanel->GetGameObject();
    // Acts only on a mismatch, so the panel is not filled again every frame.
    if (wantsRecharge != showsRecharge) OnItemSelected(*item);
}

void InfoPanelController::OnDestroy() {
    // The handlers hold this controller's pointer, so they must not outlive it.
    _itemShown.Disconnect();
    _nothingShown.Disconnect();
}

void InfoPanelController::ShowPanel(Engine::GameObject& panel) {
    // A panel that is already current is not switched off and on again.
    if (_currentPanel && _currentPanel != &panel) _currentPanel->SetActive(false);
    _currentPanel = &panel;
    panel.SetActive(true);
}

} // namespace Core

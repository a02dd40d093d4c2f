/*
 * Puts one ad at a time over the interface root and answers a refused request at once as
 * unwatched, so the caller is not left waiting.
 */
#include "ui/ads/LocalAdScreenPresenter.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/ads/LocalAdScreen.h"
#include "ui_management/IUIRootFactory.h"

namespace UI {

void LocalAdScreenPresenter::Present(TovaneAds::AdFormat format, bool pauseOnBackground, std::function<void(bool)> onFinished) {
    Engine::GameObject* root = _uiRootFactory.UIRoot();
    if (!root || IsPresenting()) {
        Engine::Log::Warning("ad network: cannot show an ad now; it closes unwatched");
        if (onFinished) onFinished(false);
        return;
    }
    // The counter advances only for ads that are built, so a refusal does not skip a poster.
    LocalAdScreen& screen = LocalAdScreen::Build(*root, format, _shown++);
    screen.GetGameObject().SetAsLastSibling();
    screen.Construct(pauseOnBackground, std::move(onFinished));
    _current = &screen;
}

} // namespace UI

#pragma once

#include "ads/ILocalAdPresenter.h"
#include "engine/scene/Ref.h"

namespace TovaneUIManagement {
class IUIRootFactory;
}

namespace UI {

class LocalAdScreen;

// Shows the local network's ads as a LocalAdScreen over the interface root; one at a time.
class LocalAdScreenPresenter final : public TovaneAds::ILocalAdPresenter {
public:
    explicit LocalAdScreenPresenter(TovaneUIManagement::IUIRootFactory& uiRootFactory) : _uiRootFactory(uiRootFactory) {}

    void Present(TovaneAds::AdFormat format, bool pauseOnBackground, std::function<void(bool watchedToEnd)> onFinished) override;
    bool IsPresenting() const override { return _current.Get() != nullptr; }
    LocalAdScreen* Current() const { return _current.Get(); }

private:
    TovaneUIManagement::IUIRootFactory& _uiRootFactory;
    Engine::Ref<LocalAdScreen> _current;
    int _shown = 0;
};

} // namespace UI

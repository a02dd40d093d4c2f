#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "services/purchases/ILocalStoreSheet.h"

namespace TovaneUIManagement {
class IUIRootFactory;
}

namespace UI {

// The local test store's confirm step, as the platform's purchase sheet would show it:
// the product, its price, buy or cancel. The back key cancels.
class LocalTestStoreSheet final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "LocalTestStoreSheet";
    // Scripts tap them by these names.
    static constexpr const char* BuyName = "store-buy";
    static constexpr const char* CancelName = "store-cancel";

    static LocalTestStoreSheet& Build(Engine::GameObject& parent, const std::string& title, const std::string& price);
    void Construct(std::function<void(bool confirmed)> onAnswer);
    void Answer(bool confirmed);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::function<void(bool)> _onAnswer;
};

// Shows the sheet over the interface root, one at a time.
class LocalTestStoreSheetPresenter final : public Services::ILocalStoreSheet {
public:
    explicit LocalTestStoreSheetPresenter(TovaneUIManagement::IUIRootFactory& uiRootFactory) : _uiRootFactory(uiRootFactory) {}
    void Present(const std::string& title, const std::string& price, std::function<void(bool confirmed)> onAnswer) override;
    bool IsPresenting() const override { return _current.Get() != nullptr; }
    LocalTestStoreSheet* Current() const { return _current.Get(); }

private:
    TovaneUIManagement::IUIRootFactory& _uiRootFactory;
    Engine::Ref<LocalTestStoreSheet> _current;
};

} // namespace UI

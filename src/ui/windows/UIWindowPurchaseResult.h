#pragma once

#include "core/levels/Sfx.h"
#include "shop/PurchaseResult.h"
#include "ui_management/windows/PayloadWindow.h"

#include <string>

namespace Engine {
class GameObject;
class Text;
} // namespace Engine
namespace Services {
class IStaticDataProvider;
}
namespace Shop {
class PurchaseRewardView;
}

namespace UI {

// What a store purchase paid, bought now or restored.
class UIWindowPurchaseResult final : public TovaneUIManagement::PayloadWindow<Shop::PurchaseResult> {
public:
    static constexpr const char* TemplatePath = "UIManagement/Windows/UIWindowPurchaseResult";
    // Scripts wait for one of these: the message's name says which result it is.
    static constexpr const char* CompletedName = "purchase-completed";
    static constexpr const char* RestoredName = "purchase-restored";

    // The tables and the sounds of the current run.
    UIWindowPurchaseResult();

    static Engine::GameObject& Build(Engine::GameObject* parent);
    static std::string MessageFor(Shop::PurchaseResultType type);

    const std::string& Message() const;
    const std::string& PurchaseID() const { return _purchaseID; }
    Shop::PurchaseResultType ResultType() const { return _resultType; }

protected:
    void OnConstruct() override;
    void OnOpening(const Shop::PurchaseResult& payload) override;

private:
    const Services::IStaticDataProvider& _staticData;
    Core::Sfx _sfx;
    Engine::Text* _messageText = nullptr;
    Engine::GameObject* _rewardViewPoint = nullptr;
    Shop::PurchaseRewardView* _rewardView = nullptr;
    std::string _purchaseID;
    Shop::PurchaseResultType _resultType = Shop::PurchaseResultType::Success;
};

} // namespace UI

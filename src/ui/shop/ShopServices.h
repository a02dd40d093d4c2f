#pragma once

namespace Engine {
class IClock;
class IDeviceInfo;
class IRandom;
} // namespace Engine
namespace Services {
class IGameEventsRaiser;
class IItemsStorageService;
class IPersistantProgressService;
class IPurchaseService;
class IResourceCollectorFactory;
class IResourcesStorageService;
class ISavedLoadService;
class IStaticDataProvider;
} // namespace Services
namespace TovaneAds {
class IRewardedAdService;
}
namespace TovaneUIManagement {
class IUIRootFactory;
class IWindowsService;
} // namespace TovaneUIManagement

namespace Shop {

class ItemsForSellMediator;

// Everything the shop's windows and views use, taken from the registry once when a window
// is built and handed down.
struct ShopServices {
    Services::IItemsStorageService& ItemsStorage;
    Services::IPersistantProgressService& Progress;
    Services::ISavedLoadService& SaveLoad;
    const Services::IStaticDataProvider& StaticData;
    Services::IResourcesStorageService& Resources;
    Services::IResourceCollectorFactory& Collectors;
    Services::IGameEventsRaiser& Events;
    TovaneAds::IRewardedAdService& RewardedAds;
    Services::IPurchaseService& Purchases;
    TovaneUIManagement::IWindowsService& Windows;
    TovaneUIManagement::IUIRootFactory& UIRoot;
    const Engine::IClock& Clock;
    Engine::IRandom& Random;
    const Engine::IDeviceInfo& Device;

    // The current run's; throws std::logic_error naming the first service that is not registered.
    static ShopServices FromRegistry();
};

} // namespace Shop

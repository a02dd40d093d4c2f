#include "ui/shop/ShopServices.h"

#include "ads/IRewardedAdService.h"
#include "infrastructure/registry/GameContext.h"
#include "services/gameevents/IGameEventsRaiser.h"
#include "services/itemsstorage/IItemsStorageService.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"
#include "services/purchases/IPurchaseService.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/rewards/IResourceCollectorFactory.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "shop/ShopDevice.h"
#include "ui_management/IUIRootFactory.h"
#include "ui_management/IWindowsService.h"

#include <stdexcept>
#include <string>

namespace Shop {

namespace {
template <typename T>
T& Require(const char* name) {
    T* service = Infrastructure::GameContext::Current().Services().Single<T>();
    if (!service) throw std::logic_error(std::string(name) + " is not registered");
    return *service;
}
} // namespace

ShopServices ShopServices::FromRegistry() {
    ShopDevice& device = Require<ShopDevice>("ShopDevice");
    return ShopServices{Require<Services::IItemsStorageService>("IItemsStorageService"),
                        Require<Services::IPersistantProgressService>("IPersistantProgressService"),
                        Require<Services::ISavedLoadService>("ISavedLoadService"),
                        Require<Services::IStaticDataProvider>("IStaticDataProvider"),
                        Require<Services::IResourcesStorageService>("IResourcesStorageService"),
                        Require<Services::IResourceCollectorFactory>("IResourceCollectorFactory"),
                        Require<Services::IGameEventsRaiser>("IGameEventsRaiser"),
                        Require<TovaneAds::IRewardedAdService>("IRewardedAdService"),
                        Require<Services::IPurchaseService>("IPurchaseService"),
                        Require<TovaneUIManagement::IWindowsService>("IWindowsService"),
                        Require<TovaneUIManagement::IUIRootFactory>("IUIRootFactory"),
                        device.Clock,
                        device.Random,
                        device.Device};
}

} // namespace Shop

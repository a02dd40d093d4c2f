/*
 * Gathers from the game's service registry what the shop's views need, so that they receive one
 * bundle and do not look services up themselves.
 */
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

namespace Shop {

// Reads the registry of the current GameContext, so the context and the services required here
// must be set up before the call. The braces fill the members in order, so a new service goes at
// the same place here as in the struct.
ShopServices ShopServices::FromRegistry() {
    Infrastructure::AllServices& services = Infrastructure::GameContext::Current().Services();
    // The last three members come from this one registered object: the clock, the random source
    // and the device information are its parts, not separate services. It is fetched once and has
    // to stay alive as long as the bundle's users need those parts.
    ShopDevice& device = services.Require<ShopDevice>();
    return ShopServices{services.Require<Services::IItemsStorageService>(),
                        services.Require<Services::IPersistantProgressService>(),
                        services.Require<Services::ISavedLoadService>(),
                        services.Require<Services::IStaticDataProvider>(),
                        services.Require<Services::IResourcesStorageService>(),
                        services.Require<Services::IResourceCollectorFactory>(),
                        services.Require<Services::IGameEventsRaiser>(),
                        services.Require<TovaneAds::IRewardedAdService>(),
                        services.Require<Services::IPurchaseService>(),
                        services.Require<TovaneUIManagement::IWindowsService>(),
                        services.Require<TovaneUIManagement::IUIRootFactory>(),
                        device.Clock,
                        device.Random,
                        device.Device};
}

} // namespace Shop

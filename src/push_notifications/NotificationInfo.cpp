/*
 * Reads the player's notification switch from the device settings at each call, so nothing is
 * cached here.
 */
#include "push_notifications/NotificationInfo.h"

#include "data/progress/LocalDeviceSettings.h"
#include "services/progress/IPersistantProgressService.h"

namespace TovanePushNotifications {

bool NotificationInfo::IsTurnedOnByUser() const { return _progress.GetProgress<Data::LocalDeviceSettings>().IsSendPush(); }

} // namespace TovanePushNotifications

/*
 * Shows notices through libnotify when the build has it; otherwise SystemPresenter returns a
 * presenter whose Initialize fails, which keeps DesktopNotifications unavailable. The libnotify
 * presenter owns one object reference for each accepted notice, stored under the game's ID. Show
 * adds it, and Close or the destructor releases it.
 */
#include "push_notifications/DesktopNotifications.h"

#include "engine/log/Log.h"

#include <map>

#if DUSTLANTERN_HAVE_LIBNOTIFY
#include <libnotify/notify.h>
#endif

namespace TovanePushNotifications {

namespace {

#if DUSTLANTERN_HAVE_LIBNOTIFY
// Freedesktop notifications over D-Bus, through libnotify.
class LibnotifyPresenter final : public INotificationPresenter {
public:
    ~LibnotifyPresenter() override {
        for (auto& [id, notification] : _notifications) g_object_unref(G_OBJECT(notification));
        // _initialized stays true when the library started but no service answered, so the library
        // is shut down in that case too. The notices are released before it.
        if (_initialized) notify_uninit();
    }

    bool Initialize() override {
        _initialized = notify_init("Dustlantern");
        if (!_initialized) return false;
        // Asking the service who it is tells whether one answers on the session bus.
        char *name = nullptr, *vendor = nullptr, *version = nullptr, *protocolVersion = nullptr;
        bool answered = notify_get_server_info(&name, &vendor, &version, &protocolVersion);
        if (answered) Engine::Log::Info(std::string("notifications: desktop service ") + (name ? name : "?"));
        // The strings belong to the caller; g_free accepts null, so this also holds when the query
        // failed and left them unset.
        g_free(name);
        g_free(vendor);
        g_free(version);
        g_free(protocolVersion);
        return answered;
    }

    bool Show(int id, const std::string& title, const std::string& text, const std::string& iconPath) override {
        // Releases an earlier notice with the same ID first, so that storing the new pointer below
        // cannot overwrite one that still holds a reference.
        Close(id);
        NotifyNotification* notification =
            notify_notification_new(title.c_str(), text.c_str(), iconPath.empty() ? nullptr : iconPath.c_str());
        GError* error = nullptr;
        if (!notify_notification_show(notification, &error)) {
            Engine::Log::Warning(std::string("notifications: the desktop refused a notice: ") + (error ? error->message : "?"));
            if (error) g_error_free(error);
            // A refused notice never enters the map, so its reference has to be released here.
            g_object_unref(G_OBJECT(notification));
            return false;
        }
        _notifications[id] = notification;
        return true;
    }

    void Close(int id) override {
        auto it = _notifications.find(id);
        // An unknown ID is normal: Show calls this for every ID, including one not shown before,
        // and a refused repeat leaves its ID in the caller's _shown with no notice here.
        if (it == _notifications.end()) return;
        // The null error pointer means a failed close is ignored; the reference is released and
        // the entry erased either way.
        notify_notification_close(it->second, nullptr);
        g_object_unref(G_OBJECT(it->second));
        _notifications.erase(it);
    }

private:
    bool _initialized = false;
    std::map<int, NotifyNotification*> _notifications;
};
#endif

// A build without libnotify: there is never a service.
class NoPresenter final : public INotificationPresenter {
public:
    bool Initialize() override { return false; }
    bool Show(int, const std::string&, const std::string&, const std::string&) override { return false; }
    void Close(int) override {}
};

} // namespace

std::unique_ptr<INotificationPresenter> DesktopNotifications::SystemPresenter() {
#if DUSTLANTERN_HAVE_LIBNOTIFY
    return std::make_unique<LibnotifyPresenter>();
#else
    return std::make_unique<NoPresenter>();
#endif
}

} // namespace TovanePushNotifications

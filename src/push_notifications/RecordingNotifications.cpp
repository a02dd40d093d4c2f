/*
 * Turns each request into a Call that goes first to the file, when a path was given, and then into
 * _calls. The overrides share Record, so both places see the same order. Scheduled keeps no state
 * of its own: it replays _calls, so Clear also empties its answer while the lines already in the
 * file stay.
 */
#include "push_notifications/RecordingNotifications.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <fstream>

namespace TovanePushNotifications {

void RecordingNotifications::Record(Call call) {
    if (!_file.empty()) {
        Engine::Json line{{"call", call.Name}, {"id", call.Notification.ID}};
        if (call.Name == "send") {
            line["channel"] = call.Notification.Channel;
            line["title"] = call.Notification.Title;
            line["text"] = call.Notification.Text;
            line["fireTime"] = call.Notification.FireTime;
            line["repeatInterval"] = call.Notification.RepeatInterval;
        } else if (call.Name == "channel") {
            line["channel"] = call.Notification.Channel;
            line["name"] = call.Notification.Title;
        }
        // The stream is opened for one call and closed at the end of this block, so a finished
        // line survives a later crash. Append mode keeps the lines of earlier runs.
        std::ofstream out(_file, std::ios::app | std::ios::binary);
        // With the replace handler, invalid UTF-8 in a title or text becomes a replacement
        // character; the default handler would throw.
        out << line.dump(-1, ' ', false, Engine::Json::error_handler_t::replace) << '\n';
        // A failed open also ends up here. The call is still kept in memory below.
        if (!out && !_reported) {
            _reported = true;
            Engine::Log::Warning("notifications: cannot write " + _file.string());
        }
    }
    _calls.push_back(std::move(call));
}

void RecordingNotifications::Initialize() { Record({"initialize", {}}); }

void RecordingNotifications::RegisterChannel(const std::string& id, const std::string& name, const std::string&, int) {
    DeviceNotification channel;
    channel.Channel = id;
    channel.Title = name;
    Record({"channel", channel});
}

void RecordingNotifications::Send(const DeviceNotification& notification) { Record({"send", notification}); }

void RecordingNotifications::CancelDisplayed(int id) {
    DeviceNotification which;
    which.ID = id;
    Record({"cancel-displayed", which});
}

void RecordingNotifications::CancelScheduled(int id) {
    DeviceNotification which;
    which.ID = id;
    Record({"cancel-scheduled", which});
}

void RecordingNotifications::CancelAll() { Record({"cancel-all", {}}); }

std::vector<DeviceNotification> RecordingNotifications::Scheduled() const {
    std::vector<DeviceNotification> scheduled;
    for (const Call& call : _calls) {
        if (call.Name == "send") {
            // Sending an ID again replaces the earlier notification and moves it to the end: sends
            // of 1, 2, 1 leave 2, 1.
            std::erase_if(scheduled, [&](const DeviceNotification& n) { return n.ID == call.Notification.ID; });
            scheduled.push_back(call.Notification);
        } else if (call.Name == "cancel-scheduled") {
            std::erase_if(scheduled, [&](const DeviceNotification& n) { return n.ID == call.Notification.ID; });
        } else if (call.Name == "cancel-all") {
            scheduled.clear();
        }
    }
    return scheduled;
}

} // namespace TovanePushNotifications

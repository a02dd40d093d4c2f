#pragma once

#include "push_notifications/IDeviceNotifications.h"

#include <filesystem>
#include <string>
#include <vector>

namespace TovanePushNotifications {

// A device scheduler that only writes down what it is asked: kept in memory and, given a
// file, appended to it as JSON lines {"call", "id", ...} at once. Headless runs and tests
// read it to see what would be scheduled.
class RecordingNotifications final : public IDeviceNotifications {
public:
    struct Call {
        std::string Name;                // "initialize", "channel", "send", "cancel-displayed", "cancel-scheduled", "cancel-all"
        DeviceNotification Notification; // the ID alone for a cancel
    };

    RecordingNotifications() = default;
    explicit RecordingNotifications(std::filesystem::path file) : _file(std::move(file)) {}

    void Initialize() override;
    void RegisterChannel(const std::string& id, const std::string& name, const std::string& description, int importance) override;
    void Send(const DeviceNotification& notification) override;
    void CancelDisplayed(int id) override;
    void CancelScheduled(int id) override;
    void CancelAll() override;

    const std::vector<Call>& Calls() const { return _calls; }
    // The notifications sent and not cancelled since, in sending order.
    std::vector<DeviceNotification> Scheduled() const;
    void Clear() { _calls.clear(); }

private:
    void Record(Call call);

    std::filesystem::path _file;
    std::vector<Call> _calls;
    bool _reported = false;
};

} // namespace TovanePushNotifications

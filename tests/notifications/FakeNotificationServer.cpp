// A freedesktop notification service for tests: owns org.freedesktop.Notifications on the
// session bus and writes each call it gets as a line to the file named by its argument
// ("notify APP|SUMMARY|BODY" and "close ID"), so a test can see what the desktop was asked.

#include <gio/gio.h>

#include <cstdio>

namespace {

// GDBus checks incoming arguments and replies against these signatures, so a change here must be
// matched by the GVariant format strings in OnCall.
const char* const Introspection =
    "<node><interface name='org.freedesktop.Notifications'>"
    "<method name='GetServerInformation'><arg type='s' direction='out'/><arg type='s' direction='out'/>"
    "<arg type='s' direction='out'/><arg type='s' direction='out'/></method>"
    "<method name='GetCapabilities'><arg type='as' direction='out'/></method>"
    "<method name='Notify'><arg type='s' direction='in'/><arg type='u' direction='in'/><arg type='s' direction='in'/>"
    "<arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='as' direction='in'/>"
    "<arg type='a{sv}' direction='in'/><arg type='i' direction='in'/><arg type='u' direction='out'/></method>"
    "<method name='CloseNotification'><arg type='u' direction='in'/></method>"
    "<signal name='NotificationClosed'><arg type='u'/><arg type='u'/></signal>"
    "<signal name='ActionInvoked'><arg type='u'/><arg type='s'/></signal>"
    "</interface></node>";

// Opened in main before the bus name is requested, so OnCall can write to it without a null check.
FILE* Log = nullptr;
// Starts at 1 because a replaces value of 0 in Notify means that nothing is being replaced.
guint32 NextId = 1;

// Runs from the main loop, one call at a time, so Log and NextId need no lock. Each branch must
// answer the invocation exactly once, or the caller is left waiting for its reply.
void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method, GVariant* parameters,
            GDBusMethodInvocation* invocation, gpointer) {
    if (g_strcmp0(method, "GetServerInformation") == 0) {
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "fake", "dustlantern tests", "1", "1.2"));
    } else if (g_strcmp0(method, "GetCapabilities") == 0) {
        // The ^as format finds the end of the array by its null entry.
        const gchar* capabilities[] = {"body", nullptr};
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", capabilities));
    } else if (g_strcmp0(method, "Notify") == 0) {
        const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        guint32 replaces = 0;
        // The & formats lend pointers into parameters, so the strings are not freed and must not
        // be kept after the call. The null arguments skip the actions, hints and timeout.
        g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary, &body, nullptr, nullptr, nullptr);
        // A replacement keeps its id and uses up no new one: calls replacing 0, 0 and 1 get ids 1,
        // 2 and 1.
        guint32 id = replaces ? replaces : NextId++;
        std::fprintf(Log, "notify %s|%s|%s\n", app, summary, body);
        // Flushed before the reply, so a client that has its answer can already find the line in
        // the file.
        std::fflush(Log);
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
    } else if (g_strcmp0(method, "CloseNotification") == 0) {
        guint32 id = 0;
        g_variant_get(parameters, "(u)", &id);
        std::fprintf(Log, "close %u\n", id);
        std::fflush(Log);
        // A null value sends an empty reply, which fits a method declared without out arguments.
        g_dbus_method_invocation_return_value(invocation, nullptr);
    } else {
        g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.UnknownMethod", method);
    }
}

// GDBus calls this once connected but before it requests the name, so the object is already there
// when clients see the service appear.
void OnBus(GDBusConnection* connection, const gchar*, gpointer data) {
    auto* node = static_cast<GDBusNodeInfo*>(data);
    static const GDBusInterfaceVTable table = {OnCall, nullptr, nullptr, {nullptr}};
    g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications", node->interfaces[0], &table, nullptr, nullptr,
                                      nullptr);
}

void OnLost(GDBusConnection*, const gchar*, gpointer loop) { g_main_loop_quit(static_cast<GMainLoop*>(loop)); }

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fake-notification-server LOGFILE\n");
        return 2;
    }
    // Mode "w" empties a log left by an earlier run. Exit code 1 means the file could not be
    // opened, 2 a wrong argument count.
    Log = std::fopen(argv[1], "w");
    if (!Log) return 1;
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(Introspection, nullptr);
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    g_bus_own_name(G_BUS_TYPE_SESSION, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE, OnBus, nullptr, OnLost, node,
                   nullptr);
    g_main_loop_run(loop);
    return 0;
}

#pragma once

#include <string>

namespace Engine {

// Reads the kernel's routing tables as text (Linux /proc/net/route and /proc/net/ipv6_route)
// and tells whether a usable default route exists. Nothing is sent on the network.
class RouteTable {
public:
    // True when the IPv4 table has an up default route through a gateway or an interface,
    // or the IPv6 table has a default route on an interface other than loopback.
    static bool HasDefaultRoute(const std::string& ipv4Table, const std::string& ipv6Table);
};

} // namespace Engine

/*
 * Checks how the text of the IPv4 and IPv6 route tables is turned into one answer: is there a
 * default route that is up? Each case builds both texts by hand, passes them to HasDefaultRoute
 * and compares the boolean.
 */
#include "engine/device/RouteTable.h"

#include <gtest/gtest.h>

using Engine::RouteTable;

namespace {
const char* Ipv4Header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// Destination and prefix length are all zeros, which makes the line a default route; only the
// flags and the interface vary.
const std::string Ipv6Default(const std::string& flags, const std::string& iface) {
    return std::string(32, '0') + " 00 " + std::string(32, '0') +
           " 00 fe800000000000000000000000000001 00000400 00000001 00000000 " + flags + " " + iface + "\n";
}
} // namespace

TEST(RouteTable, ADefaultRouteThatIsUpMeansReachable) {
    struct Case {
        const char* name;
        std::string ipv4;
        std::string ipv6;
        bool reachable;
    };
    // Flags are hexadecimal bits: 1 is up, 2 is gateway, 200 is reject. So 0003 counts, 0002 is
    // not up, and 00000201 is up but refuses traffic.
    const Case cases[] = {
        {"gateway default", std::string(Ipv4Header) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", "", true},
        {"interface default (no gateway)",
         std::string(Ipv4Header) + "ppp0\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", "", true},
        {"default route down", std::string(Ipv4Header) + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", "",
         false},
        {"only a local subnet", std::string(Ipv4Header) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", "",
         false},
        {"loopback only", std::string(Ipv4Header) + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", "", false},
        {"empty tables", "", "", false},
        {"ipv6 default", Ipv4Header, Ipv6Default("00000003", "eth0"), true},
        {"ipv6 unreachable default", Ipv4Header, Ipv6Default("00200201", "lo"), false},
        {"ipv6 reject default on an interface", Ipv4Header, Ipv6Default("00000201", "eth0"), false},
        {"garbage lines", std::string(Ipv4Header) + "not a route\n\x01\x02\n", "short line\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RouteTable::HasDefaultRoute(c.ipv4, c.ipv6), c.reachable) << c.name;
}

/*
 * Decides from the text of two routing tables whether either one holds a default route that is up.
 * A table is split into lines and a line into whitespace-separated fields, which are then checked
 * by position. The IPv6 text is read only when the IPv4 text has no match.
 */
#include "engine/device/RouteTable.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace Engine {

namespace {

constexpr unsigned long RouteUp = 0x1;

std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; in >> field;) fields.push_back(field);
    return fields;
}

bool HasIpv4Default(const std::string& table) {
    std::istringstream in(table);
    std::string line;
    std::getline(in, line); // header: Iface Destination Gateway Flags ...
    while (std::getline(in, line)) {
        auto fields = Fields(line);
        // Blank or cut-off lines are skipped, so the indexes up to 7 below exist.
        if (fields.size() < 8) continue;
        const std::string& iface = fields[0];
        // Destination and mask must both be zero: destination 00000000 with mask 00000080 covers
        // only half of the addresses.
        if (iface == "lo" || fields[1] != "00000000" || fields[7] != "00000000") continue;
        // The flags are hexadecimal text: "0003" gives 3, and 3 & 1 is non-zero, so that route is
        // up.
        unsigned long flags = std::strtoul(fields[3].c_str(), nullptr, 16);
        if (flags & RouteUp) return true;
    }
    return false;
}

bool HasIpv6Default(const std::string& table) {
    // dest prefix-len src src-len next-hop metric refcnt use flags iface
    std::istringstream in(table);
    for (std::string line; std::getline(in, line);) {
        auto fields = Fields(line);
        if (fields.size() < 10) continue;
        if (fields[0] != std::string(32, '0') || fields[1] != "00") continue;
        if (fields[9] == "lo") continue;
        unsigned long flags = std::strtoul(fields[8].c_str(), nullptr, 16);
        // An unreachable route (RTF_REJECT 0x200) is a default that leads nowhere.
        if ((flags & RouteUp) && !(flags & 0x200)) return true;
    }
    return false;
}

} // namespace

bool RouteTable::HasDefaultRoute(const std::string& ipv4Table, const std::string& ipv6Table) {
    return HasIpv4Default(ipv4Table) || HasIpv6Default(ipv6Table);
}

} // namespace Engine

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Services {

// Where tables come from: the text of a resource by name ("ItemConfigs"), or nothing
// when there is no such resource. The game reads its resources folder; tests and the
// data checker pass texts or a folder of their own.
using TableTextLoader = std::function<std::optional<std::string>(const std::string& resourceName)>;

} // namespace Services

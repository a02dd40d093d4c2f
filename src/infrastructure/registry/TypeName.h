#pragma once

#include <string>
#include <typeinfo>

namespace Infrastructure {

// A readable name of a type for messages ("Services::IAudioService"); the compiler's own
// name where it cannot be demangled.
std::string TypeName(const std::type_info& type);

} // namespace Infrastructure

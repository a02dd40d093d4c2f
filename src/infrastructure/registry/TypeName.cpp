/*
 * Demangles type names through the C++ ABI header where it exists, else returns type.name()
 * unchanged.
 */
#include "infrastructure/registry/TypeName.h"

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define DUSTLANTERN_HAS_CXXABI 1
#endif

#include <cstdlib>
#include <memory>

namespace Infrastructure {

std::string TypeName(const std::type_info& type) {
#ifdef DUSTLANTERN_HAS_CXXABI
    int status = 0;
    // The demangler's buffer comes from malloc, so std::free releases it.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && demangled) return demangled.get();
#endif
    return type.name();
}

} // namespace Infrastructure

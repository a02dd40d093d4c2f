#pragma once

#include "infrastructure/registry/AllServices.h"

#include <stdexcept>

namespace UI {

// A registered service that a control cannot work without; throws naming it when missing.
// Controls resolve their services once, when they are made.
template <typename T>
T& RequiredService(const char* name) {
    T* service = Infrastructure::AllServices::Container().Single<T>();
    if (!service) throw std::logic_error(std::string("service not registered: ") + name);
    return *service;
}

} // namespace UI

#pragma once

#include "infrastructure/registry/IService.h"

#include <any>
#include <typeindex>

namespace TovaneUIManagement {

class UIScreen;

// Shows one full-screen screen at a time.
class IScreensService : public Infrastructure::IService {
public:
    virtual UIScreen* CurrentScreen() const = 0;

    // The screen already shown gets the payload again; any other is replaced by a new one.
    template <typename TScreen>
    TScreen& Open(std::any payload = {}) {
        return static_cast<TScreen&>(Open(typeid(TScreen), std::move(payload)));
    }
    // Throws std::out_of_range for a type without a template.
    virtual UIScreen& Open(std::type_index screenType, std::any payload) = 0;
};

} // namespace TovaneUIManagement

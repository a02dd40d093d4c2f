/*
 * Declares the making of windows and backdrops, with a typed call laid over the one that works by
 * type index.
 */
#pragma once

#include "infrastructure/registry/IService.h"

#include <stdexcept>
#include <typeindex>

namespace TovaneUIManagement {

class BaseWindow;
class Darken;
class IWindowsService;

class IWindowsFactory : public Infrastructure::IService {
public:
    virtual Darken& CreateDarken() = 0;

    // The checked cast catches a factory that returns another window class for TWindow's index,
    // and throws std::logic_error instead of handing out a wrong reference.
    template <typename TWindow>
    TWindow& CreateWindow() {
        auto* window = dynamic_cast<TWindow*>(&CreateWindow(typeid(TWindow)));
        if (!window) throw std::logic_error("window type");
        return *window;
    }
    // Throws std::out_of_range for a type without a template.
    virtual BaseWindow& CreateWindow(std::type_index windowType) = 0;

    virtual void CreateWindowsRoot() = 0;
    virtual void SetWindowsService(IWindowsService& windowsService) = 0;
};

} // namespace TovaneUIManagement

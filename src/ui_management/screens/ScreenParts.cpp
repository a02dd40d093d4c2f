/*
 * Keeps an ordered list of screen builders in the current game context and runs those that match a
 * screen. Add and Remove compare type and name together, Fill and Names the type alone.
 */
#include "ui_management/screens/ScreenParts.h"

#include "infrastructure/registry/GameContext.h"
#include "ui_management/screens/UIScreen.h"

#include <algorithm>
#include <typeinfo>

namespace TovaneUIManagement {

std::vector<ScreenParts::Part>& ScreenParts::Parts() { return Infrastructure::GameContext::Current().State<PartList>().Parts; }

void ScreenParts::Add(std::type_index type, const std::string& name, std::function<void(UIScreen&)> builder) {
    for (Part& part : Parts())
        if (part.Type == type && part.Name == name) {
            // Replaced in place, so the builder keeps its position in the run order.
            part.Builder = std::move(builder);
            return;
        }
    Parts().push_back({type, name, std::move(builder)});
}

void ScreenParts::Remove(std::type_index type, const std::string& name) {
    auto& parts = Parts();
    parts.erase(
        std::remove_if(parts.begin(), parts.end(), [&](const Part& part) { return part.Type == type && part.Name == name; }),
        parts.end());
}

void ScreenParts::Fill(UIScreen& screen) {
    // This is the run-time type, compared exactly: a builder registered for a base class does not
    // run for a derived screen.
    std::type_index type = typeid(screen);
    // A copy: a builder may register or remove parts.
    std::vector<Part> parts = Parts();
    // A builder added during this loop waits for the next Fill, and one removed during it still
    // runs now.
    for (const Part& part : parts)
        if (part.Type == type) part.Builder(screen);
}

std::vector<std::string> ScreenParts::Names(std::type_index screenType) {
    std::vector<std::string> names;
    for (const Part& part : Parts())
        if (part.Type == screenType) names.push_back(part.Name);
    return names;
}

} // namespace TovaneUIManagement

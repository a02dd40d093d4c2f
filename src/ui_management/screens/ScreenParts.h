#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace TovaneUIManagement {

class UIScreen;

// How other code fills a screen: a builder registered for a screen type runs on every
// new object of that screen, after its own layout and before its first OnOpen. Screens
// are recreated each time they open, so builders run each time too.
//   ScreenParts::Register<UI::UIScreenGame>("Board", [](UI::UIScreenGame& screen) {
//       BuildBoard(screen.BoardArea());
//   });
// Builders run in registration order; registering a name again replaces that builder.
// The builders belong to the current run (Infrastructure::GameContext).
class ScreenParts {
public:
    template <typename TScreen>
    static void Register(const std::string& name, std::function<void(TScreen&)> builder) {
        Add(typeid(TScreen), name, [builder = std::move(builder)](UIScreen& screen) { builder(static_cast<TScreen&>(screen)); });
    }
    template <typename TScreen>
    static void Unregister(const std::string& name) {
        Remove(typeid(TScreen), name);
    }

    // Runs the builders of the screen's own type.
    static void Fill(UIScreen& screen);
    static std::vector<std::string> Names(std::type_index screenType);

private:
    struct Part {
        std::type_index Type;
        std::string Name;
        std::function<void(UIScreen&)> Builder;
    };
    // The run's builders, kept in its context.
    struct PartList {
        std::vector<Part> Parts;
    };
    static void Add(std::type_index type, const std::string& name, std::function<void(UIScreen&)> builder);
    static void Remove(std::type_index type, const std::string& name);
    static std::vector<Part>& Parts();
};

} // namespace TovaneUIManagement

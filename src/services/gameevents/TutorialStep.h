#pragma once

namespace Services {

// The steps of the scripted first play.
enum class TutorialStep { Greetings = 0, Generator = 1, Merge = 2, Order = 3, Web = 4 };

} // namespace Services

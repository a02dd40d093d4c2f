#pragma once

#include <string>

namespace Engine {

// Holds back what libraries print straight to the standard error stream while it lives
// (the sound library's and the window system's raw lines when there is no sound card or
// display), so the game can say it in one line of its own. A no-op where it cannot redirect.
class StderrCapture {
public:
    StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    ~StderrCapture();

    // Restores the stream and returns what was printed meanwhile; later calls return "".
    std::string Stop();

private:
    int _saved = -1;
    int _file = -1;
};

} // namespace Engine

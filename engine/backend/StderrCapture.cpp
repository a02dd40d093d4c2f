/*
 * Points the standard error descriptor at a temporary file on construction; Stop points it back
 * and returns the file's text, and the destructor calls Stop so that the stream returns on early
 * exits too.
 */
#include "engine/backend/StderrCapture.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace Engine {

StderrCapture::StderrCapture() {
    std::fflush(stderr);
    char name[] = "/tmp/dustlantern-stderr-XXXXXX";
    _file = mkstemp(name);
    if (_file < 0) return;
    // Unlinked at once, the file lives only through its descriptor and vanishes when that closes.
    unlink(name);
    _saved = dup(STDERR_FILENO);
    if (_saved < 0 || dup2(_file, STDERR_FILENO) < 0) {
        if (_saved >= 0) close(_saved);
        close(_file);
        _saved = _file = -1;
    }
}

StderrCapture::~StderrCapture() { Stop(); }

std::string StderrCapture::Stop() {
    if (_saved < 0) return {};
    std::fflush(stderr);
    dup2(_saved, STDERR_FILENO);
    close(_saved);
    _saved = -1;
    std::string text;
    if (lseek(_file, 0, SEEK_SET) == 0) {
        char buffer[4096];
        ssize_t read = 0;
        while ((read = ::read(_file, buffer, sizeof buffer)) > 0 && text.size() < 65536)
            text.append(buffer, static_cast<std::size_t>(read));
    }
    close(_file);
    _file = -1;
    return text;
}

} // namespace Engine

/*
 * Runs the program several times as child processes and collects each one's printed JSON through a
 * pipe. RunAll keeps up to jobs children going, waits on all their pipes with poll, and lets
 * ReadSome gather text until a child closes its output. Finish then reaps that child and parses
 * its text into the result slot fixed when it was started, so results follow seed order whatever
 * order the runs end in.
 */
#include "RunPool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace Sim {

namespace {

struct Child {
    pid_t Pid = -1;
    int Output = -1;
    unsigned Seed = 0;
    std::size_t Slot = 0;
    std::string Text;
};

Child Spawn(const std::string& program, const std::vector<std::string>& arguments, unsigned seed, std::size_t slot) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error(std::string("cannot start a run: ") + std::strerror(errno));
    std::vector<std::string> args{program, "--one-run", "--seed", std::to_string(seed)};
    args.insert(args.end(), arguments.begin(), arguments.end());
    // The pointers lead into args, so args must not change after this. Everything is built before
    // the fork, leaving the child little to do before execv.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error(std::string("cannot start a run: ") + std::strerror(errno));
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffers copied from the
        // parent; Finish reports the 127.
        _exit(127);
    }
    // The read end reports end of file only once every copy of the write end is closed, the
    // parent's included.
    close(pipeEnds[1]);
    return {pid, pipeEnds[0], seed, slot, {}};
}

// Reads what is there; false once the child has closed its output.
bool ReadSome(Child& child) {
    char buffer[65536];
    ssize_t got = read(child.Output, buffer, sizeof buffer);
    if (got > 0) {
        child.Text.append(buffer, static_cast<std::size_t>(got));
        return true;
    }
    // An interrupted read says nothing about the child, so it counts as still open and the next
    // poll tries again.
    if (got < 0 && errno == EINTR) return true;
    return false;
}

RunResult Finish(Child& child) {
    close(child.Output);
    int status = 0;
    while (waitpid(child.Pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::string seed = std::to_string(child.Seed);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the run with seed " + seed + " failed" +
                                 (WIFEXITED(status) ? " with status " + std::to_string(WEXITSTATUS(status)) : " (killed)"));
    try {
        return RunResultFromJson(Engine::Json::parse(child.Text));
    } catch (const std::exception& error) {
        throw std::runtime_error("the run with seed " + seed + " printed no result: " + error.what());
    }
}

} // namespace

// Needs jobs of at least 1: with no child started, poll would wait without end.
std::vector<RunResult> RunPool::RunAll(const std::string& program, const std::vector<std::string>& arguments, unsigned firstSeed,
                                       int runs, int jobs) {
    std::vector<RunResult> results(static_cast<std::size_t>(runs));
    std::vector<Child> running;
    int started = 0;
    int finished = 0;
    try {
        while (finished < runs) {
            while (started < runs && static_cast<int>(running.size()) < jobs) {
                running.push_back(
                    Spawn(program, arguments, firstSeed + static_cast<unsigned>(started), static_cast<std::size_t>(started)));
                ++started;
            }
            std::vector<pollfd> fds;
            for (const Child& child : running) fds.push_back({child.Output, POLLIN, 0});
            if (poll(fds.data(), fds.size(), -1) < 0) {
                if (errno == EINTR) continue;
                throw std::runtime_error(std::string("waiting for the runs: ") + std::strerror(errno));
            }
            // Goes backwards so that an erase moves only entries already handled, and fds[i] still
            // belongs to running[i].
            for (std::size_t i = running.size(); i-- > 0;) {
                // Any event counts, since a child that closes without more output may raise only a
                // hang-up.
                if (fds[i].revents == 0) continue;
                if (ReadSome(running[i])) continue;
                // Leaves the list before Finish, which closes and reaps it even when it throws;
                // the cleanup below must not do so again.
                Child done = running[i];
                running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
                results[done.Slot] = Finish(done);
                ++finished;
            }
        }
    } catch (...) {
        for (Child& child : running) {
            kill(child.Pid, SIGTERM);
            close(child.Output);
            waitpid(child.Pid, nullptr, 0);
        }
        throw;
    }
    return results;
}

} // namespace Sim

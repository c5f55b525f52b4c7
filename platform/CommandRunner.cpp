// Spawning programs with an argument vector.
#include "platform/CommandRunner.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace marrowby {

namespace {
// The argument array points into the strings of argv, so it is valid only while argv lives, which
// covers the spawn. posix_spawnp searches PATH for the program and passes this process's
// environment. An empty argv or a failed spawn gives -1.
pid_t Spawn(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    std::vector<char*> arguments;
    for (const std::string& argument : argv)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        return -1;
    return pid;
}

int WaitForExit(pid_t pid) {
    int status = 0;
    // A wait interrupted by a signal is retried; any other error gives -1.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    // Only a normal exit yields a code; a child ended by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

bool ProcessRunner::Start(const std::vector<std::string>& argv) {
    pid_t pid = Spawn(argv);
    if (pid < 0) return false;
    // A detached thread reaps the child so it does not linger as a zombie; its exit code is
    // dropped.
    std::thread([pid] { WaitForExit(pid); }).detach();
    return true;
}

// This checks every 10 ms until patienceMs runs out. A zero or negative patience skips the loop,
// so the call returns StillRunning at once.
int ProcessRunner::StartAndWatch(const std::vector<std::string>& argv, int patienceMs) {
    pid_t pid = Spawn(argv);
    if (pid < 0) return NotStarted;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceMs);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        pid_t ended = waitpid(pid, &status, WNOHANG);
        // A child killed by a signal within the patience also counts as NotStarted.
        if (ended == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : NotStarted;
        if (ended < 0 && errno != EINTR) return NotStarted;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::thread([pid] { WaitForExit(pid); }).detach();
    return StillRunning;
}

int ProcessRunner::RunAndWait(const std::vector<std::string>& argv) {
    pid_t pid = Spawn(argv);
    return pid < 0 ? -1 : WaitForExit(pid);
}

namespace {
CommandRunner*& InstalledRunner() {
    static CommandRunner* runner = nullptr;
    return runner;
}
}  // namespace

CommandRunner& CurrentCommandRunner() {
    static ProcessRunner real;
    CommandRunner* installed = InstalledRunner();
    // An installed runner replaces the real one until InstallCommandRunner is given null.
    return installed ? *installed : real;
}

void InstallCommandRunner(CommandRunner* runner) {
    InstalledRunner() = runner;
}

}  // namespace marrowby

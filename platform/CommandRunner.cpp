// Spawning programs with an argument vector.
#include "platform/CommandRunner.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace marrowby {

namespace {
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
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

bool ProcessRunner::Start(const std::vector<std::string>& argv) {
    pid_t pid = Spawn(argv);
    if (pid < 0) return false;
    std::thread([pid] { WaitForExit(pid); }).detach();
    return true;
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
    return installed ? *installed : real;
}

void InstallCommandRunner(CommandRunner* runner) {
    InstalledRunner() = runner;
}

}  // namespace marrowby

// Starting other programs: always an argument vector handed to exec, never a shell string.
// The runner is replaceable so tests and headless runs never start a real desktop program.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace marrowby {

class CommandRunner {
  public:
    virtual ~CommandRunner() = default;
    // Starts argv[0] (searched on PATH) with the arguments and does not wait for it. True when
    // the program could be started.
    virtual bool Start(const std::vector<std::string>& argv) = 0;
    // Runs argv[0] and waits for it: its exit status, or -1 when it could not be started. A
    // runner that does not start programs answers 0 when Start succeeds.
    virtual int RunAndWait(const std::vector<std::string>& argv) { return Start(argv) ? 0 : -1; }
    // Starts argv and waits at most `patienceMs` for it to end: its exit status when it ended,
    // StillRunning when it goes on (a viewer that stays open), NotStarted when it could not be
    // started. A runner that only records reports 0.
    virtual int StartAndWatch(const std::vector<std::string>& argv, int patienceMs) {
        (void)patienceMs;
        return Start(argv) ? 0 : NotStarted;
    }
    static constexpr int StillRunning = -2;
    static constexpr int NotStarted = -1;
};

// The real runner: posix_spawnp, and a helper thread that reaps the child.
class ProcessRunner : public CommandRunner {
  public:
    bool Start(const std::vector<std::string>& argv) override;
    int RunAndWait(const std::vector<std::string>& argv) override;
    int StartAndWatch(const std::vector<std::string>& argv, int patienceMs) override;
};

// Does not run anything: tells `observer` the argument vector and reports success.
class RecordingRunner : public CommandRunner {
  public:
    explicit RecordingRunner(std::function<void(const std::vector<std::string>&)> observer)
        : observer_(std::move(observer)) {}
    bool Start(const std::vector<std::string>& argv) override {
        if (observer_) observer_(argv);
        return true;
    }

  private:
    std::function<void(const std::vector<std::string>&)> observer_;
};

CommandRunner& CurrentCommandRunner();
void InstallCommandRunner(CommandRunner* runner);  // null restores the real one

}  // namespace marrowby

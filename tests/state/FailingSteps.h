// File steps that go wrong at one chosen step: the system call fails as a full disk would, or
// the program stops dead there as in a crash or a power cut (nothing after it runs, nothing is
// cleaned up).
#pragma once

#include <cerrno>
#include <string>

#include "game/state/BinaryIO.h"

namespace marrowby::testing {

// Thrown at the chosen step in crash mode; the test catches it where the program would have died.
struct Crash {};

class FailingSteps final : public FileSteps {
  public:
    enum class Mode { Fail, Crash };

    FailingSteps(int failingStep, Mode mode) : failingStep_(failingStep), mode_(mode) {}

    // The steps taken, the failing one included.
    int Steps() const { return steps_; }
    // Whether the run came to the chosen step.
    bool Reached() const { return steps_ > failingStep_; }

    int CreateTemporary(std::string& pattern) override {
        if (Due()) return Failure<int>();
        return FileSteps::CreateTemporary(pattern);
    }
    long Write(int fd, const uint8_t* data, size_t count) override {
        if (Due()) {
            // Half of the piece reaches the disk before the fault.
            FileSteps::Write(fd, data, count / 2);
            return Failure<long>();
        }
        return FileSteps::Write(fd, data, count);
    }
    int MakeReadable(int fd) override {
        return Due() ? Failure<int>() : FileSteps::MakeReadable(fd);
    }
    int Sync(int fd) override { return Due() ? Failure<int>() : FileSteps::Sync(fd); }
    int Close(int fd) override {
        if (Due()) {
            FileSteps::Close(fd);
            return Failure<int>();
        }
        return FileSteps::Close(fd);
    }
    int Rename(const std::string& from, const std::string& to) override {
        return Due() ? Failure<int>() : FileSteps::Rename(from, to);
    }
    int SyncFolder(const std::string& folder) override {
        return Due() ? Failure<int>() : FileSteps::SyncFolder(folder);
    }
    int Remove(const std::string& path) override {
        return Due() ? Failure<int>() : FileSteps::Remove(path);
    }

  private:
    bool Due() { return steps_++ == failingStep_; }
    template <typename T>
    T Failure() {
        if (mode_ == Mode::Crash) throw Crash{};
        errno = ENOSPC;
        return T(-1);
    }

    int failingStep_;
    Mode mode_;
    int steps_ = 0;
};

}  // namespace marrowby::testing

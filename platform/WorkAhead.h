// Work done ahead: jobs whose results the program will need soon (fonts, pictures, checks) run on
// one other thread while the main thread goes on. They run one after another, in the order
// given, so that the main thread keeps a core of its own on a two-core machine; a job the thread
// has not begun when its result is needed is done by the one who needs it instead of waiting.
#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <type_traits>

namespace marrowby {

// Starts the thread of work done ahead before its first job: a thread takes a while to be first
// scheduled, which the program's own start then covers.
void StartWorkAhead();

// Drops the jobs not yet begun and waits for the one running. A program calls it before its end,
// so that no job runs on while the objects it uses are destroyed. A result whose job was dropped
// is made by whoever takes it; work queued afterwards starts the thread again.
void StopWorkAhead();

// Queues a job for the thread of work done ahead.
void RunAhead(std::function<void()> job);

// A result made ahead.
template <class Result>
class Ahead {
  public:
    Ahead() = default;
    // Queues the job that makes the result.
    explicit Ahead(std::function<Result()> job) : state_(std::make_shared<State>()) {
        state_->Job = std::move(job);
        RunAhead([state = state_] {
            if (!state->Started.exchange(true)) state->Finish();
        });
    }

    // Whether a result is still to be taken.
    bool Pending() const { return state_ != nullptr; }

    // The result, once: waited for while the thread of work done ahead makes it, made here when
    // that thread has not begun it.
    Result Take() {
        std::shared_ptr<State> state = std::move(state_);
        if (!state->Started.exchange(true)) return state->Job();
        return state->Done.get_future().get();
    }

    // The result when it is made or being made (waiting for it), else nothing: the job is then
    // not run at all.
    std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> Cancel() {
        std::shared_ptr<State> state = std::move(state_);
        if (!state->Started.exchange(true)) return std::nullopt;
        if constexpr (std::is_void_v<Result>) {
            state->Done.get_future().get();
            return true;
        } else {
            return state->Done.get_future().get();
        }
    }

  private:
    struct State {
        std::atomic<bool> Started{false};
        std::function<Result()> Job;
        std::promise<Result> Done;

        void Finish() {
            try {
                if constexpr (std::is_void_v<Result>) {
                    Job();
                    Done.set_value();
                } else {
                    Done.set_value(Job());
                }
            } catch (...) {
                Done.set_exception(std::current_exception());
            }
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace marrowby

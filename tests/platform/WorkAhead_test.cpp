// Work done ahead: jobs run on the one other thread in their order, a result is handed over
// once, and a job the thread has not begun is done by whoever needs it first.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/WorkAhead.h"

namespace marrowby {
namespace {

// Keeps the thread of work done ahead busy until opened, so that the jobs queued behind it are
// known not to have begun.
class Gate {
  public:
    Gate() {
        RunAhead([opened = opened_.get_future().share(), this] {
            entered_.set_value();
            opened.wait();
        });
        entered_.get_future().wait();
    }
    ~Gate() { Open(); }
    void Open() {
        if (!open_) opened_.set_value();
        open_ = true;
    }

  private:
    std::promise<void> entered_, opened_;
    bool open_ = false;
};

// Waits until every job queued so far has run.
void Drain() {
    std::promise<void> done;
    RunAhead([&] { done.set_value(); });
    done.get_future().wait();
}

TEST(WorkAhead, JobsRunOneAfterAnotherInTheirOrderOnAnotherThread) {
    std::mutex lock;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 20; ++i)
        RunAhead([&, i] {
            std::lock_guard<std::mutex> guard(lock);
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
        });
    Drain();
    ASSERT_EQ(order.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(order[i], i);
    for (std::thread::id thread : threads) {
        EXPECT_EQ(thread, threads.front());
        EXPECT_NE(thread, std::this_thread::get_id());
    }
}

TEST(WorkAhead, AResultMadeByTheThreadIsHandedOverOnce) {
    Ahead<std::vector<int>> made([] { return std::vector<int>{1, 2, 3}; });
    Drain();
    ASSERT_TRUE(made.Pending());
    EXPECT_EQ(made.Take(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(made.Pending());
}

// Waiting behind other work for a job nobody has begun would be slower than doing it.
TEST(WorkAhead, AJobNotBegunIsDoneByTheOneWhoNeedsItAndNotAgain) {
    int runs = 0;
    std::thread::id ranOn;
    Gate busy;
    Ahead<int> answer([&] {
        ++runs;
        ranOn = std::this_thread::get_id();
        return 42;
    });
    EXPECT_EQ(answer.Take(), 42);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    busy.Open();
    Drain();
    EXPECT_EQ(runs, 1);
}

TEST(WorkAhead, ACancelledJobNotBegunNeverRuns) {
    bool ran = false;
    Gate busy;
    Ahead<void> job([&] { ran = true; });
    EXPECT_FALSE(job.Cancel().has_value());
    busy.Open();
    Drain();
    EXPECT_FALSE(ran);
}

TEST(WorkAhead, ACancelledJobAlreadyDoneGivesItsResult) {
    Ahead<int> job([] { return 7; });
    Drain();
    EXPECT_EQ(job.Cancel(), 7);
}

TEST(WorkAhead, AFailureOnTheThreadReachesTheOneWhoTakesTheResult) {
    Ahead<int> failing([]() -> int { throw std::runtime_error("no room"); });
    Drain();
    EXPECT_THROW(failing.Take(), std::runtime_error);
    // The thread goes on with later work.
    Ahead<int> later([] { return 1; });
    Drain();
    EXPECT_EQ(later.Take(), 1);
}

// The end of a program: nothing queued runs after the stop, and what was dropped is still made
// for whoever takes it.
TEST(WorkAhead, AStopDropsTheJobsNotBegunAndWaitsForTheOneRunning) {
    std::atomic<bool> finished{false};
    std::promise<void> entered;
    RunAhead([&] {
        entered.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        finished = true;
    });
    bool droppedRan = false;
    RunAhead([&] { droppedRan = true; });
    Ahead<int> dropped([] { return 5; });
    entered.get_future().wait();
    StopWorkAhead();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(droppedRan);
    EXPECT_EQ(dropped.Take(), 5);
    // Later work starts the thread again.
    Ahead<int> later([] { return 6; });
    Drain();
    EXPECT_EQ(later.Take(), 6);
}

}  // namespace
}  // namespace marrowby

// One thread for work done ahead, started early or with its first job and kept, idle, until it is
// stopped.
#include "platform/WorkAhead.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace marrowby {

namespace {
// One worker thread takes jobs from a FIFO queue guarded by lock_. wake_ is signalled for a new
// job or for a stop.
class AheadThread {
  public:
    // The static instance stops itself at program end, so the thread is joined before the mutex
    // and queue it uses are destroyed.
    ~AheadThread() { Stop(); }

    // Clearing the queue under the lock means dropped jobs never run, and their Ahead state stays
    // unstarted for the taker to run. stopping_ is reset after the join so that a later Add can
    // start a fresh thread.
    void Stop() {
        {
            std::lock_guard<std::mutex> guard(lock_);
            stopping_ = true;
            jobs_.clear();
        }
        wake_.notify_one();
        // The join happens outside the lock because the worker must take the lock to see
        // stopping_.
        if (thread_.joinable()) thread_.join();
        std::lock_guard<std::mutex> guard(lock_);
        stopping_ = false;
    }

    void Start() {
        std::lock_guard<std::mutex> guard(lock_);
        // The check runs under the lock, so two callers cannot both create a thread. After Stop
        // has joined, the thread is no longer joinable and is started anew here.
        if (!thread_.joinable()) thread_ = std::thread([this] { RunJobs(); });
    }

    void Add(std::function<void()> job) {
        Start();
        {
            std::lock_guard<std::mutex> guard(lock_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

  private:
    void RunJobs() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> guard(lock_);
                wake_.wait(guard, [this] { return stopping_ || !jobs_.empty(); });
                // A stop returns before taking any job, even if jobs are still queued.
                if (stopping_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // The job runs outside the lock, so Add and Stop can proceed while it works.
            job();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

AheadThread& Thread() {
    static AheadThread thread;
    return thread;
}
}  // namespace

void StartWorkAhead() {
    Thread().Start();
}

void StopWorkAhead() {
    Thread().Stop();
}

void RunAhead(std::function<void()> job) {
    Thread().Add(std::move(job));
}

}  // namespace marrowby

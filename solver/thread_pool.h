#pragma once

// Threads that run one job together with the caller, again and again: a
// search's layers, each expanded in slices by every thread at once. The
// threads start once and sleep between jobs.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tuko::solver {

class Thread_pool {
  public:
    // `size` threads in all, the caller counted: size - 1 are started.
    explicit Thread_pool(int size) {
        for (int i = 1; i < size; ++i) threads_.emplace_back([this, i] { Serve(i); });
    }
    ~Thread_pool() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
        }
        start_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    Thread_pool(const Thread_pool&) = delete;
    Thread_pool& operator=(const Thread_pool&) = delete;

    int Size() const { return static_cast<int>(threads_.size()) + 1; }

    // job(i) for every i below Size(), job(0) on the caller; returns when all are done.
    void Run(const std::function<void(int)>& job) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            job_ = &job;
            ++round_;
            busy_ = Size() - 1;
        }
        start_.notify_all();
        job(0);
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return busy_ == 0; });
    }

  private:
    void Serve(int index) {
        std::uint64_t seen = 0;
        for (;;) {
            const std::function<void(int)>* job = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                start_.wait(lock, [&] { return quit_ || round_ != seen; });
                if (quit_) return;
                seen = round_;
                job = job_;
            }
            (*job)(index);
            const std::lock_guard<std::mutex> lock(mutex_);
            if (--busy_ == 0) done_.notify_one();
        }
    }

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable start_, done_;
    const std::function<void(int)>* job_ = nullptr;
    std::uint64_t round_ = 0;  // jobs begun
    int busy_ = 0;             // threads still at the job
    bool quit_ = false;
};

}  // namespace tuko::solver

#pragma once

// Threads that run one job together with the caller, again and again: a
// search's layers, each expanded in slices by every thread at once. The
// threads start once and sleep between jobs.

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tuko::solver {

class Thread_pool {
  public:
    // `size` threads in all, the caller counted: size - 1 are started, or
    // as many as the system allows (Size() tells).
    explicit Thread_pool(int size) {
        threads_.reserve(static_cast<std::size_t>(size > 1 ? size - 1 : 0));
        try {
            for (int i = 1; i < size; ++i) threads_.emplace_back([this, i] { Serve(i); });
        } catch (const std::exception&) {
            // No memory for another thread or its stack, or no more threads allowed.
        }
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

    // job(i) for every i below `count` (at most Size()), job(0) on the
    // caller; returns when all are done, throwing what a job threw (the
    // first, when several did). The other threads sit the job out: the
    // caller does not wait for them to wake.
    void Run(const std::function<void(int)>& job, int count) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            job_ = &job;
            ++round_;
            count_ = std::min(count, Size());
            busy_ = count_ - 1;
            failure_ = nullptr;
        }
        start_.notify_all();
        std::exception_ptr own;
        try {
            job(0);
        } catch (...) {
            own = std::current_exception();
        }
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return busy_ == 0; });
        if (own) std::rethrow_exception(own);
        if (failure_) std::rethrow_exception(failure_);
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
                if (index >= count_) continue;
                job = job_;
            }
            std::exception_ptr failure;
            try {
                (*job)(index);
            } catch (...) {
                failure = std::current_exception();
            }
            const std::lock_guard<std::mutex> lock(mutex_);
            if (failure && !failure_) failure_ = failure;
            if (--busy_ == 0) done_.notify_one();
        }
    }

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable start_, done_;
    const std::function<void(int)>* job_ = nullptr;
    std::uint64_t round_ = 0;     // jobs begun
    int count_ = 0;               // threads at the job, the caller's among them
    int busy_ = 0;                // threads still at the job
    std::exception_ptr failure_;  // what a thread's part of the job threw
    bool quit_ = false;
};

}  // namespace tuko::solver

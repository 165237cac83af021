// The threads of a search's layers: a job runs on as many of them as it is
// given, the caller's among them, and returns once those are done, without
// waiting for the others, which sit it out; what a job throws reaches the
// caller.

#include "solver/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace tuko::solver {
namespace {

TEST(Thread_pool, RunsAJobOnTheThreadsItIsGiven) {
    Thread_pool pool(4);
    const int size = pool.Size();
    ASSERT_GE(size, 1);
    std::vector<std::atomic<int>> ran(static_cast<std::size_t>(size));
    // Fewer threads, all of them, more than there are, and fewer again
    // after more: each job on the first `count` threads alone.
    for (const int count : {1, 2, size, size + 5, 2, 1}) {
        for (auto& r : ran) r = 0;
        pool.Run([&](int i) { ++ran[static_cast<std::size_t>(i)]; }, count);
        for (int i = 0; i < size; ++i)
            EXPECT_EQ(ran[static_cast<std::size_t>(i)].load(), i < count ? 1 : 0)
                << "thread " << i << " of a job on " << count;
    }
}

TEST(Thread_pool, WhatAJobThrowsReachesTheCaller) {
    Thread_pool pool(3);
    const int last = pool.Size() - 1;
    const auto fail_on = [](int which) {
        return [which](int i) {
            if (i == which) throw std::runtime_error("job failed");
        };
    };
    EXPECT_THROW(pool.Run(fail_on(0), pool.Size()), std::runtime_error);
    EXPECT_THROW(pool.Run(fail_on(last), pool.Size()), std::runtime_error);
    // A thread that sits the job out throws nothing, and the pool goes on.
    if (last > 0) {
        EXPECT_NO_THROW(pool.Run(fail_on(last), last));
    }
    std::atomic<int> ran{0};
    pool.Run([&](int) { ++ran; }, pool.Size());
    EXPECT_EQ(ran.load(), pool.Size());
}

}  // namespace
}  // namespace tuko::solver

#pragma once

#include <unistd.h>

#include <cerrno>

namespace tuko::files {

// A file descriptor, closed on every path; negative when an open failed.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

    // Closes now and returns 0, or the errno of a failed close (EINTR counts
    // as closed: the descriptor is gone either way on this system).
    int Close() {
        const int fd = fd_;
        fd_ = -1;
        return close(fd) != 0 && errno != EINTR ? errno : 0;
    }

  private:
    int fd_;
};

}  // namespace tuko::files

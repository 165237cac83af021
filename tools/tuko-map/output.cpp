/*
 * Routes std::cout through a buffer that writes to descriptor 1 itself and keeps the errno of the
 * first failure. Check_standard_output comes first; after it a failed write throws out of the
 * printing code, and the two flushing functions turn throwing off and return the cause as text.
 */
#include "tools/tuko-map/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <streambuf>

namespace tuko::map_tool {

namespace {

class Descriptor_buffer : public std::streambuf {
  public:
    explicit Descriptor_buffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }

    int error = 0;  // errno of the first failed write

    // Drops what could not be written and the failure with it.
    void Forget_failure() {
        error = 0;
        setp(buffer_, buffer_ + sizeof buffer_);
    }

  protected:
    int_type overflow(int_type c) override {
        if (!Drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Drain() ? 0 : -1; }

  private:
    bool Drain() {
        // A failure sticks: nothing more is written until Forget_failure, so later output cannot
        // follow a gap.
        if (error != 0) return false;
        const char* from = pbase();
        while (from < pptr()) {
            const ssize_t done = write(fd_, from, static_cast<std::size_t>(pptr() - from));
            if (done < 0 && errno == EINTR) continue;
            // A write that takes nothing counts as EIO, or this loop might never end.
            if (done <= 0) {
                error = done < 0 ? errno : EIO;
                return false;
            }
            from += done;
        }
        setp(buffer_, buffer_ + sizeof buffer_);
        return true;
    }

    int fd_;
    char buffer_[1 << 16];
};

// Never destroyed: the library flushes std::cout once more after main returns.
Descriptor_buffer& Buffer() {
    static auto* buffer = new Descriptor_buffer(STDOUT_FILENO);
    return *buffer;
}

}  // namespace

void Check_standard_output() {
    std::cout.rdbuf(&Buffer());
    std::cout.exceptions(std::ios::badbit);
}

std::string Finish_standard_output() {
    // With throwing off, a failing flush only sets the stream's state, and the cause can be
    // returned.
    std::cout.exceptions(std::ios::goodbit);
    std::cout.flush();
    if (Buffer().error != 0) return std::strerror(Buffer().error);
    if (!std::cout) return "the output stream failed";
    return {};
}

std::string Flush_standard_output_after_result() {
    std::string failed = Finish_standard_output();
    Buffer().Forget_failure();
    // The state must be cleared first: exceptions() throws at once when badbit is already set.
    std::cout.clear();
    std::cout.exceptions(std::ios::badbit);
    return failed;
}

}  // namespace tuko::map_tool

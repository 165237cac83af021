#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tuko::testing {

// A pipe whose writer gives `parts` with a pause of 100 ms before each, then
// closes its end; the reading end blocking or not, as a program may be handed
// it. The test ignores SIGPIPE, for a reader that stops early.
class Paused_pipe {
  public:
    Paused_pipe(std::vector<std::string> parts, bool non_blocking) {
        if (pipe2(ends_, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        if (non_blocking) fcntl(ends_[0], F_SETFL, fcntl(ends_[0], F_GETFL) | O_NONBLOCK);
        writer_ = std::thread([this, parts] {
            for (const std::string& part : parts) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                std::string_view rest = part;
                while (!rest.empty()) {
                    const ssize_t done = write(ends_[1], rest.data(), rest.size());
                    if (done <= 0) break;
                    rest.remove_prefix(static_cast<std::size_t>(done));
                }
            }
            close(ends_[1]);
        });
    }
    ~Paused_pipe() {
        close(ends_[0]);  // a writer still blocked on a full pipe gets EPIPE
        writer_.join();
    }
    int Reader() const { return ends_[0]; }

  private:
    int ends_[2] = {-1, -1};
    std::thread writer_;
};

}  // namespace tuko::testing

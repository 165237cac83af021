/*
 * Holds one memfd open from construction to destruction; Path reaches it through /proc/self/fd,
 * and Set rewrites it in place.
 */
#include "fuzz/memory_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>

namespace tuko::fuzz {

Memory_file::Memory_file() : fd_(memfd_create("tuko-fuzz-map", MFD_CLOEXEC)) {
    if (fd_ < 0) throw std::runtime_error("memfd_create failed");
    path_ = "/proc/self/fd/" + std::to_string(fd_);
}

Memory_file::~Memory_file() {
    close(fd_);
}

void Memory_file::Set(std::string_view bytes) {
    // Truncating first drops the tail of longer old contents, which pwrite at offset 0 would
    // leave.
    if (ftruncate(fd_, 0) != 0 ||
        pwrite(fd_, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("cannot write the memory file");
}

}  // namespace tuko::fuzz

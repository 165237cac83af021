#include "files/map_file.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "files/map_reader.h"
#include "game/record_codec.h"

namespace tuko::files {

namespace {

// A map file's bytes in memory, read as Map_reader reads a file.
class Memory_reader {
  public:
    explicit Memory_reader(std::string_view bytes) : bytes_(bytes) {}
    std::int64_t Size() const { return static_cast<std::int64_t>(bytes_.size()); }
    void Seek(std::int64_t offset) { at_ = offset; }
    std::int64_t Read(unsigned char* buffer, std::int64_t count, int& error) {
        error = 0;
        const std::int64_t got = std::clamp<std::int64_t>(Size() - at_, 0, count);
        if (got > 0) std::memcpy(buffer, bytes_.data() + at_, static_cast<std::size_t>(got));
        at_ += got;
        return got;
    }
    void Close() {}

  private:
    std::string_view bytes_;
    std::int64_t at_ = 0;
};

// The steps of a read, in the order whose effects the loader keeps: the file's
// size (its level count), the level's place in it, then its records.
template <class Reader>
void Read_level(Reader& file, std::int32_t level, Level_read& read) {
    const std::int64_t records = file.Size() / Record_bytes;
    const std::int64_t levels = records / Level_records;
    read.level_count = levels > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(levels);

    // Skip the earlier levels by seeking; 64-bit arithmetic for any level number.
    const std::int64_t skipped = (std::int64_t{level} - 1) * Level_records;
    if (level < 1 || records < skipped) throw Map_file_error(Io_read_beyond_end);
    file.Seek(skipped * Record_bytes);
    read.found = true;

    unsigned char bytes[Level_bytes];
    int read_error = 0;
    const std::int64_t got = file.Read(bytes, Level_bytes, read_error);
    for (int k = 0; k < Level_records; ++k) {
        if (std::int64_t{Record_bytes} * (k + 1) > got)
            throw read_error ? Map_file_error::System(read_error)
                             : Map_file_error(Io_read_beyond_end);
        read.records.push_back(Decode_record(bytes + std::ptrdiff_t{Record_bytes} * k));
    }
    file.Close();
}

}  // namespace

Level_read Read_map_level(const std::string& path, std::int32_t level) {
    Level_read read;
    try {
        Map_reader file(path);
        Read_level(file, level, read);
    } catch (const Map_file_error&) {
        read.failure = std::current_exception();
    }
    return read;
}

Level_read Read_map_level_of(std::string_view bytes, std::int32_t level) {
    Level_read read;
    try {
        Memory_reader file(bytes);
        Read_level(file, level, read);
    } catch (const Map_file_error&) {
        read.failure = std::current_exception();
    }
    return read;
}

}  // namespace tuko::files

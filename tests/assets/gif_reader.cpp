/*
 * Parses a GIF in one forward pass: Read_gif walks the blocks through a single Bytes cursor, so
 * each field must be read or skipped in file order. Image data passes through Sub_blocks, which
 * drops the length bytes, and then Decode_lzw, which turns codes into colour indices. Truncated or
 * malformed data throws instead of returning a partial result.
 */
#include "tests/assets/gif_reader.h"

#include <stdexcept>

namespace tuko::testing {

namespace {

class Bytes {
  public:
    explicit Bytes(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    std::uint8_t Byte() {
        if (at_ >= bytes_.size()) throw std::runtime_error("GIF ends early");
        return bytes_[at_++];
    }
    int Word() {  // little endian
        // The low byte needs its own statement because the operands of | have no fixed evaluation
        // order. Bytes 0x37 0x01 give 55 + 256 = 311.
        const int low = Byte();
        return low | Byte() << 8;
    }
    std::string Text(int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += char(Byte());
        return text;
    }
    void Skip(int n) {
        for (int i = 0; i < n; ++i) Byte();
    }
    // Data sub-blocks up to the zero-length terminator, joined.
    std::vector<std::uint8_t> Sub_blocks() {
        std::vector<std::uint8_t> data;
        for (int n = Byte(); n != 0; n = Byte()) {
            for (int i = 0; i < n; ++i) data.push_back(Byte());
        }
        return data;
    }

  private:
    // Only a reference, so the vector must outlive the reader.
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
};

// Variable-length-code LZW as GIF uses it, codes packed from the lowest bit up.
std::vector<std::uint8_t> Decode_lzw(int min_code_size, const std::vector<std::uint8_t>& data) {
    if (min_code_size < 2 || min_code_size > 8) throw std::runtime_error("bad LZW code size");
    const int clear = 1 << min_code_size, end = clear + 1;
    std::vector<std::vector<std::uint8_t>> table;
    auto reset = [&] {
        table.clear();
        // The two slots past the colours stand for clear and end, keeping each index equal to its
        // code. With a minimum size of 2, clear is 4, end is 5 and the first new entry is 6.
        for (int i = 0; i < clear + 2; ++i) table.push_back({std::uint8_t(i)});
    };
    reset();
    int code_size = min_code_size + 1;
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> previous;
    std::size_t bit = 0;
    while (bit + code_size <= data.size() * 8) {
        int code = 0;
        for (int i = 0; i < code_size; ++i, ++bit) {
            code |= ((data[bit / 8] >> (bit % 8)) & 1) << i;
        }
        if (code == clear) {
            reset();
            code_size = min_code_size + 1;
            // With no previous string, the first code after a clear adds no table entry.
            previous.clear();
            continue;
        }
        if (code == end) return out;
        std::vector<std::uint8_t> entry;
        if (code < int(table.size())) {
            entry = table[code];
        } else if (code == int(table.size()) && !previous.empty()) {
            // The code names the entry about to be added below, which must be the previous string
            // plus its own first index. With a minimum size of 2, codes 1, 6 decode to 1, then 1
            // 1.
            entry = previous;
            entry.push_back(previous[0]);
        } else {
            throw std::runtime_error("bad LZW code");
        }
        out.insert(out.end(), entry.begin(), entry.end());
        // A full table stays frozen, with codes at 12 bits, until the next clear.
        if (!previous.empty() && table.size() < 4096) {
            previous.push_back(entry[0]);
            table.push_back(previous);
            // Codes widen as soon as the next free one no longer fits: at 8 entries, code 8 needs
            // four bits instead of three.
            if (int(table.size()) == 1 << code_size && code_size < 12) ++code_size;
        }
        previous = entry;
    }
    throw std::runtime_error("LZW data without end code");
}

}  // namespace

Gif_file Read_gif(const std::vector<std::uint8_t>& bytes) {
    Bytes in(bytes);
    Gif_file gif;
    gif.signature = in.Text(6);
    gif.width = in.Word();
    gif.height = in.Word();
    const int packed = in.Byte();
    in.Skip(2);  // background colour, aspect ratio
    gif.global_table = packed & 0x80;
    if (gif.global_table) {
        // A size field of 6 means 2 << 6 = 128 entries, three bytes each.
        gif.global_table_size = 2 << (packed & 7);
        in.Skip(3 * gif.global_table_size);
    }
    Gif_frame next;  // collects the control extension for the coming image
    while (true) {
        const int block = in.Byte();
        if (block == 0x3b) {
            gif.trailer = true;
            return gif;
        }
        if (block == 0x21) {
            const int label = in.Byte();
            if (label == 0xf9) {
                const std::vector<std::uint8_t> control = in.Sub_blocks();
                if (control.size() != 4) throw std::runtime_error("bad graphic control");
                next.has_control = true;
                next.disposal = (control[0] >> 2) & 7;
                next.transparent = control[0] & 1;
                next.delay = control[1] | (control[2] << 8);
                next.transparent_index = control[3];
            } else if (label == 0xff) {
                const int n = in.Byte();
                // Braces evaluate left to right, so the identifier is read before the sub-blocks.
                Gif_application application{in.Text(n), in.Sub_blocks()};
                gif.applications.push_back(application);
            } else {
                in.Sub_blocks();
            }
        } else if (block == 0x2c) {
            Gif_frame frame = next;
            // Reset so that a control extension applies to one image only.
            next = Gif_frame{};
            frame.left = in.Word();
            frame.top = in.Word();
            frame.width = in.Word();
            frame.height = in.Word();
            const int flags = in.Byte();
            frame.local_table = flags & 0x80;
            frame.interlaced = flags & 0x40;
            if (frame.local_table) in.Skip(3 * (2 << (flags & 7)));
            const int min_code_size = in.Byte();
            frame.pixels = Decode_lzw(min_code_size, in.Sub_blocks());
            gif.frames.push_back(frame);
        } else {
            throw std::runtime_error("unknown GIF block " + std::to_string(block));
        }
    }
}

}  // namespace tuko::testing

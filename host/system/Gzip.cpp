/*
 * Compresses and expands gzip data in memory by pumping zlib through a 4096-byte stack chunk and
 * appending what each round yields. Each call has its own z_stream, feeds it input in slices that
 * fit zlib's counter, and ends the stream before throwing on a zlib error.
 */
#include "host/system/Gzip.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include <zlib.h>

namespace host {

namespace {

// zlib's window bits for a gzip wrapper rather than a zlib one.
constexpr int kGzipWindow = 15 + 16;
constexpr std::size_t kChunk = 4096;

// zlib counts in uInt: feed a larger input in slices.
uInt Slice(std::size_t left) {
    return static_cast<uInt>(std::min<std::size_t>(left, std::numeric_limits<uInt>::max()));
}

}  // namespace

Gzip::Bytes Gzip::Compress(std::span<const std::uint8_t> input) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip: the compressor did not start");
    Bytes out;
    std::size_t offset = 0;
    int status = Z_OK;
    std::uint8_t chunk[kChunk];
    do {
        const uInt give = Slice(input.size() - offset);
        stream.next_in = const_cast<Bytef*>(input.data() + offset);
        stream.avail_in = give;
        offset += give;
        // Only the last slice carries Z_FINISH. Empty input gets it on the first pass and so still
        // yields a complete gzip member.
        const int flush = offset == input.size() ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled chunk may mean more output is waiting. Space left over means zlib
        // has used up this slice, so next_in may be replaced.
        do {
            stream.next_out = chunk;
            stream.avail_out = kChunk;
            status = deflate(&stream, flush);
            if (status == Z_STREAM_ERROR) {
                deflateEnd(&stream);
                throw std::runtime_error("gzip: compression failed");
            }
            out.insert(out.end(), chunk, chunk + (kChunk - stream.avail_out));
        } while (stream.avail_out == 0);
    } while (status != Z_STREAM_END);
    deflateEnd(&stream);
    return out;
}

Gzip::Bytes Gzip::Decompress(std::span<const std::uint8_t> input, std::size_t maxOutput) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK)
        throw std::runtime_error("gzip: the decompressor did not start");
    Bytes out;
    std::size_t offset = 0;
    std::uint8_t chunk[kChunk];
    int status = Z_OK;
    auto fail = [&stream](const std::string& why) {
        inflateEnd(&stream);
        throw std::runtime_error("gzip: " + why);
    };
    while (status != Z_STREAM_END) {
        if (stream.avail_in == 0) {
            // The end marker has not been seen and no input is left to bring it.
            if (offset == input.size()) fail("the stream is cut short");
            const uInt give = Slice(input.size() - offset);
            stream.next_in = const_cast<Bytef*>(input.data() + offset);
            stream.avail_in = give;
            offset += give;
        }
        stream.next_out = chunk;
        stream.avail_out = kChunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR ||
            status == Z_STREAM_ERROR)
            fail("the stream is malformed");
        const std::size_t got = kChunk - stream.avail_out;
        // Checked before the append, so out never exceeds maxOutput and the subtraction cannot
        // wrap. With a limit of 10000 and two full chunks kept (8192), 1808 bytes remain, and a
        // third full chunk fails.
        if (got > maxOutput - out.size())
            fail("the stream grows past " + std::to_string(maxOutput) + " bytes");
        out.insert(out.end(), chunk, chunk + got);
        // Z_BUF_ERROR means no progress was made. With the input used up, the next round supplies
        // more or reports the cut; with input left over, the loop could repeat forever.
        if (status == Z_BUF_ERROR && stream.avail_in != 0) fail("the stream is malformed");
    }
    inflateEnd(&stream);
    return out;
}

}  // namespace host

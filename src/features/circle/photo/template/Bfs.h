#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// The byte stream of the photo templates: a presence byte before every field and int32 counts
// before strings and byte blocks, all little-endian. Unlike the game-server buffer, whose strings
// carry an int16 count, so the two are never interchangeable.
//
// Writes go at the position (overwriting, then growing) and move it past what they wrote; on a
// fresh stream every write is an append. A read that needs more bytes than remain, or a negative
// count, throws a WireFormatError and leaves the position where it was; a count is checked
// against the bytes left before anything is taken, so a damaged count costs nothing.
class Bfs {
public:
    Bfs() = default;
    explicit Bfs(std::vector<std::uint8_t> bytes) : source_(std::move(bytes)) {}

    const std::vector<std::uint8_t>& source() const { return source_; }
    // Replacing the bytes starts reading them from the front.
    void SetSource(std::vector<std::uint8_t> bytes);
    int Position() const { return position_; }
    void ResetPosition() { position_ = 0; }
    // The bytes after the position.
    std::size_t Remaining() const { return source_.size() - static_cast<std::size_t>(position_); }

    void WriteBool(bool value);
    void WriteByte(std::uint8_t value);
    void WriteShort(std::int16_t value);
    void WriteInt32(std::int32_t value);
    void WriteLong(std::int64_t value);
    void WriteFloat(float value);
    // The int32 byte count, then the UTF-8 bytes, no terminator.
    void WriteString(const std::string& value);
    void WriteBytes(std::span<const std::uint8_t> value);

    // Any non-zero byte reads true.
    bool ReadBool();
    std::uint8_t ReadByte();
    std::int16_t ReadShort();
    std::int32_t ReadInt32();
    std::int64_t ReadLong();
    float ReadFloat();
    std::string ReadString();
    std::vector<std::uint8_t> ReadBytes();

private:
    void Put(const std::uint8_t* bytes, std::size_t count);
    // The next `count` bytes, the position moved past them; throws when fewer remain.
    const std::uint8_t* Take(std::size_t count);
    // An int32 count that the bytes left can hold.
    std::size_t ReadCount();
    template <class T>
    void WriteLittle(T value);
    template <class T>
    T ReadLittle();

    std::vector<std::uint8_t> source_;
    int position_ = 0;
};

#pragma once

#include <concepts>

class ByteArray;

// A record that reads its own fields, in order, from a buffer's position.
class IReadable {
public:
    virtual ~IReadable() = default;
    virtual void ReadFromByteArray(ByteArray& bytes) = 0;
};

// What MessageUtil needs of a record type: made without arguments, then read from the buffer.
template <class T>
concept ReadableRecord = std::default_initializable<T> && requires(T& record, ByteArray& bytes) {
    record.ReadFromByteArray(bytes);
};

#pragma once

#include <stdexcept>

// Malformed data in a message buffer. Decoders let these through; the dispatch loop logs them and
// goes on with the next message. Argument errors (a negative count, a text too long for its count
// field) are std::invalid_argument.
class WireFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A fixed-width read past the end of the data.
class EndOfDataError : public WireFormatError {
public:
    EndOfDataError() : WireFormatError("Unable to read beyond the end of the stream.") {}
};

// A varint that still announces more bytes after its tenth.
class VarintFormatError : public WireFormatError {
public:
    VarintFormatError() : WireFormatError("Varint32格式错误") {}
};

// A text longer than a message's int16 count can announce. What a player typed can be that long,
// so a request holding it is dropped with a logged error rather than failing the frame.
class TextTooLongError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

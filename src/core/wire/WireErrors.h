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

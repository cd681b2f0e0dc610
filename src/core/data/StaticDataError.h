#pragma once

#include <stdexcept>
#include <string>

// A static-data document that cannot be read: the XML library's message, or what else is wrong
// with it. Raised by the parse; nothing is cached for a table that raised it.
class StaticDataError : public std::runtime_error {
public:
    explicit StaticDataError(const std::string& message) : std::runtime_error(message) {}
};

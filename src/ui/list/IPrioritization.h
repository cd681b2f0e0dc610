#pragma once

#include <cstdint>

// A record that a list can order by priority, then by time stamp.
class IPrioritization {
public:
    virtual ~IPrioritization() = default;
    virtual void SetTimeStamp(std::int64_t stamp) = 0;
    virtual std::int64_t GetTimeStamp() const = 0;
    virtual std::int32_t GetPri() const = 0;
};

#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace host {

// The game-analytics service as the host offers it: named calls with text fields, handed to
// sinks. There is no remote service behind it; the built-in sink writes each call to the host's
// log, and tests read back what was sent. Main thread only.
class Analytics {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Call {
        std::string name;
        Fields fields;
        bool operator==(const Call&) const = default;
    };
    using Sink = std::function<void(const Call&)>;

    Analytics() = delete;

    static void Send(std::string name, Fields fields = {});
    // The device id the service knows this device by (stable for the process).
    static std::string DeviceId();

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Whether each call is written to the host's log (off by default).
    static void SetLogging(bool on);

    // Every call sent since the last reset, in order.
    static const std::vector<Call>& Sent();
    static void ResetForTests();
};

}  // namespace host

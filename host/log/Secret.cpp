/*
 * Keeps a process-wide registry of secret values and replaces them in outgoing text. Each Value
 * registers its text when built and withdraws it when destroyed; equal texts from separate Values
 * share one counted entry. The pattern list is rebuilt only when a distinct value appears or goes,
 * so masking just walks a ready list under the registry's mutex.
 */
#include "host/log/Secret.h"

#include <string.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <ostream>
#include <vector>

namespace host {

std::string Secret::FormEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Unsigned, so that bytes from 0x80 up index kHex correctly. A space becomes "%20", not
        // "+".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, int> counts;  // live value -> how many holders
    std::vector<std::string> patterns;  // every live value and its spelling, longest first
    std::atomic<std::size_t> live{0};

    // The caller holds the mutex.
    void Rebuild() {
        patterns.clear();
        for (const auto& [value, count] : counts) {
            patterns.push_back(value);
            std::string encoded = Secret::FormEncode(value);
            if (encoded != value) patterns.push_back(std::move(encoded));
        }
        // With "abc" and "abcdef" both live, masking the shorter first would leave "def" readable.
        std::sort(patterns.begin(), patterns.end(),
                  [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        live.store(counts.size(), std::memory_order_release);
    }
};

Registry& TheRegistry() {
    static auto* registry = new Registry;  // never destroyed: secrets may die in static destructors
    return *registry;
}

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace

Secret::Value::Value(std::string value) : text(std::move(value)) {
    // An empty text is not registered, as it would match at every position; the destructor skips
    // it likewise.
    if (text.empty()) return;
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (++registry.counts[text] == 1) registry.Rebuild();
}

Secret::Value::~Value() {
    if (text.empty()) return;
    {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        auto it = registry.counts.find(text);
        if (it != registry.counts.end() && --it->second == 0) {
            registry.counts.erase(it);
            registry.Rebuild();
        }
    }
    // Unlike a plain memset before the memory is freed, this call is not optimised away.
    explicit_bzero(text.data(), text.size());
}

Secret::Secret(std::string value) : value_(std::make_shared<const Value>(std::move(value))) {}

const std::string& Secret::Reveal() const { return value_ ? value_->text : Empty(); }

std::ostream& operator<<(std::ostream& out, const Secret&) { return out << Secret::kMask; }

std::string Secret::MaskLive(std::string text) {
    Registry& registry = TheRegistry();
    // The atomic count lets text pass without the lock while nothing is live.
    if (registry.live.load(std::memory_order_acquire) == 0 || text.empty()) return text;
    std::lock_guard lock(registry.mutex);
    for (const std::string& pattern : registry.patterns) {
        // The search resumes behind the inserted mask, so a value that itself occurs in the mask
        // cannot loop forever.
        for (std::size_t at = text.find(pattern); at != std::string::npos;
             at = text.find(pattern, at + kMask.size())) {
            text.replace(at, pattern.size(), kMask);
        }
    }
    return text;
}

std::size_t Secret::LiveCount() { return TheRegistry().live.load(std::memory_order_acquire); }

}  // namespace host

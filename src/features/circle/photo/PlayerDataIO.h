#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Byte arrays in the device's key-value settings store, kept as their standard Base64 text.
class PlayerDataIO {
public:
    static void SetByteArray(const std::string& key, std::span<const std::uint8_t> bytes);
    // None for an absent key, an empty text, or a text that is not Base64 (logged), so a damaged
    // entry reads as no entry.
    static std::optional<std::vector<std::uint8_t>> GetByteArray(const std::string& key);
    static void Delete(const std::string& key);

    static std::string ToBase64(std::span<const std::uint8_t> bytes);
    static std::optional<std::vector<std::uint8_t>> FromBase64(const std::string& text);
};

#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

// School challenge answers (20106) as literal bytes, for the model's and the screen's tests.
namespace bosschallenge_test {

using Bytes = std::vector<std::uint8_t>;

// An opponent: raid 9201 (F1 47), the finish time as a varint of one or two bytes, role 0x300 plus
// the given byte, the school, and the name "甲" (E7 94 B2).
inline Bytes Opponent(std::uint8_t timeLow, std::uint8_t timeHigh, std::uint8_t role, std::uint8_t clan) {
    Bytes bytes = {0xF1, 0x47, timeLow};
    if (timeLow & 0x80) bytes.push_back(timeHigh);
    const Bytes rest = {role, 0x03, 0, 0, 0, 0, 0, 0, clan, 0x03, 0x00, 0xE7, 0x94, 0xB2};
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

inline Bytes Message(std::initializer_list<Bytes> chiefs, std::initializer_list<Bytes> teachers, const Bytes& master) {
    Bytes bytes = {0x8A, 0x4E, static_cast<std::uint8_t>(chiefs.size()), 0x00};
    for (const Bytes& chief : chiefs) bytes.insert(bytes.end(), chief.begin(), chief.end());
    bytes.push_back(static_cast<std::uint8_t>(teachers.size()));
    bytes.push_back(0x00);
    for (const Bytes& teacher : teachers) bytes.insert(bytes.end(), teacher.begin(), teacher.end());
    bytes.insert(bytes.end(), master.begin(), master.end());
    return bytes;
}

}  // namespace bosschallenge_test

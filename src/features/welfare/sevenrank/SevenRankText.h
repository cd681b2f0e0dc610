#pragma once

#include <cstdint>
#include <string>

// The seven-day ranking's place texts: "ranktitle" with the place, and "myrank" around it.
namespace seven_rank_text {

// "ranktitle" formatted with the place.
std::string Place(std::int32_t rank);
// "myrank" formatted with the own place, or with "sevenrankstate2" off the list.
std::string Mine(const std::int32_t* rank);

}  // namespace seven_rank_text

/*
 * Returns an empty byte vector without looking at the key.
 */
#include "features/circle/AliCloudOSS.h"

std::vector<std::uint8_t> AliCloudOSS::GetObject(const std::string&) const { return {}; }

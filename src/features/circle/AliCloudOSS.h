#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/singleton/Singleton.h"

// The circle's object store, where photos and voice clips live under keys. This build is
// connected to no store: every key answers no bytes, which its callers take as no data.
class AliCloudOSS : public Singleton<AliCloudOSS> {
public:
    std::vector<std::uint8_t> GetObject(const std::string& key) const;
};

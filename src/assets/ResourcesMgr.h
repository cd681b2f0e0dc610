#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/records/ResourcePo.h"

// The resource manager, as far as start-up needs it: the resource table by id.
class ResourcesMgr {
public:
    static ResourcesMgr& getInstance();

    // Fills the table from the static data once; a later row with the same id replaces an earlier.
    void initResourcePoMap();
    // The row of a resource id, or nullptr (logged).
    const ResourcePo* getResourcePo(std::int32_t key) const;
    std::size_t Count() const { return resourcePos.size(); }

    static void ResetForTests();

private:
    std::unordered_map<std::int32_t, ResourcePo> resourcePos;
};

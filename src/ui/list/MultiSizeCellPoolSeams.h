#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// The object-pool kind a multi-size list record's cell comes from.
using CacheVars = int32_t;

// Where a multi-size list takes its cells from and gives them back, by cache kind: the asset
// caches plug the client's object pools in here when the asset manager starts. A kind without a
// pool, or giving back an object the pool never gave, raises the pool's error.
struct MultiSizeCellPoolSeams : SeamOwner<MultiSizeCellPoolSeams> {
    Seam<host::GameObject&(CacheVars kind, host::GameObject& parent)> Get{this, "Get", Provider::Assets};
    Seam<void(CacheVars kind, host::GameObject& object)> Put{this, "Put", Provider::Assets};
};

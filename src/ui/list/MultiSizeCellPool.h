#pragma once

#include <cstdint>
#include <functional>

namespace host {
class GameObject;
}

// The object-pool kind a multi-size list record's cell comes from.
using CacheVars = int32_t;

// Where a multi-size list takes its cells from and gives them back, by cache kind. The asset
// caches plug the client's object pools in here; until then tests and screens set their own.
// A kind without a pool, or giving back an object the pool never gave, raises the pool's error.
struct MultiSizeCellPool {
    std::function<host::GameObject&(CacheVars kind, host::GameObject& parent)> Get;
    std::function<void(CacheVars kind, host::GameObject& object)> Put;

    static MultiSizeCellPool& Current();
};

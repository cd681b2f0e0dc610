#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "host/scene/Object.h"

namespace host {
class GameObject;
class Image;
}  // namespace host

// The picture texts that rise over a character when a buff lands, fails or is resisted, built
// from the buff table's hint sprites of "SpriteSheet/BuffFloat", and a pool of them so that a
// burst of buffs does not build an object each.
//
// The floats live under the head-bar layer, which a scene change destroys: pooled entries whose
// object is gone are dropped, and a hero set-up refills the pool when no live float is left.
class BuffMgr {
public:
    static constexpr const char* ATLAS = "SpriteSheet/BuffFloat";
    static constexpr int kPoolSize = 20;
    static constexpr std::int32_t kPoolBuff = 4110072;

    static BuffMgr& getInstance();

    // The sprite name of the buff for a float kind (1 to 6); "" for any other kind, or a buff the
    // table lacks.
    static std::string getBuffName(std::int32_t id, int type);
    host::Image& getSpriteBitmap(const std::string& spriteName);
    host::Image& getBuffBitmap(std::int32_t id, int type);
    // "Buff" under the parent, "buffBox" under it, the picture under "buffBox".
    host::GameObject& getBuffSprite(std::int32_t id, host::GameObject& parent, int type);
    void initBuffToPool();
    // The first live float of the pool, shown; none when the pool has none.
    host::GameObject* getBuffByPool();
    void setBuffByPool(std::int32_t id, host::GameObject& buffObj, int type);
    void poolBuffInList(host::GameObject& buffObj);

    // Live floats in the pool (dead entries dropped first).
    std::size_t LiveCount();
    void ResetForTests() { buffPool.clear(); }

    std::deque<host::Handle<host::GameObject>> buffPool;

private:
    void DropDead();
};

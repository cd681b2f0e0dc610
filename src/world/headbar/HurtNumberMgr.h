#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "host/scene/Object.h"
#include "world/characters/CharacterDamageType.h"

namespace host {
class GameObject;
class Image;
}  // namespace host

// Builds the floating hit-point numbers from digit sprites of "SpriteSheet/number" (the int kinds)
// or of "SpriteSheet/NewBattleNumber" (the CharacterDamageType kinds), and keeps a pool of finished
// numbers of up to four digits: one for the plain kinds and one for the critical ones, per sheet.
// The pool starts empty; a number taken from it goes back to it when its flight ends, every other
// number is destroyed then. Pooled numbers live under the head-bar layer, which a scene change
// destroys: entries whose object is gone are dropped.
class HurtNumberMgr {
public:
    static constexpr const char* ATLAS = "SpriteSheet/number";
    static constexpr const char* DAMAGE_ATLAS = "SpriteSheet/NewBattleNumber";
    // Sprites carry no pixels here: a digit or label image has this native size.
    static constexpr float kSpriteWidth = 30;
    static constexpr float kSpriteHeight = 40;
    // The widest value a pooled number holds.
    static constexpr int kPoolDigits = 4;
    // Where a pooled number waits, hidden.
    static constexpr float kParked = 1000;

    static HurtNumberMgr& getInstance();

    // The sprite prefix of a number kind: plus, minus, minus_player, minus, crit, wear, wearCrit,
    // block, miss; "" for any other kind.
    static std::string getTypeName(int type);
    // The sprite prefix of a damage type in the newer sheet: the type's own name ("DamageCrit");
    // "" for Default.
    static std::string getTypeName(CharacterDamageType type);
    // A new parentless object named after the sprite, with its image at native size.
    host::GameObject& getSpriteBitmap(const std::string& spriteName);
    host::GameObject& getNumBitmap(int type, int numeric);
    // "hpNumber" with "numBox" holding one digit image per decimal digit of the value; none for
    // a kind outside 0 to 7.
    host::GameObject* getNumberSprite(int type, int numeric, host::GameObject& parent);
    // A pooled number, shown, for a value of at most four digits: kinds 0 to 3 from the plain
    // pool, kind 4 from the critical one; none for any other kind or value, or an empty pool.
    host::GameObject* getNumberByPool(int type, int numeric);
    // Rewrites a number's digits for the kind and value, in the layout getNumberSprite gives.
    void setNumberByPool(int type, int numeric, host::GameObject& number);

    // The same for the damage types, from the newer sheet; the critical types share a pool.
    host::GameObject& getNumBitmap(CharacterDamageType type, int numeric);
    host::GameObject* getNumberSprite(CharacterDamageType type, int numeric, host::GameObject& parent);
    host::GameObject* getNumberByPool(CharacterDamageType type, int numeric);
    void setNumberByPool(CharacterDamageType type, int numeric, host::GameObject& number);
    // The label image of a damage type (its prefix alone); none for Default.
    host::GameObject* getTypeBitmap(CharacterDamageType type);

    // A finished number goes back to the pool of its kind, parked and hidden.
    void poolNumberInList(host::GameObject& number, int type);
    void poolNumberInList(host::GameObject& number, CharacterDamageType type);
    // Live numbers waiting in the pool that serves the kind.
    std::size_t pooledCount(int type);
    std::size_t pooledCount(CharacterDamageType type);

    // At hero creation: fetches the head-bar layer, which is thereby cached.
    void initNumberToPool();
    void initNumberToPoolT() {}

    // An image's width as a layout would give it.
    static float PreferredWidth(const host::GameObject& object);

    static void ResetForTests();

private:
    enum class Pool { Plain, Critical, DamagePlain, DamageCritical };
    using PoolList = std::deque<host::Handle<host::GameObject>>;

    static bool IsCritical(CharacterDamageType type);
    static Pool PoolOf(CharacterDamageType type);
    host::GameObject& spriteOf(const std::string& atlas, const std::string& spriteName);
    void layDigits(const std::string& atlas, const std::string& prefix, int numeric, bool critical,
                   host::GameObject& root);
    host::GameObject* take(Pool pool, int numeric);
    void give(Pool pool, host::GameObject& number);
    std::size_t live(Pool pool);

    std::map<Pool, PoolList> pools_;
};

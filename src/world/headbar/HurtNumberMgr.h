#pragma once

#include <string>

namespace host {
class GameObject;
class Image;
}  // namespace host

// Builds the floating hit-point numbers from digit sprites of "SpriteSheet/number". Nothing is
// kept between numbers: each is built when raised and destroyed when its flight ends.
class HurtNumberMgr {
public:
    static constexpr const char* ATLAS = "SpriteSheet/number";
    // Sprites carry no pixels here: a digit or label image has this native size.
    static constexpr float kSpriteWidth = 30;
    static constexpr float kSpriteHeight = 40;

    static HurtNumberMgr& getInstance();

    // The sprite prefix of a number kind: plus, minus, minus_player, minus, crit, wear, wearCrit,
    // block, miss; "" for any other kind.
    static std::string getTypeName(int type);
    // A new parentless object named after the sprite, with its image at native size.
    host::GameObject& getSpriteBitmap(const std::string& spriteName);
    host::GameObject& getNumBitmap(int type, int numeric);
    // "hpNumber" with "numBox" holding one digit image per decimal digit of the value; none for
    // a kind outside 0 to 7.
    host::GameObject* getNumberSprite(int type, int numeric, host::GameObject& parent);
    // At hero creation: fetches the head-bar layer, which is thereby cached.
    void initNumberToPool();
    void initNumberToPoolT() {}

    // An image's width as a layout would give it.
    static float PreferredWidth(const host::GameObject& object);
};

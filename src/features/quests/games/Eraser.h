#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>

#include "features/quests/games/SmallGameUnit.h"
#include "host/scene/Task.h"

namespace host {
class Button;
class GameObject;
class Image;
class RawImage;
class Texture2D;
}  // namespace host

// The rubbing: a cover lies over a stone inscription and the player rubs it away with a finger.
// Each frame the finger is down a disc of the cover clears; once nine tenths of the counted area
// are clear the inscription shows with an effect and a tip, and three seconds later the game
// closes and the task moves on. The working texture is read and written only inside its own
// size: a counted area larger than the texture counts its overhang as not cleared.
class Eraser : public SmallGameUnit {
public:
    static constexpr const char* kName = "Eraser";
    static constexpr int Diameter = 50;
    static constexpr const char* kRevealTip = "你已令碑文显得清晰，大悲老人在天之灵也会感到欣慰吧。";

    host::Handle<host::RawImage> Tex2DImg;
    host::Handle<host::Image> image;
    host::Handle<host::GameObject> RuTu;
    host::Handle<host::GameObject> Maizang;
    host::Handle<host::Button> CloseBtn;
    std::shared_ptr<host::Texture2D> tex2D;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t completePixelCount = 0;
    bool isComplete = false;
    float EffectTime = 2;
    double lastUpdateTime = 0;
    float delay = 0;
    bool isRuning = false;

    // False when a part or the cover's pixels are missing: the game cannot run.
    bool init();
    void SetPixs(float pos_x, float pos_y);
    void SetPixelAlpha(int x, int y, bool isZero);
    // Counts the cleared pixels of the counted area, stopping at the winning count; wins there.
    void CheckAllDistance();
    // The cleared pixels of the counted area, counted in full.
    std::int32_t ClearedPixels() const;
    void Complete();
    void StopEffect();
    void CloseGame() override;
    void closeBtnOnClick();

    // One rub of the texture around a point local to its centre: the disc of the diameter, cut
    // symmetrically at the edges. Then applied once.
    static void Rub(host::Texture2D& texture, float pos_x, float pos_y);
    // The pixels of alpha 0 in the counted width × height from the origin, up to `enough` (the
    // scan stops there); pixels outside the texture count as not cleared.
    static std::int32_t CountCleared(const host::Texture2D& texture, std::int32_t width, std::int32_t height,
                                     std::int32_t enough);

protected:
    void Update() override;
    void OnDisable() override;

private:
    static host::Task CloseView(host::Handle<Eraser> unit, std::optional<NewTaskPo> row);

    int generation_ = 0;
};

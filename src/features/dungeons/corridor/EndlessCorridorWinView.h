#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/scene/Object.h"
#include "host/tween/Tween.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

class DungeonEndEffect;

// The end of a corridor stage: a win's rewards or a speed run's best and place, or a failure's
// ways to get stronger; a win counts down to the next stage and then enters it. The title swells
// and the panel shakes when it first shows.
class EndlessCorridorWinView : public DeclaredView<EndlessCorridorWinView> {
public:
    static constexpr const char* kType = "EndlessCorridorWinView";
    static constexpr const char* kAssetName = "EndlessCorridorWin";
    // The countdown's length, and how many item slots the panel holds without its template.
    static constexpr float kCountSeconds = 8;
    static constexpr int kItemSlots = 4;

    host::Text* m_levelText = nullptr;
    host::Text* m_timeText = nullptr;
    host::Text* m_jingYanText = nullptr;
    host::Image* m_jingYanImg = nullptr;
    host::Text* m_liLianText = nullptr;
    host::Image* m_liLianImg = nullptr;
    host::Text* m_jiFenText = nullptr;
    host::Image* m_jiFenImg = nullptr;
    host::Button* m_closeBtn = nullptr;
    host::Button* m_closeBtn1 = nullptr;
    host::Button* m_buffBtn = nullptr;
    host::Button* m_goBtn = nullptr;
    host::Text* m_goBtnText = nullptr;
    host::Image* m_jingSuMiddle = nullptr;
    host::Text* m_bestScoreText = nullptr;
    host::Text* m_rank = nullptr;
    host::Image* m_chuangGuanMiddle = nullptr;
    host::Image* m_failView = nullptr;
    host::Button* m_improveEquipment = nullptr;
    host::Button* m_improveLingShou = nullptr;
    host::Button* m_improveSkill = nullptr;
    host::Text* m_failText = nullptr;
    host::Image* m_winObj = nullptr;
    host::Image* m_failObj = nullptr;
    host::Text* m_red = nullptr;
    host::Text* m_blue = nullptr;
    host::Image* m_title = nullptr;
    host::Image* m_flower1 = nullptr;
    host::Image* m_flower2 = nullptr;
    host::Image* m_decoration1 = nullptr;
    host::Image* m_decoration2 = nullptr;
    host::Image* m_effect = nullptr;

    float m_curTime = kCountSeconds;
    float m_remainTime = 0;
    std::int32_t m_level = 0;
    bool m_isCount = true;
    // Whether the per-frame countdown runs: the blessing button pauses it and its end stops it.
    bool m_updateEnabled = true;

    static auto Widgets() {
        using V = EndlessCorridorWinView;
        return std::array{
            Widget<&V::m_levelText>("Image/Text"),
            Widget<&V::m_timeText>("Time/Text"),
            Widget<&V::m_jingYanText>("Middle/Reward/Exp/Text"),
            Widget<&V::m_jingYanImg>("Middle/Reward/Exp/Image (2)"),
            Widget<&V::m_liLianText>("Middle/Reward/Lilian/Text"),
            Widget<&V::m_liLianImg>("Middle/Reward/Lilian/Image (2)"),
            Widget<&V::m_jiFenText>("Middle/Reward/Jifen/Text"),
            Widget<&V::m_jiFenImg>("Middle/Reward/Jifen/Image (2)"),
            Widget<&V::m_closeBtn>("Bottom/close"),
            Widget<&V::m_closeBtn1>("Bottom/close1"),
            Widget<&V::m_buffBtn>("Bottom/buff"),
            Widget<&V::m_goBtn>("Bottom/jinru"),
            Widget<&V::m_goBtnText>("Bottom/jinru/Text"),
            Widget<&V::m_jingSuMiddle>("JingSuMiddle"),
            Widget<&V::m_bestScoreText>("JingSuMiddle/BestScore/Text"),
            Widget<&V::m_rank>("JingSuMiddle/CurrentArray/Text"),
            Widget<&V::m_chuangGuanMiddle>("Middle"),
            Widget<&V::m_failView>("OutOfTimeMiddle"),
            Widget<&V::m_improveEquipment>("OutOfTimeMiddle/ImproveEquipment"),
            Widget<&V::m_improveLingShou>("OutOfTimeMiddle/ImproveLingShou"),
            Widget<&V::m_improveSkill>("OutOfTimeMiddle/ImproveSkill"),
            Widget<&V::m_failText>("OutOfTimeMiddle/Text (1)"),
            Widget<&V::m_winObj>("Win"),
            Widget<&V::m_failObj>("Fail"),
            Widget<&V::m_red>("red"),
            Widget<&V::m_blue>("blue"),
            Widget<&V::m_title>("Win/ImgTittle"),
            Widget<&V::m_flower1>("Win/ImgFlower1"),
            Widget<&V::m_flower2>("Win/ImgFlower2"),
            Widget<&V::m_decoration1>("Win/ImgDecoration1"),
            Widget<&V::m_decoration2>("Win/ImgDecoration2"),
            Widget<&V::m_effect>("Effect"),
        };
    }

    // Item slot n from 1: its button (which carries the quality frame) and its item image; none
    // past the slots the panel holds.
    host::Button* ItemSlot(int n);
    host::Image* ItemSlotImage(int n);

    // Takes the corridor's stage for the go button's next one; runs once, when the view is made.
    void Init();
    // The end effect held under "Effect".
    DungeonEndEffect& EndEffect();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool inited_ = false;
    host::TweenHandle title_;
};

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "core/records/NewMonsterPo.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// The boss introduction card over a boss's close-up: the common card (name stamp, band and
// description) or the clan card (portrait, caption and two skills), each step on its own delay.
class BossShowView : public DeclaredView<BossShowView> {
public:
    static constexpr const char* kAssetName = "BossShowView";
    static constexpr float StoneTime = 0.5f;
    static constexpr float NameAniTime = 0.1f;
    static constexpr float BgAniTime = 0.5f;
    static constexpr float DesAniTime = 0.2f;
    static constexpr float DelayTime = 0.6f;
    // A card outside a locked cutscene closes itself after this many seconds.
    static constexpr double kCloseAfter = 15;

    host::Image* m_desNode = nullptr;
    host::Image* m_commonNode = nullptr;
    host::Image* m_stoneNode = nullptr;
    host::Image* m_photo = nullptr;
    host::Text* m_clanDes = nullptr;
    host::Image* m_textClanDes = nullptr;
    host::Image* m_skillNode = nullptr;
    host::Image* m_iconSkill1 = nullptr;
    host::Image* m_iconSkill2 = nullptr;
    host::Text* m_titleSkill1 = nullptr;
    host::Text* m_titleSkill2 = nullptr;
    host::Text* m_desSkill1 = nullptr;
    host::Text* m_desSkill2 = nullptr;
    host::Image* bossShowBg = nullptr;
    host::Image* nameIcon = nullptr;
    host::Text* bossDesc = nullptr;
    host::Image* m_imageMask = nullptr;
    std::string m_des;
    std::optional<NewMonsterPo> m_nmp;

    static auto Widgets() {
        return std::array{
            Widget<&BossShowView::m_desNode>("Stone/DesNode"),
            Widget<&BossShowView::m_commonNode>("Common"),
            Widget<&BossShowView::m_stoneNode>("Stone"),
            Widget<&BossShowView::m_photo>("Stone/Photo"),
            Widget<&BossShowView::m_clanDes>("Stone/DesNode/Des"),
            Widget<&BossShowView::m_textClanDes>("Stone/DesNode/ClanDes"),
            Widget<&BossShowView::m_skillNode>("Stone/Skills"),
            Widget<&BossShowView::m_iconSkill1>("Stone/Skills/Skill1/Icon/Image"),
            Widget<&BossShowView::m_iconSkill2>("Stone/Skills/Skill2/Icon/Image"),
            Widget<&BossShowView::m_titleSkill1>("Stone/Skills/Skill1/Name"),
            Widget<&BossShowView::m_titleSkill2>("Stone/Skills/Skill2/Name"),
            Widget<&BossShowView::m_desSkill1>("Stone/Skills/Skill1/Des"),
            Widget<&BossShowView::m_desSkill2>("Stone/Skills/Skill2/Des"),
            Widget<&BossShowView::bossShowBg>("Common/BossShowBg"),
            Widget<&BossShowView::nameIcon>("Common/NameIcon"),
            Widget<&BossShowView::bossDesc>("Common/BossDesc"),
            Widget<&BossShowView::m_imageMask>("Mask"),
        };
    }

    void DoUIAnimation();
    void DoDesAni();
    void DoNameAni();
    void UIMiss();
    void NameMiss();
    void StoneUIDelay();
    void StoneUIMiss();
    void CloseBossShow();
    // The clan card's parts, each placed aside and sliding in along x in kSlideSeconds: the clan
    // caption, the first two signature skills (icon and name from the skill table, the text from
    // the list) and the clan's portrait.
    void SetClanDes(std::int32_t clan);
    void SetSkillDes(std::int32_t clan, const std::string& skillString);
    void SetPhoto(std::int32_t clan);
    static constexpr float kSlideSeconds = 0.5f;

    // The description as rich text: "\n" written as two characters breaks the line, round
    // brackets become angle brackets.
    static std::string RichDescription(std::string text);

private:
    void After(std::int32_t ms, void (BossShowView::*step)());
    void SlideIn(host::Component* part, const glm::vec3& from, float toX);
    void NameSprite(std::int32_t id);
};

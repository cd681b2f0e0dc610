#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/records/SchoolSkillPo.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The genre page's tip beside a selected genre skill. Its level face shows the skill with its
// upgrade or the conditions it lacks; its breakthrough face the next cap, the progress and chance
// of the running breakthrough and its item. It closes when a touch ends outside it and outside
// the selected cell.
class SkillIconTip : public DeclaredView<SkillIconTip> {
public:
    host::Image* ownRedTip = nullptr;
    host::Image* bg = nullptr;
    host::Image* skillIcon = nullptr;
    host::Text* skillName = nullptr;
    host::Text* skillType = nullptr;
    host::Text* skillDesc = nullptr;
    host::Image* meetCondition = nullptr;
    host::Text* lvText = nullptr;
    host::Button* btnUpgrade = nullptr;
    host::Text* btnUpgradeText = nullptr;
    host::Text* ownPoint = nullptr;
    host::Image* noMeetCondition = nullptr;
    host::Text* needDesc = nullptr;
    host::Button* btnBreachFace = nullptr;
    host::Image* btnBreachFaceRedTip = nullptr;
    host::Image* breachBg = nullptr;
    host::Button* btnLevel = nullptr;
    host::Image* btnLevelRedTip = nullptr;
    host::Image* breachSkillIcon = nullptr;
    host::Text* breachSkillName = nullptr;
    host::Text* breachSkillType = nullptr;
    host::Text* prompt = nullptr;
    host::Image* have = nullptr;
    host::Image* noHave = nullptr;
    host::Text* cost = nullptr;
    host::Image* itemQuality = nullptr;
    host::Image* itemIcon = nullptr;
    host::Button* btnAdd = nullptr;
    host::Image* itemMask = nullptr;
    host::Button* btnBreach = nullptr;
    host::Slider* slider = nullptr;
    host::Text* progressValue = nullptr;
    host::Text* breachDes = nullptr;

    static auto Widgets() {
        using V = SkillIconTip;
        return std::array{
            Widget<&V::ownRedTip>("RedTip"),
            Widget<&V::bg>("BG"),
            Widget<&V::skillIcon>("BG/SkillIcon"),
            Widget<&V::skillName>("BG/SkillName"),
            Widget<&V::skillType>("BG/SkillType"),
            Widget<&V::skillDesc>("BG/SkillDesc"),
            Widget<&V::meetCondition>("BG/MeetCondition"),
            Widget<&V::lvText>("BG/MeetCondition/LVBG/Lv"),
            Widget<&V::btnUpgrade>("BG/MeetCondition/BtnUpgrade"),
            Widget<&V::btnUpgradeText>("BG/MeetCondition/BtnUpgrade/Text"),
            Widget<&V::ownPoint>("BG/MeetCondition/OwnPoint"),
            Widget<&V::noMeetCondition>("BG/NoMeetCondition"),
            Widget<&V::needDesc>("BG/NoMeetCondition/NeedDesc"),
            Widget<&V::btnBreachFace>("BG/BtnBreach"),
            Widget<&V::btnBreachFaceRedTip>("BG/BtnBreach/RedTip"),
            Widget<&V::breachBg>("BreachBG"),
            Widget<&V::btnLevel>("BreachBG/BtnLevel"),
            Widget<&V::btnLevelRedTip>("BreachBG/BtnLevel/RedTip"),
            Widget<&V::breachSkillIcon>("BreachBG/SkillIcon"),
            Widget<&V::breachSkillName>("BreachBG/SkillName"),
            Widget<&V::breachSkillType>("BreachBG/SkillType"),
            Widget<&V::prompt>("BreachBG/Prompt"),
            Widget<&V::have>("BreachBG/Have"),
            Widget<&V::noHave>("BreachBG/NoHave"),
            Widget<&V::cost>("BreachBG/Have/Cost"),
            Widget<&V::itemQuality>("BreachBG/Have/ItemQuality"),
            Widget<&V::itemIcon>("BreachBG/Have/ItemIcon"),
            Widget<&V::btnAdd>("BreachBG/Have/BtnAdd"),
            Widget<&V::itemMask>("BreachBG/Have/ItemMask"),
            Widget<&V::btnBreach>("BreachBG/Have/BtnBreach"),
            Widget<&V::slider>("BreachBG/Have/Slider"),
            Widget<&V::progressValue>("BreachBG/Have/ProgressValue"),
            Widget<&V::breachDes>("BreachBG/Have/BreachDes"),
        };
    }

    std::optional<SchoolSkillPo> schoolSkillPo;
    bool isAni = false;
    std::string needLv;
    std::string needPoint;
    std::string needSkill;
    bool isBreachItemEnough = false;
    std::int32_t needBreachItemId = 0;
    std::int32_t needBreachItemMaxCount = 0;
    std::int32_t needBreachItemCount = 0;
    std::int32_t needBreachItemIndex = -100;

    // The wording of a breakthrough chance in ten-thousandths.
    static std::string ChanceText(std::int32_t chance);
    // The description with its "{n}" places filled from the per-level values at the level.
    static std::string DescriptionOf(const SchoolSkillPo& row, std::int32_t level);

    void UpdateView(const SchoolSkillPo& row);
    bool isActivated(const SchoolSkillPo& row);
    void SkillBreach();
    void SkillLevel();
    void SkillUpgrade();
    void BtnBreachOnClick();
    void BtnAddOnClick();
    bool IsPointerPressedOverSkillIconTip(float x, float y) const;
    void SkillViewVoUpdate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PlayAppear();
    void UpdateRedDots();
    void WatchTouches();

    int refreshToken_ = 0;
};

// Closes the genre page's tip when its object loses the input selection.
class SkillIconTipPointerHandler : public host::Component,
                                   public host::ISelectHandler,
                                   public host::IDeselectHandler {
public:
    void OnSelect(host::BaseEventData&) override {}
    void OnDeselect(host::BaseEventData& data) override;
};

// A panel whose description bubble closes when a pointer's press lands outside it.
class IDescBgOwner {
public:
    virtual ~IDescBgOwner() = default;
    virtual bool IsPointerPressedOverDescBG(float x, float y) const = 0;
};

// Closes the sibling "BgDesc" when its object loses the input selection by a pointer pressed
// outside the description background of the panel two levels above it.
class BgDescPointerEventHandler : public host::Component,
                                  public host::ISelectHandler,
                                  public host::IDeselectHandler {
public:
    void OnSelect(host::BaseEventData&) override {}
    void OnDeselect(host::BaseEventData& data) override;
};

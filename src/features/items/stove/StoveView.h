#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "host/scene/Object.h"
#include "host/tween/ScalePulse.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class ItemCellView;
class CultureStoveView;

namespace host {
class GameObject;
}

// The bag window's stove page: the stove's level, experience and round above three phases (the
// idle stove, the material phase with its purchase functions, the reward roulette). It finds its
// parts and runs the roulette each frame; the stove mediator does everything else.
class StoveView : public DeclaredView<StoveView> {
public:
    static constexpr const char* kAssetName = "StoveView";
    // Six material slots, each made of one child of six blocks of six.
    static constexpr std::int32_t kMaterialSlots = 6;
    static constexpr std::int32_t kMaterialChildren = 36;
    // Reward cells a page without art holds: as many as the longest reward list.
    static constexpr std::int32_t kRewardCells = 12;
    // The roulette's pace: a step every 0.1 s, the last seven every 0.4 s.
    static constexpr float kFastStep = 0.1f;
    static constexpr float kSlowStep = 0.4f;
    // It makes at least this many steps before it may stop on the won cell.
    static constexpr std::int32_t kLeastSteps = 37;
    static constexpr std::int32_t kSlowSteps = 7;

    // Clicked first, so they stand at the top of a page without art.
    host::Button* BtnAddmaterial = nullptr;
    host::Button* BtnOPenStove = nullptr;
    host::Button* OneKeyAddBtn = nullptr;
    host::Toggle* AutoAddToggle = nullptr;
    host::Button* BtnReset = nullptr;
    host::Button* BtnBack = nullptr;
    host::Button* BtnCulture = nullptr;
    host::Button* PropBtn = nullptr;

    host::Text* StoveLevel = nullptr;
    host::Text* LevelTitleText = nullptr;
    host::Text* LocalizationExpInfo = nullptr;
    host::Text* LocalizationExpInfo2 = nullptr;
    host::Text* LocalizationExp = nullptr;
    host::Text* Experiecce = nullptr;
    host::Slider* ExperiecceSlider = nullptr;
    host::Text* CultureText = nullptr;
    host::Image* CultureStoveRedPoint = nullptr;
    host::CanvasGroup* CultureStove = nullptr;
    host::Text* LocalizationTaskinfo = nullptr;
    host::Text* LocalizationTaskLoopCount = nullptr;
    host::Image* PropQualityICon = nullptr;
    host::Image* PropICon = nullptr;
    host::Text* PropNum = nullptr;
    host::Image* StoveSuc = nullptr;
    host::Image* RedPoint = nullptr;
    host::Image* StoveAni = nullptr;
    host::Image* StoveBg = nullptr;
    host::Image* StoveBtnBg = nullptr;
    host::Text* StoveAddMaterialText = nullptr;
    host::Text* Stoveinfo1 = nullptr;
    host::Text* Stoveinfo2 = nullptr;
    host::Text* StoveOpenText = nullptr;
    host::Image* Effect = nullptr;
    host::CanvasGroup* Materialserquired = nullptr;
    host::Text* BtnRestText = nullptr;
    host::Text* LocalizationWeekCount = nullptr;
    host::Text* OpenCount = nullptr;
    host::CanvasGroup* OneKeyAddTip = nullptr;
    host::CanvasGroup* OneKeyAddMask = nullptr;
    host::Button* OneKeyAddCancel = nullptr;
    host::Button* CloseBtn = nullptr;
    host::Button* OneKeyAddConfirm = nullptr;
    host::Text* SpendMsg = nullptr;
    host::Text* LackMsg = nullptr;
    host::ScrollRect* StoveRewardScroll = nullptr;
    host::CanvasGroup* RewaredListParent = nullptr;
    host::Image* StoveRewardTopLine = nullptr;
    host::Text* BtnBackText = nullptr;

    static auto Widgets() {
        using V = StoveView;
        return std::array{
            Widget<&V::BtnAddmaterial>("StoveAddMaterialBtn"),
            Widget<&V::BtnOPenStove>("StoveOpenBtn"),
            Widget<&V::OneKeyAddBtn>("OneKeyAdd"),
            Widget<&V::AutoAddToggle>("AutoAdd"),
            Widget<&V::BtnReset>("ResetBtn"),
            Widget<&V::BtnBack>("StoveRewardConfirmButton"),
            Widget<&V::BtnCulture>("BtnCulture"),
            Widget<&V::PropBtn>("TaskRewardBg"),
            Widget<&V::CultureStove>("CultureStoveView"),
            Widget<&V::OneKeyAddTip>("OneKeyAddTip"),
            Widget<&V::OneKeyAddConfirm>("OneKeyAddTip/BG/BtnOK"),
            Widget<&V::OneKeyAddCancel>("OneKeyAddTip/BG/BtnCancle"),
            Widget<&V::CloseBtn>("OneKeyAddTip/BG/CommonTitle/BtnClose/Close"),
            Widget<&V::SpendMsg>("OneKeyAddTip/BG/SpendMsg"),
            Widget<&V::LackMsg>("OneKeyAddTip/BG/LackMsg"),
            Widget<&V::Materialserquired>("MaterialBtnGroup"),
            Widget<&V::StoveRewardScroll>("StoveRewardScroll View"),
            Widget<&V::RewaredListParent>("StoveRewardScroll View/Viewport/Content"),
            Widget<&V::StoveLevel>("StoveLevelText"),
            Widget<&V::LevelTitleText>("LevelTitleText"),
            Widget<&V::LocalizationExpInfo>("ExplainInfo"),
            Widget<&V::LocalizationExpInfo2>("ExplainInfo2"),
            Widget<&V::LocalizationExp>("ExperiecceText"),
            Widget<&V::Experiecce>("ExperiecceValue"),
            Widget<&V::ExperiecceSlider>("ExperSlider"),
            Widget<&V::CultureText>("BtnCultureText"),
            Widget<&V::CultureStoveRedPoint>("BtnCulture/RedPoint"),
            Widget<&V::LocalizationTaskinfo>("TaskInfo"),
            Widget<&V::LocalizationTaskLoopCount>("TaskLoop"),
            Widget<&V::PropQualityICon>("TaskRewardBg"),
            Widget<&V::PropICon>("TaskRewardIcon"),
            Widget<&V::PropNum>("TaskRewardCount"),
            Widget<&V::StoveSuc>("StoveSuc"),
            Widget<&V::RedPoint>("RedPoint"),
            Widget<&V::StoveAni>("StoveAni"),
            Widget<&V::StoveBg>("StoveBg"),
            Widget<&V::StoveBtnBg>("StoveBtnBg"),
            Widget<&V::StoveAddMaterialText>("StoveAddMaterialText"),
            Widget<&V::Stoveinfo1>("StoveInfo1"),
            Widget<&V::Stoveinfo2>("StoveInfo2"),
            Widget<&V::StoveOpenText>("StoveOpenText"),
            Widget<&V::Effect>("StoveOpenBtn/Effect"),
            Widget<&V::BtnRestText>("ResetBtnText"),
            Widget<&V::LocalizationWeekCount>("WeekCountLocalization"),
            Widget<&V::OpenCount>("WeekCount"),
            Widget<&V::OneKeyAddMask>("MaskBg"),
            Widget<&V::StoveRewardTopLine>("StoveRewardBg"),
            Widget<&V::BtnBackText>("StoveRewardConfirmButtonText"),
        };
    }

    // Every material of the list is in the bag.
    bool CanOpen = false;
    // The roulette.
    float timer = 0;
    float speed = kFastStep;
    std::int32_t NowSelect = 0;
    bool PlayAni = false;
    // Rewards shown and not yet claimed: from the start of their flight to the claim.
    bool RewardPending = false;
    std::int32_t TwinkleCount = 0;
    std::int32_t NowTwinkle = 0;
    std::int32_t Deceleration = 0;
    // Claims the reward the roulette revealed.
    std::function<void()> SendReward;
    // The stove image's pulse.
    host::ScalePulse stovePulse;

    // The widgets, the material slots, the reward cells and the culture panel's view; once.
    void InitView();
    // Material part `block` (0 to 5) of slot k, or nullptr.
    host::GameObject* MaterialChild(std::int32_t block, std::int32_t k) const;
    // The reward cells, in order.
    std::vector<ItemCellView*> RewardCells() const;
    CultureStoveView* Culture() const { return culture_.Get(); }
    bool IsShown() const;

    // The roulette's last step lands on the won cell: the first step from kLeastSteps on that
    // highlights it, the cells taken in turn from the first; the last kSlowSteps go slow.
    void ResetRoulette(std::int32_t cells, std::int32_t won);
    // One step of the roulette's clock.
    void Roulette(float dt);
    // Ends a running roulette, or one whose rewards are still flying in, and claims its reward;
    // false when there was none.
    bool EndRoulette();

protected:
    void Update() override;

private:
    void LayOutBare();
    void MakeMaterialSlots();
    void MakeRewardCells();

    bool initialised_ = false;
    std::int32_t shownCells_ = 0;
    host::Handle<CultureStoveView> culture_;
};

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/companions/island/KnightIslandRewardPo.h"
#include "features/companions/island/practice/TovanDaoPracticeView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class ItemProxy;
class RoomBtnView;
class RoomGame;
class TovanDaoPracticeProxy;
struct RoomVO;
namespace host {
class GameObject;
}

// The island practice screen: the chambers open for practice, a practice with a silver or gold
// token, the step effect and the walk that follow the server's outcome, the jackpot, and the box
// choice when the marker reaches the big reward.
class TovanDaoPracticeMediator : public host::TableMediator<TovanDaoPracticeMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "TovanDaoPracticeMediator";
    static constexpr std::int32_t kChambers = 24;
    static constexpr std::int32_t kNoviceTrigger = 361;
    static constexpr float kWalkDelay = 2;
    static constexpr float kBoxTurnSeconds = 0.3f;
    static constexpr std::int32_t kCloseSeconds = 10;
    static constexpr float kColumnHeight = 2150;
    static constexpr float kButtonStep = 83;

    TovanDaoPracticeMediator();
    ~TovanDaoPracticeMediator() override;
    static host::InterestTable<TovanDaoPracticeMediator> Interests();

    bool initRoom = false;
    std::int32_t nowIndex = -1;
    bool StartRoat = true;
    std::int32_t goldPaiId = 0;
    std::int32_t silverPaiId = 0;
    std::map<std::int32_t, host::Handle<host::GameObject>> rewardEffectDic;
    std::map<std::int32_t, host::Handle<RoomGame>> RoomGameDic;
    std::optional<std::map<std::int32_t, std::vector<KnightIslandRewardPo>>> KnightIslandRewardListById;
    std::int32_t boxIndex = 0;

    TovanDaoPracticeView* view() const { return view_.Get(); }
    // The board of a chamber index, when built.
    RoomGame* Board(std::int32_t index) const;
    // The chamber buttons in column order.
    std::vector<RoomBtnView*> Buttons() const;
    // The step effect's name for a move of that many points; empty for none.
    static std::string StepEffect(std::int32_t step);

    // The controls, as their listeners call them.
    void ShowRoom(std::int32_t index);
    void Practise(std::int32_t token);
    void ChooseBox(host::GameObject& box);
    void ReturnToRoom();
    void Close();
    void DragTurntable(float dx);
    void PressTurntable(bool down);

    void Reset() override;

private:
    void OnOpen();
    void OnPracticeSuc(const RoomVO& room);
    void OnPracticeUpdate(std::int32_t chamber);
    void OnMaskCancel();
    void OnOpenJackpot();
    void OnUpdateJackpot();
    void OnGetBigReward();
    void OnParcel();
    void OnSceneChange();
    void OnGetWayClose();

    void Shown(TovanDaoPracticeView& shown);
    void BindControls(TovanDaoPracticeView& shown);
    void Fill();
    void BuildButtons();
    void BuildBoxArea();
    void UpdateOpenState();
    void Present(RoomGame& board, std::int32_t point);
    void UpdateTokens();
    void PlayStep(std::int32_t step);
    void StepEffectLoaded(std::int32_t step, host::GameObject& loaded);
    void UpdateEffect(bool play);
    void TurnToBigReward();
    void OpenBox();
    void TurnFrame();
    void FaceCamera();
    const std::vector<KnightIslandRewardPo>& Track(std::int32_t chamber);
    std::int32_t PointOf(std::int32_t chamber);

    TovanDaoPracticeProxy* proxy = nullptr;
    ItemProxy* itemProxy = nullptr;
    host::Handle<TovanDaoPracticeView> view_;
    host::Handle<host::GameObject> chosenBox_;
    std::shared_ptr<TovanDaoPracticeMediator*> self_;
};

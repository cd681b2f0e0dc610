#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/model/IDataModel.h"
#include "features/temperament/divination/DivinationPo.h"
#include "features/temperament/divination/SignVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class DivinationProxy;
class DivinationView;
class HttpUtility;
class RoleInfoProxy;

// The divination screen: the player shakes the canister, watches the drawn stick slide out, reads
// the verse, asks for the interpretation and follows its offer. Everything it shows is read from
// the divination record and the sign's row; the server decides what is drawn.
class DivinationMediator : public host::TableMediator<DivinationMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "DivinationMediator";
    static constexpr std::int32_t kShareSystem = 5221;
    static constexpr float kSlideFromY = -22.3f;
    static constexpr float kSlideToX = 113.7f;
    // How long the roll waits for the canister's effect when its art does not come.
    static constexpr double kEffectWait = 1;

    DivinationMediator();
    ~DivinationMediator() override;
    static host::InterestTable<DivinationMediator> Interests();

    // The remaining time of an end time in server seconds, as the validity line shows it.
    static std::string RemainingTimeText(std::int64_t endTime);
    // The same for a number of seconds left: "1:02:05", "05:00", "07", "" for none left; a
    // validity already past reads "0:00:00".
    static std::string RemainingText(std::int64_t seconds);

    DivinationView* View() const;
    void ShowView();
    void LoadSign();
    void Redraw();
    void ShowInterpretation();

    // The buttons.
    void RollBarrellOnClick();
    void CloseOnClick();
    void SignAnswerOnClick();
    void SignRiddleOnClick();
    void LinkOnClick();
    void BuyOnClick();
    void RechargeOnClick();
    void ShareOnClick();

    void Reset() override;

    DivinationProxy* divinationProxy = nullptr;
    RoleInfoProxy* roleInfoProxy = nullptr;
    std::optional<DivinationPo> divinationPo;
    SignVO signVo;
    std::int32_t signType = 2;
    bool canShowSign = true;

private:
    void OnOpened(DivinationView& view);
    void OnSignData();
    void OnCloseSign();
    void OnSignAnswer();
    void BindButtons(DivinationView& view);
    void ShowPanel(std::int32_t uitype);
    void WriteValidity();
    void StartValidityRefresh();
    void MoveStick();
    void MoveEnd();
    DivinationProxy* Proxy();

    static host::Task ValidityRefresh(std::weak_ptr<DivinationMediator*> self);
    static host::Task RollWait(std::weak_ptr<DivinationMediator*> self);
    static host::Task ShareCapture();

    host::Handle<DivinationView> view_;
    host::Handle<HttpUtility> refreshHost_;
    host::Coroutine refresh_;
    // The end of validity the record had when the refresh last asked for a new one.
    std::optional<std::int32_t> askedAfter_;
    std::shared_ptr<DivinationMediator*> self_;
};

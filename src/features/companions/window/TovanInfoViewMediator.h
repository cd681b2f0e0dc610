#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/companions/model/TovanVO.h"
#include "features/companions/window/TovanInfoView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class TovanProxy;
class TovanSkillItem;
namespace host {
class Image;
class Notification;
class Text;
}  // namespace host

// The information tab of the companion window: attributes, aptitudes and skills of the window's
// companion, its revive count-down, and battle or rest, lock and decompose.
class TovanInfoViewMediator : public host::TableMediator<TovanInfoViewMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "TovanInfoViewMediator";
    static constexpr std::int32_t kAptitudeScale = 423;
    static constexpr float kBarWidth = 160;
    static constexpr float kBarHeight = 11;

    TovanInfoViewMediator();
    ~TovanInfoViewMediator() override;
    static host::InterestTable<TovanInfoViewMediator> Interests();

    TovanInfoView* view() const { return view_.Get(); }
    std::shared_ptr<TovanVO> lastTovanVo;
    bool isLocked = false;
    std::vector<std::int32_t> skillList;

    // One aptitude's bar and text; a cap or highest cap of 0 or less draws an empty plain bar.
    static void SetZiZhiInfo(host::Text* text, host::Image* bar, std::int32_t current, std::int32_t cap,
                             float highestCap);
    // SystemParam 423's text in ten-thousandths; none when it is not a whole number.
    static std::optional<std::int32_t> AptitudeScaleOf(const std::string& param);
    // The text the skill tip is opened with.
    static std::string SkillTipsText(float x, float y, std::int32_t skillId, const TovanVO& vo);

    void Reset() override { skillList.clear(); }
    void DecomposeBtnOnClick();
    void tovanSkillItemOnClick(TovanSkillItem& cell);

private:
    void OnOpen(const host::Notification& n);
    void OnRefresh();
    void OnAttribute();
    void OnFight();
    void OnLock();
    void OnSkills();

    void bindEvent();
    void UpdateUI(const std::shared_ptr<TovanVO>& vo);
    void RefreshTovanFightInfo(const TovanVO& vo);
    void RefreshTovanAttribute();
    void RefreshTovanZiZhiInfo(const TovanVO& vo);
    void SetSkillInfo(const TovanVO& vo);
    void LockCaption();
    void FightCaption();

    TovanProxy* tovanProxy = nullptr;
    host::Handle<TovanInfoView> view_;
    std::shared_ptr<TovanInfoViewMediator*> self_;
};

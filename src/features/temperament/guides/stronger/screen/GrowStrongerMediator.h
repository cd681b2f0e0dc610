#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class GrowStrongerProxy;
class GrowStrongerView;
struct StrongerPo;
namespace host {
class GameObject;
}  // namespace host

// The grow-stronger screen: the role's power level as five badges, the power each level stands
// for, and per category the guide's rows with their ratings or stars; each row's button jumps to
// its feature.
class GrowStrongerMediator : public host::TableMediator<GrowStrongerMediator> {
public:
    static constexpr const char* NAME = "GrowStrongerMediator";
    static constexpr int kStars = 5;

    GrowStrongerMediator();
    ~GrowStrongerMediator() override;
    static host::InterestTable<GrowStrongerMediator> Interests();

    std::int32_t CurType() const { return curType; }
    void SetCurType(std::int32_t type);
    void OnValueChange_Left(std::int32_t index);
    void InitRight();

    // The badges' look for the power level k, badge i.
    struct Badge {
        const char* sprite;
        const char* colour;
    };
    static Badge BadgeFor(std::int32_t k, std::int32_t i);
    // The power as the tips panel prints it: at most seven significant digits.
    static std::string PowerText(std::int64_t totalPower);

    GrowStrongerView* View() const;

private:
    void OnOpen(std::int32_t tab);
    void OnLoaded(GrowStrongerView& view, std::int32_t tab);
    void BuildLeft(GrowStrongerView& view);
    void PaintBadges(GrowStrongerView& view);
    void FillRated(host::GameObject& row, const StrongerPo& po);
    void FillRecommended(host::GameObject& row, const StrongerPo& po);
    void FillButton(host::GameObject& row, const StrongerPo& po);
    void OnRowClick(std::int32_t id, std::int32_t leadType);
    void ShowTips();
    void HideTips();
    void Close();
    GrowStrongerProxy* Proxy();

    host::Handle<GrowStrongerView> mView;
    std::int32_t curType = 0;
    GrowStrongerProxy* mProxy = nullptr;
    std::shared_ptr<GrowStrongerMediator*> self_;
};

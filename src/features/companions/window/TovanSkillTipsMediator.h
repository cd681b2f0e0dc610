#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/companions/window/TovanSkillTips.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

struct HeroSkillPo;
namespace host {
class Notification;
}  // namespace host

// Opens the companion skill tip beside the pressed skill, with the description worked out for the
// companion's level, bone and strength, and closes it at the first press outside it.
class TovanSkillTipsMediator : public host::TableMediator<TovanSkillTipsMediator> {
public:
    static constexpr const char* NAME = "TovanSkillTipsMediator";

    TovanSkillTipsMediator();
    ~TovanSkillTipsMediator() override;
    static host::InterestTable<TovanSkillTipsMediator> Interests();

    TovanSkillTips* view() const { return view_.Get(); }
    std::int32_t skillId = 0;
    std::int32_t level = 0;
    std::int32_t bone = 0;
    std::int32_t zlqd = 0;

    // One `descripParam` entry's value (without its colour): empty for an unknown kind, or when a
    // number the kind reads is missing or not a number.
    // The bone kind (4) is worked out in single precision by the tip; the potential tab reads its
    // numbers as whole ones and cuts the quotient toward zero (`wholeBone`).
    static std::string ParamValue(const std::vector<std::string>& fields, std::int32_t level,
                                  std::int32_t bone, std::int32_t zlqd, bool wholeBone = false);
    // The coloured parameters of a `descripParam` text, in entry order.
    static std::vector<std::string> DescripParams(const std::string& descripParam, std::int32_t level,
                                                  std::int32_t bone, std::int32_t zlqd,
                                                  bool wholeBone = false);
    // Where the parts go for a description of so many lines: the text's y, the background's y and
    // height, the cool-down block's y.
    struct Layout {
        float textY;
        float backgroundY;
        float backgroundHeight;
        float coolingY;
    };
    static Layout LayoutFor(std::int32_t lines, bool cast);

    void InitPos(const std::string& body);
    void InitView();
    void TipsClickEvent(bool inside);

private:
    void OnShow(const host::Notification& n);

    host::Handle<TovanSkillTips> view_;
    std::shared_ptr<TovanSkillTipsMediator*> self_;
};

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/scene/Object.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

class EquipableSkillUnitView;
class SkillSlotUnitView;
class SkillSlotsView;
struct NewSkillPo;

// The skill assembly panel of the combat skills page: the clan's common and genre skills, each
// with its lock, the equip buttons offered for the slot selected in the strip, and the tip of the
// skill whose icon was pressed.
class SkillsAssemblyView : public DeclaredView<SkillsAssemblyView> {
public:
    host::CanvasGroup* commonSkillLayout = nullptr;
    host::CanvasGroup* genreSkillLayout = nullptr;
    host::CanvasGroup* m_GoTip = nullptr;
    host::Image* m_SkillTipIcon = nullptr;
    host::Text* m_SkillTipName = nullptr;
    host::Text* m_SkillCoolText = nullptr;
    host::Text* m_SkillDescText = nullptr;

    std::vector<const NewSkillPo*> commonSkillList;
    std::vector<const NewSkillPo*> genreSkillList;
    // By skill id, in the order the cells were made (common skills first).
    std::vector<std::pair<std::int32_t, host::Handle<EquipableSkillUnitView>>> equipableSkillUnitViewDic;
    SkillSlotsView* skillSlotsView = nullptr;

    static auto Widgets() {
        using V = SkillsAssemblyView;
        return std::array{
            Widget<&V::commonSkillLayout>("Scroll View/Viewport/Content/CommonSkills"),
            Widget<&V::genreSkillLayout>("Scroll View/Viewport/Content/GenreSkills"),
            Widget<&V::m_GoTip>("SkillTip"),
            Widget<&V::m_SkillTipIcon>("SkillTip/Icon"),
            Widget<&V::m_SkillTipName>("SkillTip/Name"),
            Widget<&V::m_SkillCoolText>("SkillTip/Cool"),
            Widget<&V::m_SkillDescText>("SkillTip/Desc"),
        };
    }

    void Build(SkillSlotsView& strip);
    void UpdateView();
    void UpdateSkillList(host::CanvasGroup& container, const std::vector<const NewSkillPo*>& list);
    void OnSkillSlotSelected(SkillSlotUnitView& cell);
    void OnSkillViewVoUpdate();
    void OnClickTipHandler(const NewSkillPo& skill);
    // The genre rows shown for the listed genre skills (refresh step 5), for a reader that checks
    // which rows are taken.
    std::vector<const NewSkillPo*> GenreDisplayList() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool built_ = false;
    int updateToken_ = 0;
    int selectedToken_ = 0;
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/companions/model/TovanVO.h"
#include "features/companions/window/devour/AwakeningPreview.h"
#include "features/companions/window/devour/TovanDevourView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class TovanProxy;
class TovanSkillItem;
struct HeroPo;
struct HeroTrainPo;
namespace host {
class Notification;
}  // namespace host

// The devour tab of the companion window: the current companion absorbs untrained ones for
// awakening experience. The tab lists the candidates, takes picks one by one or all at once up to
// the awakening cap, previews the level, growth and skills the picks would bring, and sends the
// devour.
class TovanDevourViewMediator : public host::TableMediator<TovanDevourViewMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "TovanDevourViewMediator";
    static constexpr std::int32_t kAwakeCaps = 443;
    static constexpr std::int32_t kVipOneKey = 9;

    // One entry of a template's `ActiveSkill`: its kind and fields.
    struct ActiveEntry {
        std::int32_t kind = 0;
        std::vector<std::string> fields;
    };
    // One entry of `ActiveSkillClient`: the skill id text and its slot from 1.
    struct ClientEntry {
        std::string skillId;
        std::int32_t slot = 0;
    };

    TovanDevourViewMediator();
    ~TovanDevourViewMediator() override;
    static host::InterestTable<TovanDevourViewMediator> Interests();

    TovanDevourView* view() const { return view_.Get(); }
    void Reset() override;

    static std::vector<ActiveEntry> ActiveEntries(const std::string& column);
    static std::vector<ClientEntry> ClientEntries(const std::string& column);
    // The growth bonus of the kind-1 entries above the current level up to the previewed one.
    static std::int32_t GrowthBonus(const std::vector<ActiveEntry>& entries, std::int32_t from,
                                    std::int32_t to);
    // The cell (from 0) a previewed skill goes to: the first client entry whose id text occurs in
    // the skill's id text, else cell 0.
    static std::int32_t CellOfSkill(const std::vector<ClientEntry>& client, const std::string& skillId);

    // The preview of the picks as they stand; whether another pick is allowed.
    bool Preview();
    void OneKeyAdd();
    void Devour();

    const HeroPo* po = nullptr;
    std::int32_t tempLv = 0;
    float tempProgress = 0;
    const HeroTrainPo* nowTrain = nullptr;
    const HeroTrainPo* tempTrain = nullptr;

private:
    void OnOpen(const host::Notification& n);
    void OnRedraw();
    void OnSelect(const host::Notification& n);

    void bindEvent();
    void Redraw();
    void SkillCells();
    void BarsAndTexts();
    void CandidateList();
    void RefreshCells();
    std::int64_t PickedExp() const;
    AwakeningPreview PreviewWith(std::int64_t picked) const;
    void OnSkillTap(TovanSkillItem& cell);

    TovanProxy* tovanProxy = nullptr;
    host::Handle<TovanDevourView> view_;
    std::shared_ptr<TovanDevourViewMediator*> self_;
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/companions/window/album/TovanAlbumView.h"
#include "features/companions/window/album/TovanTuJianHeadInfo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class TovanProxy;
class TovanSkillInfo;
struct HeroPo;
namespace host {
class Notification;
}  // namespace host

// The album tab: every companion the table displays, and the one picked with its model, marks,
// skills and ranges; from there a skill's tip and the companion's ways to obtain.
class TovanAlbumViewMediator : public host::TableMediator<TovanAlbumViewMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "TovanAlbumViewMediator";
    static constexpr std::int32_t kAptitudeScale = 423;

    TovanAlbumViewMediator();
    ~TovanAlbumViewMediator() override;
    static host::InterestTable<TovanAlbumViewMediator> Interests();

    TovanAlbumView* view() const { return view_.Get(); }
    std::int32_t curSelectedTuJianHeadId = -1;
    std::vector<std::shared_ptr<TovanTuJianHeadInfo>> records;

    // The skill ids of a companion's skill text, each once, manual skills first, then main skills,
    // then the others; ids of another type or without a row are dropped.
    static std::vector<std::int32_t> SkillIdsOf(const std::string& skills);
    // The skill text the album reads of a companion.
    static std::string SkillTextOf(const HeroPo& po);
    // The top of an aptitude: minimum x scale / 10000 in its shortest general form.
    static std::string RangeOf(std::int32_t minimum, std::int32_t scale);

    void Reset() override { curSelectedTuJianHeadId = -1; }
    void OnHeadTap(const TovanTuJianHeadInfo& tapped);
    void OnSkillTap(TovanSkillInfo& cell);
    void OnWays();

private:
    void OnOpen(const host::Notification& n);
    void Opening();
    void ShowCompanion(const HeroPo& row);
    void Skills(const std::string& text);
    void Ranges(const HeroPo& row);

    // Fetched with the companions' model when the facade builds the tab, as start-up expects of it.
    [[maybe_unused]] TovanProxy* tovanProxy = nullptr;
    host::Handle<TovanAlbumView> view_;
    std::shared_ptr<TovanAlbumViewMediator*> self_;
};

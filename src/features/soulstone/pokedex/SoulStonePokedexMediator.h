#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/soulstone/pokedex/SoulStonePokedexView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class SoulStoneProxy;
class SuitCommponentBtn;
namespace host {
class Notification;
}

// The codex of the soul-stone window: every suit of the suit table, folded by rank, and one suit
// in detail with its stage stars, its parts marked where a worn stone carries them and the passive
// skills of each stage. It only reads the model.
class SoulStonePokedexMediator : public host::TableMediator<SoulStonePokedexMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "SoulStonePokedexMediator";
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kSkillLine = 27;
    static constexpr float kSkillMargin = 15;

    SoulStonePokedexMediator();
    ~SoulStonePokedexMediator() override;
    static host::InterestTable<SoulStonePokedexMediator> Interests();

    SoulStonePokedexView* view() const { return view_.Get(); }
    // Forgets the suit shown and the entries; the next opening builds them again.
    void Reset() override;

    // Unfolds (or folds) rank r, closing the others; with defaultChoice its first suit is chosen.
    void OpenRank(std::int32_t rank, bool defaultChoice);
    // Marks the shown entry of the suit; a newly marked entry draws its detail.
    void ChooseSuit(std::int32_t suit);
    void ShowStage(std::int32_t stage);

    std::vector<SuitCommponentBtn*> SuitList;
    std::vector<SuitCommponentBtn*> listRank1, listRank2, listRank3;
    std::int32_t suitId = 0;

private:
    void OnOpen(const host::Notification& n);
    void OnLoaded(SoulStonePokedexView& loaded, std::optional<std::int32_t> suit);
    void Present(std::optional<std::int32_t> suit);
    void bindEvent();
    void BuildEntries();
    void Arrange();
    void ShowSuit(std::int32_t suit);
    void DrawDetail(std::int32_t suit);
    std::vector<SuitCommponentBtn*>* RankList(std::int32_t rank);

    SoulStoneProxy* soulStoneProxy = nullptr;
    host::Handle<SoulStonePokedexView> view_;
    std::vector<host::Handle<host::GameObject>> entryObjects_;
    bool loading_ = false;
    std::optional<std::int32_t> pending_;
    std::shared_ptr<SoulStonePokedexMediator*> self_;
};

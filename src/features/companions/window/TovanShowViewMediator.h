#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "core/model/IDataModel.h"
#include "features/companions/model/TovanVO.h"
#include "features/companions/window/TovanShowView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class RoleInfoProxy;
class TovanProxy;
struct ItemVO;
namespace host {
class Notification;
}  // namespace host

// Draws the list-and-show panel of the companion window: the heads, the selected companion (the
// window's current one) and its feeding row.
class TovanShowViewMediator : public host::TableMediator<TovanShowViewMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "TovanShowViewMediator";
    static constexpr std::int32_t kFirstExpItem = 106001;
    static constexpr std::int32_t kExpItemCount = 3;

    TovanShowViewMediator();
    ~TovanShowViewMediator() override;
    static host::InterestTable<TovanShowViewMediator> Interests();

    TovanShowView* panel() const { return tovanShowView.Get(); }
    bool showFeed = false;
    bool canReBirth = false;
    float expWidth = 0;

    // The least companion level of an experience item: its place in the text of SystemParam 238;
    // none when the place holds no number.
    static std::optional<std::int32_t> LeastLevelIn(const std::string& param, std::int32_t itemId);
    // Whether the companion has reached the top level of its rebirth step.
    static bool RebirthTest(const TovanVO& vo);
    // The three numbers of a placement text; zero unless it holds exactly three numbers.
    static glm::vec3 Placement(const std::string& text);

    void Reset() override {}

private:
    void OnOpen(const host::Notification& n);
    void OnData();
    void OnRedrawHeads();
    void OnRenamed();
    void OnReselect();
    void OnParcel();
    void OnSelectHead(const host::Notification& n);
    void OnSelectPage();
    void OnPower();

    void BindButtons();
    void HeadListRule();
    void RedrawHeads();
    void FullRefresh();
    void MarkSelected(const std::shared_ptr<TovanVO>& vo);
    void Select(const std::shared_ptr<TovanVO>& vo, bool asTap);
    void FeedRowRule();
    void FillItemCells();
    void FeedRedPoints();
    void DrawPower(std::int64_t power);
    void FeedOne(const std::shared_ptr<ItemVO>& item);
    void OneKeyFeed();

    TovanProxy* proxy = nullptr;
    // Fetched with the companions' model when the facade builds the panel, as start-up expects of it.
    [[maybe_unused]] RoleInfoProxy* roleProxy = nullptr;
    host::Handle<TovanShowView> tovanShowView;
    std::shared_ptr<TovanShowViewMediator*> self_;
};

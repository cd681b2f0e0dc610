/*
 * Turns a request of {item id, amount} into a list of places where the item can be got. OnShow
 * unpacks the pair, Show reads the item's row, picks the scrolling or the short template and keeps
 * the request in opening_, and Ready fills the header and the entries from it once the screen is
 * up. An entry's tap sends a notification or calls a proxy, and many taps close the window through
 * HIDE_GET_WAY_VIEW, which comes back to OnHide. Callbacks that can outlive the mediator go
 * through self_, whose pointer the destructor clears.
 */
#include "features/items/getway/GetWayViewMediator.h"

#include <algorithm>
#include <any>
#include <array>
#include <string>
#include <utility>

#include "assets/ResourcesMgr.h"
#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/ScenePo.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/items/bag/BagItemFuctionViewProxy.h"
#include "features/items/getway/GetWayItemView.h"
#include "features/items/getway/GetWaySeams.h"
#include "features/items/getway/GetWayUIPaths.h"
#include "features/items/getway/GetWayView.h"
#include "features/items/getway/GetWayViews.h"
#include "features/items/getway/QuickBuyViewMediator.h"
#include "features/items/model/ComposePo.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/shops/CommerceShopPo.h"
#include "features/shops/CommerceViewProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/Template.h"
#include "settings/novice/NoviceProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneController.h"

using N = NotificationConstant;

namespace {

constexpr const char* kAtlas = "SpriteSheet/common_ui";
constexpr const char* kScoreShopIcon = "img_getway_jifen_shangdian";
constexpr const char* kActivityIcon = "img_getway_merge_and_activity";
constexpr const char* kStoreIcon = "img_getway_gold_silver_store";
constexpr const char* kIslandIcon = "img_getway_tovandao";
constexpr std::int32_t kIslandNpc = 201011002;
constexpr std::int32_t kIslandActivity = 5133;
constexpr std::int32_t kIslandRoomScene = 215001;
constexpr std::int32_t kNormalSceneType = 1;

// Without a novice proxy the step counts as done, so the list takes its normal order.
bool NovicePassed(std::int32_t trigger) {
    NoviceProxy* novice = NoviceProxy::Current();
    return !novice || novice->CheckIsDone(trigger);
}

// The ways a purchase on the spot can serve.
bool QuickBuyWay(std::int32_t way) { return (way >= 1 && way <= 8) || way == 13 || way == 48; }

void DestroyChildren(host::GameObject& parent) {
    while (parent.ChildCount() > 0) {
        host::GameObject& last = parent.GetChild(parent.ChildCount() - 1);
        // Detaching is what lowers ChildCount on each pass, so the loop ends whatever the moment
        // at which Destroy takes effect.
        last.SetParent(nullptr, false);
        host::Engine::Destroy(last);
    }
}

// Names the vector type outright: std::any_cast matches only the exact type, and a bare braced
// list could not become the content of a std::any body.
std::vector<std::int32_t> Ints(std::initializer_list<std::int32_t> values) { return values; }

std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : ", ") + part;
    return joined;
}

// The first chamber-of-commerce row that sells the item, 0 when none does.
std::int32_t CommerceRowOf(std::int32_t itemId) {
    const CommerceShopPo* row = CommerceViewProxy::GetPOByItemID(itemId);
    return row ? row->id : 0;
}

// The compose window starts on the material.
// The first material of the last recipe that makes the item, 0 when none does.
std::int32_t MaterialOf(std::int32_t itemId) {
    std::int32_t material = 0;
    for (const ComposePo& recipe : StaticDataManager::Instance().GetStaticData<ComposePo>()) {
        if (recipe.makeItem != itemId) continue;
        const std::vector<ComposeCost> costs = BagItemFuctionViewProxy::Costs(recipe);
        // A later recipe for the same item overwrites the earlier result, with 0 too when it has
        // no costs.
        material = costs.empty() ? 0 : costs.front().itemId;
    }
    return material;
}

}  // namespace

// self_ holds a pointer to this mediator; callbacks keep it weakly and check both that it still
// exists and that it is not null.
GetWayViewMediator::GetWayViewMediator()
    : TableMediator(NAME), self_(std::make_shared<GetWayViewMediator*>(this)) {
    RegisterGetWayViews();
}

GetWayViewMediator::~GetWayViewMediator() { *self_ = nullptr; }

host::InterestTable<GetWayViewMediator> GetWayViewMediator::Interests() {
    using M = GetWayViewMediator;
    return {
        {N::SHOW_GET_WAY_VIEW, &M::OnShow},
        {N::HIDE_GET_WAY_VIEW, &M::OnHide},
        {N::SHOPVIEW_GET_SHOP_BUY, &M::OnShopBuy},
    };
}

void GetWayViewMediator::OnShow(const host::Notification& notification) {
    // The screens send the pair as an array, scripts and other features as a list.
    const std::any& body = notification.Body();
    std::vector<std::int32_t> values;
    // std::any_cast on a pointer gives null for another type, so a body of any other kind leaves
    // values empty and ends at the size check.
    if (const auto* pair = std::any_cast<std::array<std::int32_t, 2>>(&body))
        values.assign(pair->begin(), pair->end());
    else if (const auto* list = std::any_cast<std::vector<std::int32_t>>(&body))
        values = *list;
    if (values.size() < 2) {
        host::Log::Error("SHOW_GET_WAY_VIEW needs {item id, amount}");
        return;
    }
    Show(values[0], values[1]);
}

void GetWayViewMediator::OnHide() { Hide(); }

void GetWayViewMediator::OnShopBuy() {
    if (View() && View()->GetGameObject().ActiveInHierarchy()) Hide();
}

// Checks the item before anything changes: with no row, or no ways, a window already up stays as
// it was. Otherwise it sets state and path_, keeps the request in opening_ and asks for the
// screen, with Ready as its callback.
void GetWayViewMediator::Show(std::int32_t itemId, std::int32_t buyNum) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    if (!row) {
        host::Log::Error("ways to obtain: no item row " + std::to_string(itemId));
        return;
    }
    std::vector<std::string> ways;
    if (!row->getWay.empty()) ways = StringUtil::Split(row->getWay, '|');
    if (ways.empty()) {
        host::Log::Error("策划 检查道具getway");
        return;
    }
    // Three ways, as in "1|7|99", give 1 and the scrolling template; two, as in "7|99", give 0 and
    // the short one.
    state = ways.size() > 2 ? 1 : 0;
    if (state == 0 && !NovicePassed(kNoviceShortList)) {
        const auto more = std::find(ways.begin(), ways.end(), "99");
        // Moves "99" to the front and keeps the order of the rest: {"7", "99"} becomes {"99",
        // "7"}.
        if (more != ways.end()) std::rotate(ways.begin(), more, more + 1);
    }
    const std::string path = state == 1 ? UIType::GetWayViewScroll : UIType::GetWayViewNoScroll;
    // Only one of the two windows is up at a time.
    if (View() && View()->uiAssetName() != UIManager::FileNameOf(path)) Hide();
    path_ = path;
    // Set before the screen is asked for, because Ready reads both opening_ and path_.
    opening_ = Opening{itemId, buyNum, *row, std::move(ways), state};
    OpenScreenFor<GetWayView>(self_, path, {CanvasLayerOption::Game, false, false, false},
                              &GetWayViewMediator::Ready);
}

// Fills the header, then the entries, and only then sends the novice notices, so that whoever
// answers them finds the list already built.
void GetWayViewMediator::Ready(GetWayView& view) {
    if (!opening_) return;
    // A window of the other template that was still loading when this opening began is not kept.
    if (view.uiAssetName() != UIManager::FileNameOf(path_)) {
        UIManager::HideUI(view.uiAssetName(), true, false);
        return;
    }
    // A copy, so the values stay those of this opening even if a call below replaces opening_.
    const Opening opening = *opening_;
    view_ = &view;
    view.DeclareWidgets();
    std::weak_ptr<GetWayViewMediator*> self = self_;
    view.closeOnClick = [self] {
        if (const auto m = self.lock(); m && *m) (*m)->OnCloseOnClick();
    };
    UpdateInternalPropTipView(opening.row);
    UpdateGetWays(opening.itemId, opening.ways, opening.buyNum);
    NotifyFacade(N::START_DO_NOVICE, kNoviceOpened);
    if (opening.state == 0) NotifyFacade(N::START_DO_NOVICE, kNoviceShortList);
}

// The name is copied and view_ cleared before HideUI, so View() already answers null while the
// screen closes. Sends no GET_WAY_VIEW_CLOSE; that is left to OnCloseOnClick.
void GetWayViewMediator::Hide() {
    if (!View()) return;
    const std::string name = View()->uiAssetName();
    view_ = nullptr;
    UIManager::HideUI(name, true, false);
}

void GetWayViewMediator::OnCloseOnClick() {
    Hide();
    host::UserLines::Say("ways to obtain: closed");
    NotifyFacade(N::GET_WAY_VIEW_CLOSE);
}

// Fills the header from the item row. An absent sprite is replaced by an empty one, so the picture
// of an earlier item does not stay.
void GetWayViewMediator::UpdateInternalPropTipView(const NewItemPo& row) {
    GetWayView* view = View();
    if (!view) return;
    view->imgPropTipItemIcon->sprite = row.GetItemIcon().value_or(host::Sprite{});
    view->imgPropTipItemIcon->SetNativeSize();
    view->imgPropTipItemQualityIcon->sprite = row.GetQualityIconSprite().value_or(host::Sprite{});
    view->imgPropTipItemQualityBgIcon->sprite = row.GetQualityBgSprite().value_or(host::Sprite{});
    view->txtPropTipItemName->SetMarkup(host::Markup::Own(
        ColorUtil::GetColorStringByQualityBlack(KitLite::GetItemName(&row, nullptr), row.quality)));
    view->txtDesc02->GetGameObject().SetActive(false);
    view->txtDesc03->SetMarkup(host::Markup::Own("<color=8b98a1>物品</color>"));
    view->descLayout().SetSpacing(8);
    host::GameObject& content = view->propTipContent->GetGameObject();
    // If the view is filled a second time, the old description would otherwise stay above the new
    // one.
    DestroyChildren(content);
    const auto text = ResourcesMgr::Load(UIType::GetWayDescText);
    if (!text) {
        host::Log::Error(std::string("no template ") + UIType::GetWayDescText);
        return;
    }
    host::GameObject& line = text->Instantiate(nullptr);
    host::Template::StripClone(line);
    line.GetOrAddComponent<host::Text>().text = Util_ZAD::LineFeed(row.descrip);
    line.SetParent(&content, false);
}

// Builds the entries in the order of ways and notes whether one of them can be served by quick
// buy. For "7|46" way 7 qualifies, so a quick-buy entry joins the two; for "46|99" none does. A
// way that is not a number ends the method before the quick-buy entry is added.
void GetWayViewMediator::UpdateGetWays(std::int32_t itemId, const std::vector<std::string>& ways,
                                       std::int32_t buyNum) {
    GetWayView* view = View();
    if (!view || !opening_) return;
    host::GameObject& grid = view->gridLayoutTrans->GetGameObject();
    DestroyChildren(grid);
    const NewItemPo row = opening_->row;
    std::vector<std::string> labels;
    bool quickBuy = false;
    for (const std::string& text : ways) {
        const std::optional<std::int32_t> way = StringUtil::TryParseInt(text);
        if (!way) {
            // Bad table data: what was built so far stays.
            host::Log::Error("策划 检查道具getway: way \"" + text + "\" of item " + std::to_string(itemId));
            host::UserLines::Say("ways to obtain: " + Join(labels));
            return;
        }
        quickBuy = quickBuy || QuickBuyWay(*way);
        // Null for a way with no entry of its own, such as 15, which is then passed over without a
        // log line.
        if (GetWayItemView* entry = AddWay(*way, itemId, buyNum, row))
            labels.push_back(entry->txtGetWayName->text);
    }
    if (quickBuy) {
        if (GetWayItemView* entry = AddEntry("快捷购买", "img_getway_quickbuy")) {
            entry->imgCornetMark->GetGameObject().SetActive(true);
            const std::string getWay = row.getWay;
            // Captures copies, since the tap comes after this method has returned. getWaysIdByStr
            // sends the quick-buy request first, then this window is told to close.
            entry->clickAction = [itemId, buyNum, getWay] {
                QuickBuyViewMediator::getWaysIdByStr(itemId, buyNum, getWay);
                NotifyFacade(N::HIDE_GET_WAY_VIEW);
            };
            // AddEntry puts the entry last. It moves to the front except on a short list before
            // the novice step is done, where Show has put way 99 first.
            if (opening_->state == 1 || NovicePassed(kNoviceShortList)) {
                entry->GetGameObject().SetAsFirstSibling();
                labels.insert(labels.begin(), "快捷购买");
            } else {
                labels.push_back("快捷购买");
            }
        }
    }
    host::UserLines::Say("ways to obtain " + KitLite::GetItemName(&row, nullptr) + ": " + Join(labels));
}

// Appends one entry to the list with its corner mark hidden; the quick-buy entry turns the mark
// on. The returned pointer belongs to a child of the grid and is gone once DestroyChildren empties
// it.
GetWayItemView* GetWayViewMediator::AddEntry(const std::string& label, const std::string& icon) {
    GetWayView* view = View();
    if (!view) return nullptr;
    const auto made = ResourcesMgr::Load(UIType::GetWayItem);
    if (!made) {
        host::Log::Error(std::string("no template ") + UIType::GetWayItem);
        return nullptr;
    }
    host::GameObject& object = made->Instantiate(nullptr);
    host::Template::StripClone(object);
    auto& entry = object.GetOrAddComponent<GetWayItemView>();
    entry.Bind();
    entry.txtGetWayName->text = label;
    entry.imgGetWayIcon->sprite = SpriteLoader::LoadSprite(kAtlas, icon).value_or(host::Sprite{});
    entry.imgCornetMark->GetGameObject().SetActive(false);
    object.SetParent(&view->gridLayoutTrans->GetGameObject(), false);
    return &entry;
}

// Maps a way number to an entry. The helper lambdas capture this or locals by reference, which
// works only because they run during this call; what a tap runs later holds copies or the weak
// self.
GetWayItemView* GetWayViewMediator::AddWay(std::int32_t way, std::int32_t itemId, std::int32_t buyNum,
                                           const NewItemPo& row) {
    std::weak_ptr<GetWayViewMediator*> self = self_;
    // What a tap does, and whether it then closes the window.
    const auto entry = [this](const std::string& label, const char* icon, std::function<void()> go,
                              bool closes) -> GetWayItemView* {
        GetWayItemView* made = AddEntry(label, icon);
        if (!made) return nullptr;
        made->clickAction = [go = std::move(go), closes, label] {
            host::UserLines::Say("ways to obtain: " + label);
            go();
            if (closes) NotifyFacade(N::HIDE_GET_WAY_VIEW);
        };
        return made;
    };
    // Keeps name as a bare pointer and body by copy, so the name must outlive the entry, and each
    // tap sends the same body again.
    const auto notify = [](const char* name, std::any body) {
        return [name, body = std::move(body)] { NotifyFacade(name, body); };
    };
    const auto scoreShop = [&](const char* label, std::int32_t tab, const char* icon) {
        return entry(label, icon, notify(N::SHOPVIEW_QUICK_BUG, Ints({tab, itemId, 0})), true);
    };
    const auto activity = [&](const char* label, std::int32_t activityId, bool closes) {
        return entry(label, kActivityIcon,
                     notify(N::UI_QOVACTIVITY_PANEL_SHOW_PANNEL_AND_DETAIL, std::int32_t{activityId}),
                     closes);
    };
    switch (way) {
        case 1:
            return scoreShop("帮贡商店", 1, kScoreShopIcon);
        case 2:
            return scoreShop("战功商店", 2, kScoreShopIcon);
        case 3:
            return scoreShop("侠义值商店", 3, kScoreShopIcon);
        case 4:
            return scoreShop("门派功勋商店", 4, kScoreShopIcon);
        case 5:
            return scoreShop("无争琴商店", 5, kScoreShopIcon);
        case 6:
            return scoreShop("助力商人", 6, kActivityIcon);
        case 7:
            return entry(
                "商会", kStoreIcon,
                [itemId] {
                    NotifyFacade(N::COMMERCETOTALVIEW_OPEN, Ints({1, 0, CommerceRowOf(itemId)}));
                },
                true);
        case 8:
            // Both malls share one message; the last value, 1 here and 2 for way 48, tells them
            // apart.
            return entry("元宝商城", kStoreIcon,
                         notify(N::COMMERCETOTALVIEW_OPEN, Ints({2, buyNum, itemId, 1})), false);
        case 9:
            return entry("装备分解", kActivityIcon, notify(N::BAGPACK_OPEN, {}), false);
        case 10:
            return entry("摆摊", kActivityIcon, notify(N::STALL_OPEN_AND_SEARCHAPPOINT, std::int32_t{itemId}),
                         true);
        case 11:
            return entry("生活技能", kActivityIcon, notify(N::SHOW_SKILLS_UI, Ints({3, itemId})), true);
        case 12:
            return entry("坎离鼎", kActivityIcon, notify(N::SHOW_STOVE, {}), true);
        case 13:
            return scoreShop("礼品店", 13, kActivityIcon);
        case 14:
            return entry(
                "合成", kActivityIcon, [itemId] { BagItemFuctionViewProxy::OpenFor(MaterialOf(itemId)); },
                true);
        case 16:
            return activity("Tovan岛", 5133, true);
        case 17:
            return activity("师门挑战", 5106, true);
        case 18:
            return activity("江湖历练", 5112, true);
        case 19:
            return activity("赏善", 5110, true);
        case 20:
            return activity("罚恶", 5111, true);
        case 21:
            // Closes only when the player goes (GoToTovanDao closes it).
            return entry(
                "Tovan岛", kIslandIcon,
                [self] {
                    if (const auto m = self.lock(); m && *m) (*m)->GoToIsland();
                },
                false);
        case 46:
            return activity("龙门秘境", 5140, false);
        case 47:
            // The second element is an empty std::any, so the list has two entries of which only
            // the first carries a value.
            return entry("Tovan招募", kActivityIcon,
                         notify(N::OPEN_TOVAN_SOMEONE_TAB, std::vector<std::any>{std::int32_t{4}, {}}), true);
        case 48:
            return entry("银两商城", kStoreIcon,
                         notify(N::COMMERCETOTALVIEW_OPEN, Ints({2, buyNum, itemId, 2})), false);
        case 99: {
            const std::string name = KitLite::GetItemName(&row, nullptr);
            return entry("更多获取途径", "img_getway_sprite",
                         notify(N::ELFVIEW_OPEN, std::vector<std::any>{std::int32_t{1}, name}), true);
        }
        default:
            break;
    }
    if (way >= 22 && way <= 45) {
        // Ways 22 to 45 stand for rooms 1 to 24: way 22 gives 22 - 21 = 1, way 45 gives 24.
        const std::int32_t room = way - 21;
        return entry(
            "Tovan岛第" + std::to_string(room) + "室", kIslandIcon,
            [self, room] {
                if (const auto m = self.lock(); m && *m) (*m)->GoToRoom(room);
            },
            false);
    }
    return nullptr;
}

// In a scene of type 1 the run starts at once; elsewhere the player is asked first, and without a
// scene nothing happens. The answer can come after the mediator is gone, hence the weak self.
void GetWayViewMediator::GoToIsland() {
    const std::optional<ScenePo>& scene = SceneController::curScenePo;
    if (!scene) return;
    if (scene->type == kNormalSceneType) {
        GoToTovanDao();
        return;
    }
    std::weak_ptr<GetWayViewMediator*> self = self_;
    MessageBox::Show(
        "", "是否要跳转到Tovan岛？",
        [self] {
            if (const auto m = self.lock(); m && *m) (*m)->GoToTovanDao();
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, LocalizationText::GetText("Tovan_qd"),
        LocalizationText::GetText("Tovan_qx"), CanvasLayerOption::System);
}

// Starts the run to the island's NPC, then asks the skills screen and this window to close. The
// last notice returns to OnHide, so the window stays open when the player declines to go.
void GetWayViewMediator::GoToTovanDao() {
    OpenNpcDialogVO npc;
    npc.NpcId = kIslandNpc;
    npc.NpcUid = 0;
    NotifyFacade(N::START_RUN2NPC_AND_DOING_ACITVITY, npc);
    NotifyFacade(N::HIDE_SKILLS_UI);
    NotifyFacade(N::HIDE_GET_WAY_VIEW);
}

// The room is checked before the scene is looked at, so a closed room gives its own tip even
// inside the island scene.
void GetWayViewMediator::GoToRoom(std::int32_t room) {
    const auto& open = GetWaySeams::Instance().getOpenRoomByIndex;
    if (!open(room)) {
        PopTips::ShowPopTips("该石室未开启！");
        return;
    }
    const std::optional<ScenePo>& scene = SceneController::curScenePo;
    if (!scene || scene->id == kIslandRoomScene) {
        PopTips::ShowPopTips("你已身处石室");
        return;
    }
    if (QOVActivityProxy* activities = QOVActivityProxy::Current()) activities->GotoActivity(kIslandActivity);
    GetWaySeams::Instance().selectRoomID(room);
}

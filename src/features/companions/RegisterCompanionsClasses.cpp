/*
 * Connects the companion feature to the rest of the program. One entry function hands the catalog
 * the feature's proxies, message decoders, mediators and command, and between those steps fills
 * the seams, function slots through which other features reach the companions without including
 * their headers. The functions that need a proxy look it up when they are called and fall back to
 * false, 0, no value or no action when there is none. Some go to static data or static fields
 * instead and need no proxy.
 */
#include "features/companions/RegisterCompanionsClasses.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/StaticDataManager.h"
#include "core/facade/ClassCatalog.h"
#include "core/ready/GameReadySeams.h"
#include "core/records/HeroPo.h"
#include "features/companions/KnigthIslandCommand.h"
#include "features/companions/island/KnightIslandProxy.h"
#include "features/companions/island/TovanDaoMessage.h"
#include "features/companions/island/TovanDaoPracticeMessage.h"
#include "features/companions/island/TovanDaoPracticeProxy.h"
#include "features/companions/island/TovanDaoProxy.h"
#include "features/companions/island/canwu/CameraPath_CanWu.h"
#include "features/companions/island/canwu/Panel_CanWu_Mediator.h"
#include "features/companions/island/entrance/TovanDaoEntranceMediator.h"
#include "features/companions/island/entrance/TovanDaoEntrancePanel.h"
#include "features/companions/island/map/KnightIslandMediator.h"
#include "features/companions/island/map/Panel_Detail_KnightIslandMediator.h"
#include "features/companions/island/map/Panel_Serach_KnightIslandMediator.h"
#include "features/companions/island/practice/TovanDaoPracticeMediator.h"
#include "features/companions/island/result/TovanDaoResultMediator.h"
#include "features/companions/model/TovanMessage.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/recruit/TovanRecruitMessage.h"
#include "features/companions/recruit/TovanRecruitProxy.h"
#include "features/companions/recruit/collection/RecCollectionMediator.h"
#include "features/companions/recruit/gain/TovanGainMediator.h"
#include "features/companions/recruit/reveal/RecMediator.h"
#include "features/companions/recruit/scripture/TovanZJMediator.h"
#include "features/companions/recruit/scripture/TxTitleInfo.h"
#include "features/companions/recruit/scripture/ZJInfoItem.h"
#include "features/companions/recruit/tab/TovanRecruitViewMediator.h"
#include "features/companions/window/TovanChangeNameMediator.h"
#include "features/companions/window/TovanEmbattleMediator.h"
#include "features/companions/window/TovanHeadInfo.h"
#include "features/companions/window/TovanInfoViewMediator.h"
#include "features/companions/window/TovanShowViewMediator.h"
#include "features/companions/window/TovanSkillItem.h"
#include "features/companions/window/TovanSkillTipsMediator.h"
#include "features/companions/window/TovanViewMediator.h"
#include "features/companions/window/TovanXiangXiInfoMediator.h"
#include "features/companions/window/album/TovanAlbumViewMediator.h"
#include "features/companions/window/culture/TovanCultureViewMediator.h"
#include "features/companions/window/devour/TovanDevourViewMediator.h"
#include "features/companions/window/potential/TovanPotentialViewMediator.h"
#include "features/companions/window/rebirth/TovanRebirthViewMediator.h"
#include "features/companions/window/share/TovanShareMediator.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/items/getway/GetWaySeams.h"
#include "features/items/model/ItemSeams.h"
#include "features/items/quickuse/QuickUseSeams.h"
#include "features/quests/TaskSeams.h"
#include "features/quests/panel/TaskPanelSeams.h"
#include "features/temperament/GrowStrongerSeams.h"
#include "features/temperament/GrowUpSeams.h"
#include "features/temperament/GrowthScreenSeams.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"
#include "ui/screen/UIManager.h"
#include "world/headbar/HeadBarSeams.h"

namespace {

// The bag, quick use, the dungeons, the growth guide and the head bars sit below the companions and
// ask them.
void InstallCompanionsSeams() {
    // The proxy is fetched inside the function, on each call, and not captured here. Installing
    // the seam therefore does not need the model to exist yet, and no pointer is kept that could
    // outlive it.
    ItemSeams::Instance().IsUseTovanItem = [] {
        const TovanProxy* model = TovanProxy::Current();
        return model && model->IsUseTovanItem();
    };
    // A request made while there is no model is dropped, not queued; the caller gets no sign of
    // it.
    QuickUseSeams::Instance().requestHeroList = [] {
        if (TovanProxy* model = TovanProxy::Current()) model->RequestHeroList();
    };
    // Recalling goes through the model's one-key recovery, and does nothing without a model.
    DungeonSeams::Instance().recallFightingCompanion = [] {
        if (TovanProxy* model = TovanProxy::Current()) model->OnekeyRecoveryPet();
    };
    // The three growth questions concern the companion in battle. A missing model answers false to
    // each, so the guide then shows no hint for it.
    GrowUpSeams& growUp = GrowUpSeams::Instance();
    growUp.fightHeroHaveRedPoint = [] {
        const TovanProxy* model = TovanProxy::Current();
        return model && model->getFightHeroHaveRedPoint();
    };
    growUp.fightHeroCanCulture = [] {
        const TovanProxy* model = TovanProxy::Current();
        return model && model->getFightHeroCanCulture();
    };
    growUp.fightHeroCanDev = [] {
        const TovanProxy* model = TovanProxy::Current();
        return model && model->getFightHeroCanDev();
    };
    // The growth-task screen's companion skills.
    GrowthScreenSeams::Instance().showTovanSkill = [](host::GameObject& cell, std::int32_t skillId, int type,
                                                      std::function<void()> onClick) {
        // The cell may be shown again with another skill, so an item already on it is reused
        // instead of adding a second one. Bind comes before the handler and the skill are set, for
        // a found item as for a new one.
        TovanSkillItem& item = cell.GetOrAddComponent<TovanSkillItem>();
        item.Bind();
        // Assigning replaces the handler of an earlier skill, so a reused cell answers a click
        // with the latest one only. The callback is moved into the handler, which keeps it after
        // this function has returned.
        item.OnClickAction = [onClick = std::move(onClick)](TovanSkillItem&) {
            // Calling an empty std::function throws, so a cell shown without a callback must be
            // checked here.
            if (onClick) onClick();
        };
        item.UpdateSkill(skillId, type);
    };
    // Without a model the total level reads 0, the same as a model whose total is 0; a caller
    // cannot tell the two apart.
    GrowStrongerSeams::Instance().tovanAllLevel = [] {
        const TovanProxy* model = TovanProxy::Current();
        return model ? model->tovanAllLevel : 0;
    };
    // The name height comes from the HeroPo table by hero id, not from the player's companion
    // model. An id without a row gives 0.
    HeadBarSeams::Instance().companionNameHigh = [](std::int32_t heroId) {
        const HeroPo* row = StaticDataManager::Instance().GetStaticData<HeroPo>(heroId);
        return row ? row->namehigh : 0;
    };
}

// The ways-to-obtain window and the quest bar ask the island practice whether a chamber is open and
// whether its red point is lit; the game-ready step and the HUD task panel have the chambers model
// ask for the unlock state.
void InstallIslandSeams() {
    // The game-ready step and the task panel each have their own slot for the same request, so
    // both must be filled; neither passes through the other.
    GameReadySeams::Instance().requestUnLockInfo = [] {
        if (TovanDaoProxy* model = TovanDaoProxy::Current()) model->RequestUnLockInfo();
    };
    TaskPanelSeams::Instance().requestUnLockInfo = [] {
        if (TovanDaoProxy* model = TovanDaoProxy::Current()) model->RequestUnLockInfo();
    };
    // The room number is passed on unchanged, and the model decides whether it is open. Without a
    // model the chamber counts as closed.
    GetWaySeams::Instance().getOpenRoomByIndex = [](std::int32_t room) {
        TovanDaoPracticeProxy* model = TovanDaoPracticeProxy::Current();
        return model && model->getOpenRoomByIndex(room);
    };
    // The flag is static and is read at each call, so the task panel sees its present value and
    // not the one it had at installation.
    TaskPanelSeams::Instance().tovanDaoPraRedPoint = [] {
        return TovanDaoPracticeProxy::TovanDaoPraRedPoint;
    };
}

// The ways-to-obtain window chooses the chamber the practice screen shows first, as the island
// entrance does; the quest model's reset forgets it.
void InstallIslandEntranceSeams() {
    // The choice is kept in a static field, so it can be set before any entrance panel exists and
    // stays until something overwrites it.
    GetWaySeams::Instance().selectRoomID = [](std::int32_t room) {
        TovanDaoEntrancePanel::SelectRoomID = room;
    };
    // Room 0 stands for no choice. Without this reset a room chosen earlier would still be
    // selected after the quest model has been cleared.
    TaskSeams::Instance().resetTovanSelectRoom = [] { TovanDaoEntrancePanel::SelectRoomID = 0; };
}

// A skill book used from quick use first flies the comprehension camera, the screen camera drawing
// nothing meanwhile; the bag uses the book when the flight has ended.
void InstallComprehensionSeams() {
    // The item id and its place travel with the flight, since the book is used only later and has
    // to be found again then.
    QuickUseSeams::Instance().startComprehension = [](std::int32_t itemId, std::int32_t place) {
        CameraPath_CanWu::GetCameraPathCanWu(itemId, place);
        // The mask has one bit per layer, so 0 leaves the camera no layer to draw. Without a
        // screen camera the flight still starts and only this step is skipped.
        if (host::Camera* camera = UIManager::uiCamera()) camera->cullingMask = 0;
    };
}

// The window's recruit tab and the head bars' scripture icon ask the recruit model.
void InstallRecruitSeams() {
    // No value means that the model or the level's row is missing. A row whose picture name is
    // empty still returns a string, so callers should test the optional and not the text.
    HeadBarSeams::Instance().taixuanPic = [](std::int32_t zjLv) -> std::optional<std::string> {
        TovanRecruitProxy* model = TovanRecruitProxy::Current();
        // A missing model yields a null row, so the single check below covers both cases.
        const TaixuanjingPo* level = model ? model->GetTaiXuanPoById(zjLv) : nullptr;
        if (!level) return std::nullopt;
        return level->TitlePic2;
    };
}

// The grade bar and the title widget go where the templates put them: the scripture panel
// carries the bar, the HUD's scripture entry the title.
void RegisterScriptureComponents() {
    ZJInfoItem::RegisterComponent();
    TxTitleInfo::RegisterComponent();
}

}  // namespace

// Registration and seam installation are mixed here, group by group: companions, island,
// comprehension, map and recruiting. Since the seam functions do their lookups only when called,
// an Install call does not depend on its place among the catalog lines. A new proxy, mediator or
// message group of this feature needs its own line here for the catalog to know it.
void RegisterCompanionsClasses(ClassCatalog& catalog) {
    catalog.AddProxy<TovanProxy>();
    // The catalog receives the address of the registering function; the decoders are not
    // registered by this line itself.
    catalog.AddDecoders(&Message::TovanMessage::RegisterDecoders);
    catalog.AddMediator<TovanViewMediator>();
    catalog.AddMediator<TovanShowViewMediator>();
    catalog.AddMediator<TovanInfoViewMediator>();
    catalog.AddMediator<TovanEmbattleMediator>();
    catalog.AddMediator<TovanChangeNameMediator>();
    catalog.AddMediator<TovanSkillTipsMediator>();
    catalog.AddMediator<TovanXiangXiInfoMediator>();
    catalog.AddMediator<TovanCultureViewMediator>();
    catalog.AddMediator<TovanDevourViewMediator>();
    catalog.AddMediator<TovanPotentialViewMediator>();
    catalog.AddMediator<TovanRebirthViewMediator>();
    catalog.AddMediator<TovanAlbumViewMediator>();
    catalog.AddMediator<TovanShareMediator>();
    // Each seam is one slot filled by assignment, so installing again replaces the function and
    // does not add a second caller.
    InstallCompanionsSeams();
    catalog.AddProxy<TovanDaoPracticeProxy>();
    catalog.AddProxy<TovanDaoProxy>();
    catalog.AddProxy<KnightIslandProxy>();
    catalog.AddDecoders(&Message::TovanDaoMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::TovanDaoPracticeMessage::RegisterDecoders);
    catalog.AddMediator<TovanDaoPracticeMediator>();
    InstallIslandSeams();
    catalog.AddMediator<TovanDaoEntranceMediator>();
    catalog.AddMediator<TovanDaoResultMediator>();
    InstallIslandEntranceSeams();
    catalog.AddMediator<Panel_CanWu_Mediator>();
    InstallComprehensionSeams();
    catalog.AddCommand<KnigthIslandCommand>();
    catalog.AddMediator<KnightIslandMediator>();
    catalog.AddMediator<Panel_Serach_KnightIslandMediator>();
    catalog.AddMediator<Panel_Detail_KnightIslandMediator>();
    catalog.AddProxy<TovanRecruitProxy>();
    catalog.AddDecoders(&Message::TovanRecruitMessage::RegisterDecoders);
    InstallRecruitSeams();
    catalog.AddMediator<TovanGainMediator>();
    catalog.AddMediator<RecMediator>();
    catalog.AddMediator<TovanRecruitViewMediator>();
    catalog.AddMediator<RecCollectionMediator>();
    catalog.AddMediator<TovanZJMediator>();
    // These components are registered with their own classes instead of the catalog, because
    // templates and not mediators bring them in.
    RegisterScriptureComponents();
    // The pooled companion head, for the lists whose templates use it.
    TovanHeadInfo::RegisterComponent();
}

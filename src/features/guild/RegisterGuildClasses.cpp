#include "features/guild/RegisterGuildClasses.h"

#include <any>
#include <optional>
#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "features/activity/ActivitySeams.h"
#include "features/chat/ChatSeams.h"
#include "features/chat/envelope/RedEnvelopeSeams.h"
#include "features/chat/window/ChatWindowSeams.h"
#include "features/circle/photo/PhotoSeams.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/guild/GuildPlantScene.h"
#include "features/guild/activity/GangActivityMediator.h"
#include "features/guild/activity/GangActivityMessage.h"
#include "features/guild/flower/GangFlowerMediator.h"
#include "features/guild/list/GangCreateViewMediator.h"
#include "features/guild/model/GangMessage.h"
#include "features/guild/model/GangProxy.h"
#include "features/guild/notice/GangNoticeViewMediator.h"
#include "features/guild/quiz/GuildAnswerMessage.h"
#include "features/guild/quiz/GuildAnswerView.h"
#include "features/guild/sevendays/GangSevenDaysViewMediator.h"
#include "features/guild/window/GangViewMediator.h"
#include "features/items/model/ItemSeams.h"
#include "features/quests/NpcMenuSeams.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "hud/MainCenterSeams.h"
#include "hud/chat/ChatBarSeams.h"
#include "hud/entries/EntrysSeams.h"
#include "role/RoleInfoProxy.h"
#include "world/headbar/CharacterInfoLayer.h"

namespace {

bool HaveGuild() {
    const GangProxy* gang = GangProxy::Current();
    return gang && gang->haveGuild();
}

// The guild model as the HUD guild entry's red point reads it.
std::optional<EntrysSeams::GangState> GangState() {
    const GangProxy* gang = GangProxy::Current();
    if (!gang) return std::nullopt;
    EntrysSeams::GangState state;
    state.haveGuild = gang->haveGuild();
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (const GangProxy::Member self = role ? gang->GetGangMemberVO(role->roleBaseInfo().roleid) : nullptr)
        state.member = EntrysSeams::GangState::Member{self->position, self->getReward};
    if (gang->gangVO) state.valid = gang->gangVO->valid;
    if (const std::vector<std::int32_t>* rights = gang->SelfRights()) state.rights = *rights;
    for (const GangProxy::Member& member : gang->gangMemberList) state.anyLeaveRequested |= member->off == 1;
    state.applicationsNotEmpty = !gang->gangApplyMemberList.empty();
    return state;
}

void InstallModelAnswers() {
    // The scene arrival asks for the own guild's record; the guild entry for its applications.
    MainCenterSeams::Instance().queryGuild = [](std::int32_t guildId, bool own) {
        if (GangProxy* gang = GangProxy::Current()) gang->QueryGuild(guildId, own);
    };
    EntrysSeams::Instance().guildApplyList = [](std::int64_t guildId) {
        if (GangProxy* gang = GangProxy::Current()) gang->GuildApplyList(static_cast<std::int32_t>(guildId));
    };
    EntrysSeams::Instance().gangState = &GangState;
    // A guild shout's tap responds to the founding guild it links.
    ChatSeams::Instance().guildApply = [](std::int32_t guildId) {
        if (GangProxy* gang = GangProxy::Current()) gang->GuildApply(guildId, 0);
    };
    // Membership answers the chat window's guild tab, the chat bar, the guild envelopes and the
    // activity hall's guild activities.
    RedEnvelopeSeams::Instance().haveGuild = &HaveGuild;
    ActivitySeams::Instance().haveGuild = &HaveGuild;
    ChatWindowSeams::Instance().haveGuild = &HaveGuild;
    ChatBarSeams::Instance().haveGuild = &HaveGuild;
    // Both envelope screens refresh the own guild's record as they show.
    RedEnvelopeSeams::Instance().queryGuild = [](std::int32_t guildId, bool own) {
        if (GangProxy* gang = GangProxy::Current()) gang->QueryGuild(guildId, own);
    };
    NpcMenuSeams::Instance().haveGuild = &HaveGuild;
    NpcMenuSeams::Instance().guildEnterSevenDaysCopy = [] {
        if (GangProxy* gang = GangProxy::Current()) gang->GuildEnterSevenDaysCopy();
    };
    // The dungeon result screen shows the seven-days raid's summary once the server asked for it.
    DungeonSeams::Instance().isShowSevenDaysReward = [] {
        const GangProxy* gang = GangProxy::Current();
        return gang && gang->isShowSevenDaysReward;
    };
    DungeonSeams::Instance().clearShowSevenDaysReward = [] {
        if (GangProxy* gang = GangProxy::Current()) gang->isShowSevenDaysReward = false;
    };
}

// A scene arrival: the guild scene's "planelist" gets its field and shows the model's flowers;
// any other scene clears a field still found and the plant bars of the head-info layer.
void ArrangePlantField(bool inPlantScene) {
    host::GameObject* planelist = host::GameObject::Find("planelist");
    if (inPlantScene) {
        if (!planelist) return;
        if (!GuildPlantScene::GetInstance() && !planelist->GetComponent<GuildPlantScene>())
            planelist->AddComponent<GuildPlantScene>();
        if (GuildPlantScene* field = GuildPlantScene::GetInstance()) field->InitPlantPoints();
        return;
    }
    if (planelist)
        if (GuildPlantScene* field = GuildPlantScene::GetInstance()) field->ClearAllPlants();
    CharacterInfoLayer* layer = CharacterInfoLayer::GetInfoLayer();
    if (host::GameObject* bars = layer && layer->plantLayer ? layer->plantLayer.Get() : nullptr)
        while (bars->ChildCount() > 0) host::Engine::DestroyImmediate(bars->GetChild(0));
}

void InstallSmallActivities() {
    // The chat window's guild tab asks for the quiz state and shows the model's record in its
    // panel; every count-down end asks again.
    ChatWindowSeams::Instance().requestGuildAnswerInfo = [] {
        if (GangProxy* gang = GangProxy::Current()) gang->requestGuildAnswerInfo();
    };
    ChatWindowSeams::Instance().showGuildAnswer = [](host::GameObject& panel) {
        GangProxy* gang = GangProxy::Current();
        const GangProxy::AnswerData data = gang ? gang->guildAnswerData() : nullptr;
        if (!data || data->step == 0) return false;
        GuildAnswerView& view = GuildAnswerView::On(panel);
        if (!view.countTimeEnd)
            view.countTimeEnd = [] {
                if (GangProxy* live = GangProxy::Current()) live->requestGuildAnswerInfo();
            };
        view.showView(*data);
        return true;
    };
    EntrysSeams::Instance().gangActivityRedPoint = [] {
        const GangProxy* gang = GangProxy::Current();
        return gang && gang->getActivityRedPoint();
    };
}

}  // namespace

void RegisterGuildClasses(ClassCatalog& catalog) {
    catalog.AddProxy<GangProxy>();
    // The photo mode keeps the members of the player's guild shown when its settings say so.
    PhotoSeams::Instance().isGangMember = [](std::int64_t roleId) {
        const GangProxy* guild = GangProxy::Current();
        return guild && guild->GetGangMemberVO(roleId) != nullptr;
    };
    catalog.AddDecoders(&Message::GangMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::GangMessage::RegisterPlantDecoders);
    catalog.AddDecoders(&Message::GuildAnswerMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::GangActivityMessage::RegisterDecoders);
    // The list, apply and create window.
    catalog.AddMediator<GangCreateViewMediator>();
    // The declaration and notice editor.
    catalog.AddMediator<GangNoticeViewMediator>();
    // The seven-days raid ranking.
    catalog.AddMediator<GangSevenDaysViewMediator>();
    // The guild window, whose auction page holds the boss challenge's loot auction.
    catalog.AddMediator<GangViewMediator>();
    InstallModelAnswers();
    // The guild quiz in the chat and the guild activity list.
    catalog.AddMediator<GangActivityMediator>();
    catalog.AddMediator<GangFlowerMediator>();
    InstallSmallActivities();
    // The plant field answers the HUD's path ends while the guild scene holds one.
    MainCenterSeams& hud = MainCenterSeams::Instance();
    hud.hasGuildPlantField = [] { return GuildPlantScene::GetInstance() != nullptr; };
    hud.plantFieldFindPointFinish = [](const std::any& parameter) {
        GuildPlantScene::OnFindPointFinish(parameter);
    };
    hud.arrangeGuildPlantField = &ArrangePlantField;
    ItemSeams::Instance().guildPlantEmptyPos = []() -> std::optional<glm::vec3> {
        const GuildPlantScene* field = GuildPlantScene::GetInstance();
        if (!field) return std::nullopt;
        return field->GetEmptyPos();
    };
}

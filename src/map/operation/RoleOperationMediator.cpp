/*
 * Runs the operation menu on another character, from the tap or notification that asks for it to
 * the request a pressed entry sends. ShowOperaView asks for the player's record and, from the
 * circle, for the signature and the newest post. The record arrives through OnReceive, and
 * GetPlayerInfo turns it into relation statuses and opens the menu. The two circle answers are
 * counted in m_count, and the preview is laid out when both they and the record are there, in
 * whatever order they come. hideView drops the record, which also marks the menu as closed for
 * late answers.
 */
#include "map/operation/RoleOperationMediator.h"

#include <any>
#include <map>
#include <stdexcept>

#include "account/UserPersistentData.h"
#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/OpenSystemPo.h"
#include "features/battle/compete/CompeteProxy.h"
#include "features/circle/CircleVOs.h"
#include "features/circle/service/CircleProxy.h"
#include "features/friends/FocusParameter.h"
#include "features/friends/FriendsSeams.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/guild/model/GangMemberVO.h"
#include "features/guild/model/GangProxy.h"
#include "features/guild/model/GangVO.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/model/TeamSVO.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "map/operation/ClickRoleTipsView.h"
#include "map/operation/RoleOperationProxy.h"
#include "map/operation/RoleOperationView.h"
#include "role/RoleInfoProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"
#include "world/characters/CharacterVo.h"
#include "world/scene/SceneController.h"

using N = NotificationConstant;
using T = OperationType;

namespace {

std::string Fill(const std::string& text, const std::string& value) {
    return TextFormat::FormatPositional(text, {value});
}

void Tip(const std::string& text) { PopTips::ShowPopTips(text); }

void Confirm(const std::string& title, const std::string& text, MessageBox::Action ok) {
    MessageBox::Show(title, text, std::move(ok), MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, "确定",
                     "取消", CanvasLayerOption::Overlay);
}

// A copy, made by default when there is no role model, so the callers read its fields without a
// null check.
RoleBaseInfoVO Own() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo() : RoleBaseInfoVO{};
}

}  // namespace

// self_ is a shared cell with the address of this mediator. Callbacks keep it weakly and must
// check both the lock and the address inside before they call back.
RoleOperationMediator::RoleOperationMediator()
    : TableMediator(NAME), self_(std::make_shared<RoleOperationMediator*>(this)) {
    // The unlock model is asked for again at each use.
    if (host::Facade* facade = host::Facade::Current()) facade->RetrieveProxy("SystemOpenProxy");
    UIViewLoader::RegisterView<RoleOperationView>(RoleOperationView::kAssetName,
                                                  {RoleOperationView::kAssetName});
    UIViewLoader::RegisterView<ClickRoleTipsView>(ClickRoleTipsView::kAssetName,
                                                  {ClickRoleTipsView::kAssetName});
}

// A callback that has the cell locked keeps it alive beyond this object, so the address is cleared
// too; the expiry of the weak pointers alone would not cover that case.
RoleOperationMediator::~RoleOperationMediator() { *self_ = nullptr; }

RoleOperationMediator* RoleOperationMediator::Current() { return host::Registered<RoleOperationMediator>(); }

host::InterestTable<RoleOperationMediator> RoleOperationMediator::Interests() {
    using M = RoleOperationMediator;
    return {
        {N::ROLE_OPERATION_VIEW_TIP_SHOW, &M::OnTipShow},
        {N::ROLE_OPERATION_VIEW_SHOW, &M::OnShow},
        {N::ROLE_OPERATION_VIEW_HIDE, &M::OnHide},
        {N::ROLE_OPERATION_VIEW_RECEIVE_PLAYER_INFO, &M::OnReceive},
        {N::ROLE_OPERATION_VIEW_ROLE_HAS_DELETED, &M::OnDeleted},
    };
}

void RoleOperationMediator::OnShow(const host::Notification& n) {
    const std::int64_t* id = n.BodyAs<std::int64_t>();
    if (!id) return;
    // A missing type becomes the empty text, for which GetPlayerInfo checks neither team nor
    // group.
    ShowOperaView(*id, n.Type().value_or(""));
}

void RoleOperationMediator::OnHide() { hideView(); }

void RoleOperationMediator::OnTipShow(const host::Notification& n) {
    using List = std::vector<std::shared_ptr<CharacterVo>>;
    if (const List* list = n.BodyAs<List>()) ShowTips(*list, n.Type().value_or(""));
}

void RoleOperationMediator::ShowTips(const std::vector<std::shared_ptr<CharacterVo>>& body,
                                     const std::string& type) {
    // The list is kept in the member because the screen may become ready later: the callback below
    // reads m_cvList then, so the latest tap is what it shows.
    m_cvList = body;
    m_type = type;
    std::weak_ptr<RoleOperationMediator*> weak = self_;
    OpenScreenFor<ClickRoleTipsView>(
        self_, ClickRoleTipsView::kPath, {CanvasLayerOption::Game, false, false, false},
        [weak](RoleOperationMediator& me, ClickRoleTipsView& view) {
            // The callbacks are set when the mediator first takes the view; the list is handed
            // over at each opening.
            if (!me.m_tipsView) {
                me.m_tipsView = &view;
                view.m_actShowRoleView = [weak](std::int64_t id, const std::string& from) {
                    if (const auto m = weak.lock(); m && *m) (*m)->ShowOperaView(id, from);
                };
                view.m_actFindNpc = [weak](const CharacterVo& cv) {
                    if (const auto m = weak.lock(); m && *m) (*m)->GoFindNpc(cv);
                };
            }
            view.ResetValue(me.m_cvList);
            std::string line = "character picker:";
            for (const auto& cv : me.m_cvList)
                if (cv) line += " " + cv->name();
            host::UserLines::Say(line);
        });
}

void RoleOperationMediator::GoFindNpc(const CharacterVo& cv) {
    // Types 5 and 6 walk with goal kind 3 and the text "采集中"; the others take kind 2 and no text.
    // Without a current scene the scene id is 0.
    const bool gathering = cv.type == 5 || cv.type == 6;
    const std::int32_t scene = SceneController::curScenePo ? SceneController::curScenePo->id : 0;
    SceneController::autoFindRoad(gathering ? 3 : 2, scene, cv.monsterTemplateId, cv.pos, cv.id, 0, {},
                                  gathering ? "采集中" : "", false, 0, 0);
}

void RoleOperationMediator::OnReceive(const host::Notification& n) {
    const FriendVO* fv = n.BodyAs<FriendVO>();
    if (fv) GetPlayerInfo(*fv, n.Type().value_or(""));
}

void RoleOperationMediator::ShowOperaView(std::int64_t body, const std::string& type) {
    m_playerId = body;
    // The player's own character gets no menu: nothing is requested for it.
    if (RoleInfoProxy* role = RoleInfoProxy::Current(); role && role->roleBaseInfo().roleid == body) return;
    if (RoleOperationProxy* proxy = RoleOperationProxy::Current()) proxy->SendToGetPlayerInfo(body, type);
    // The count and both old answers are cleared before the circle requests go out, so an answer
    // that comes at once already counts for this opening.
    m_count = 0;
    m_siv.reset();
    m_ccv.reset();
    std::weak_ptr<RoleOperationMediator*> weak = self_;
    if (CircleProxy* circle = host::Registered<CircleProxy>()) {
        circle->SendGetSignWords(body, OwnServerId(), [weak](std::optional<SignInfoVO> siv) {
            if (const auto self = weak.lock(); self && *self) (*self)->GetSignWords(std::move(siv));
        });
        circle->getNewestSayByID(SendGetNewestSayByIDRequestVO{body, OwnServerId()},
                                 [weak](std::optional<CircleContentVO> ccv) {
                                     if (const auto self = weak.lock(); self && *self)
                                         (*self)->GetSayContent(std::move(ccv));
                                 });
    }
    // Kept until the record arrives, when GetPlayerInfo picks the group check for "group" and the
    // team check for other non-empty types.
    m_type = type;
}

// 0 for no signature, 1 for words, 2 for voice and 3 for both, so the result also tells
// DoCompareSignAndSay whether there is anything to show.
std::int32_t RoleOperationMediator::SignKind(const std::optional<SignInfoVO>& siv) {
    if (!siv) return 0;
    const bool text = !siv->words.empty();
    const bool voice = !siv->sighAddr.empty();
    return text && voice ? 3 : voice ? 2 : text ? 1 : 0;
}

// A sum of flags: words 1, photos 2, voice 4. A post with words and voice gives 5, one with all
// three 7. The photos text "0" counts as no photos.
std::int32_t RoleOperationMediator::SayKind(const std::optional<CircleContentVO>& ccv) {
    if (!ccv) return 0;
    const SayInfoVO& say = ccv->sayInfoVo;
    const bool text = !say.words.empty();
    const bool photos = !say.photos.empty() && say.photos != "0";
    const bool voice = !say.voice.empty();
    return (text ? 1 : 0) + (photos ? 2 : 0) + (voice ? 4 : 0);
}

void RoleOperationMediator::GetSignWords(std::optional<SignInfoVO> siv) {
    m_siv = std::move(siv);
    // An empty answer counts as well; otherwise a player without a signature would keep the
    // preview waiting for ever.
    ++m_count;
    m_signType = SignKind(m_siv);
    if (m_count == 2) DoCompareSignAndSay();
}

void RoleOperationMediator::GetSayContent(std::optional<CircleContentVO> ccv) {
    m_ccv = std::move(ccv);
    ++m_count;
    m_sayType = SayKind(m_ccv);
    // The kind is worked out before this test, because the comparison reads the kinds of both
    // answers.
    if (m_count == 2) DoCompareSignAndSay();
}

// Chooses between signature and post and stores the choice as one number: 0 for nothing, 1 to 3
// for the signature's kind, 4 to 10 for the post's kind plus 3. A post with words and voice, kind
// 5, therefore shows as 8.
void RoleOperationMediator::DoCompareSignAndSay() {
    if (m_signType == 0) {
        m_showType = m_sayType >= 1 && m_sayType <= 7 ? m_sayType + 3 : 0;
    } else if (m_sayType == 0) {
        m_showType = m_signType;
    } else {
        // With both present the later one wins, and equal times go to the signature. Signature
        // kind 1 against post kind 2 gives 5 for a newer post and 1 otherwise.
        const bool postNewer = m_siv && m_ccv && m_siv->dateTime < m_ccv->sayInfoVo.time;
        m_showType = postNewer ? m_sayType + 3 : m_signType;
    }
    // The answers can be here before the record. The choice is then stored already, and
    // OnViewReady calls this method again once the menu stands.
    if (!m_fv) return;
    RoleOperationView* view = View();
    // The view gets pointers into m_ccv and m_siv, null for a missing answer. They are good only
    // until the next ShowOperaView resets both members.
    if (view) view->CheckSayAndSignShowType(m_showType, m_ccv ? &*m_ccv : nullptr, m_siv ? &*m_siv : nullptr);
    if (view && !view->PreviewText().empty())
        host::UserLines::Say("operation menu: preview " + view->PreviewText());
}

void RoleOperationMediator::CheckRelation(FriendVO& fv) const {
    const FriendFunctionProxy* friends = FriendFunctionProxy::Current();
    // The status is -1 when there is no friends model to ask.
    fv.status = friends ? friends->CheckIsFriend(fv.id) : -1;
}

// Sets teamStatus from both sides. In the player's own team: 3 when the player leads and the
// target is a member, 4 when the target leads, 0 when both are plain members, 1 when the target is
// outside it. Without an own team: 5 if the target has one, else 2.
void RoleOperationMediator::CheckTeam() {
    teamStatus = 2;
    const TeamProxy* teams = TeamProxy::Current();
    if (!teams) return;
    const auto& mine = teams->GetMyTeam();
    if (!mine) {
        // QueryRoleTeamID gives -1 for a role without a known team.
        teamStatus = teams->QueryRoleTeamID(m_playerId) == -1 ? 2 : 5;
        return;
    }
    const auto captain = mine->GetCaptainMember();
    if (!captain) return;
    const bool member = mine->HasMemberRoleID(m_playerId);
    if (mine->IsCaptainOfTeam()) {
        teamStatus = member ? 3 : 1;
    } else if (captain->RoleID == m_playerId) {
        teamStatus = 4;
    } else {
        teamStatus = member ? 0 : 1;
    }
}

void RoleOperationMediator::CheckGroup() {
    // Neutral unless the check below finds the target in the group the player leads.
    m_groupStatus = 1;
    const TeamProxy* teams = TeamProxy::Current();
    const auto* group = teams ? &teams->GetMyGroup() : nullptr;
    // GetMyGroup gives a reference to a pointer that may itself be empty, so the model, the
    // pointer and the leadership are tested in this order.
    if (!group || !*group || !(*group)->IsCaptainOfTeam()) return;
    if ((*group)->HasMemberRoleID(m_playerId)) m_groupStatus = 2;
}

void RoleOperationMediator::CheckMarried() {
    m_marryStatus = FriendsSeams::Instance().CheckIsLover(m_playerId) ? 2 : 1;
}

void RoleOperationMediator::CheckCompete() { m_competeStatus = CompeteProxy::isInCompeteArea() ? 1 : -1; }

// Sets m_gangStatus: 2 when the player has no guild, 1 when the target has none, 0 when nothing
// applies. In a shared guild the player's position decides: 30 gives 4, 40 or 999 gives 3, and
// others stay at 0.
void RoleOperationMediator::CheckGang() {
    m_gangStatus = 0;
    const RoleBaseInfoVO own = Own();
    const GangProxy* gangs = GangProxy::Current();
    const auto target = gangs ? gangs->GetGangMemberVO(m_playerId) : nullptr;
    // Rank comes first: a target of equal or higher position ends with 0. A player at 40 gets 3
    // for a target at 30, but 0 for another at 40.
    if (target && target->position >= own.position) return;
    if (own.guildId < 1) {
        m_gangStatus = 2;
    } else if (!m_fv || m_fv->team.empty()) {
        // The record's team field holds the guild here: it is compared with the player's own guild
        // below.
        m_gangStatus = 1;
    } else if (m_fv->team != own.guild) {
        m_gangStatus = 0;
    } else if (own.position == 30) {
        m_gangStatus = 4;
    } else if (own.position == 40 || own.position == 999) {
        m_gangStatus = 3;
    }
}

void RoleOperationMediator::GetPlayerInfo(const FriendVO& fv, const std::string& sou) {
    // Stored before the checks, because CheckGang reads the target's guild from m_fv.
    m_fv = fv;
    CheckRelation(*m_fv);
    // An opening computes only some relations; the others stay neutral, never the last menu's.
    teamStatus = 2;
    m_groupStatus = 1;
    if (m_type == "group") {
        CheckGroup();
    } else if (!m_type.empty()) {
        CheckTeam();
    }
    CheckMarried();
    CheckCompete();
    CheckGang();
    // Starts from a fresh value, so that neither a status nor the source of the last menu stays.
    // The checks above must have run by now, as their results are copied here.
    m_opera = RoleOperationVO{};
    m_opera.FriendSource.status = m_fv->status;
    m_opera.TeamSource.status = teamStatus;
    m_opera.GangSource.status = m_gangStatus;
    m_opera.FuqiSource.status = m_marryStatus;
    m_opera.GroupSource.status = m_groupStatus;
    m_opera.CompeteSource.status = m_competeStatus;
    // sou came with the record, whereas m_type was kept when the menu was asked for.
    if (sou == "Scene") m_opera.OperaSou = OperaSource::Scene;
    OpenScreenFor<RoleOperationView>(self_, kPath, {CanvasLayerOption::Game, false, false, false},
                                     &RoleOperationMediator::OnViewReady);
}

void RoleOperationMediator::OnViewReady(RoleOperationView& view) {
    // hideView may have dropped the record while the screen was opening; the menu is then left
    // unfilled.
    if (!m_fv) return;
    // hideView clears view_, so the callbacks are bound again at the next opening. A second record
    // for a menu still open skips this and just refills it.
    if (!View()) {
        view_ = &view;
        view.Prepare();
        std::weak_ptr<RoleOperationMediator*> weak = self_;
        view.m_actOnClickOpera = [weak](const OperaContent& oc, std::int64_t roleId, bool online) {
            if (const auto self = weak.lock(); self && *self) (*self)->OnClickOpera(oc, roleId, online);
        };
        view.m_actClose = [weak] {
            if (const auto self = weak.lock(); self && *self) (*self)->hideView();
        };
        view.m_showFriendsCircle = [weak](int kind, const std::optional<host::Sprite>& sprite,
                                          const std::string& guid) {
            if (const auto self = weak.lock(); self && *self)
                (*self)->OnClickShowFriendsCircle(kind, sprite, guid);
        };
        const host::Handle<RoleOperationView> handle(&view);
        BindClick(view.m_buttonClose, handle, &RoleOperationView::OnClickBtnClose);
    }
    const bool interaction = SystemOpenProxy::GetSystemOpenState(kInteractionSystem);
    view.ResetValue(*m_fv, m_opera.OperaList(interaction));
    // Both circle answers came before the record: the preview is laid out now.
    if (m_count == 2) DoCompareSignAndSay();
    std::string line = "operation menu: " + m_fv->name + " |";
    for (const std::string& label : view.Labels()) line += " " + label;
    host::UserLines::Say(line);
}

// False also without an unlock model. The callers then return before hideView, so the menu stays
// open.
bool RoleOperationMediator::FriendFeatureOpen() const {
    const SystemOpenProxy* open = SystemOpenProxy::Current();
    return open && open->checkAndShowSystemNotOpenTip(kFriendSystem);
}

// Carries out one pressed entry. A case that ends with break goes on to hideView and closes the
// menu, even when it just showed a tip; a case that returns leaves the menu open.
void RoleOperationMediator::OnClickOpera(const OperaContent& oc, std::int64_t roleId, bool isOnline) {
    // A copy, since hideView resets m_fv and a notified handler may hide the menu before the case
    // is done.
    const FriendVO fv = m_fv.value_or(FriendVO{});
    TeamProxy* teams = TeamProxy::Current();
    const auto* myTeam = teams ? &teams->GetMyTeam() : nullptr;
    // True only if teams is not null, so the cases that test hasTeam use teams without a check of
    // their own.
    const bool hasTeam = myTeam && *myTeam;
    host::UserLines::Say("operation menu: presses " + OperaContent::LabelOf(oc.m_ot));
    switch (oc.m_ot) {
        case T::FaSongXiaoXi: {
            if (!FriendFeatureOpen()) return;
            FocusParameter focus;
            focus.m_tab = 0;
            focus.m_roleId = roleId;
            // The menu's record goes along, so that a stranger joins the recent contacts at once.
            focus.m_fv = std::make_shared<FriendVO>(fv);
            NotifyFacade(N::SOCIAL_CONNECTIONS_OPEN, focus);
            break;
        }
        case T::PengYouQuan:
            if (!FriendFeatureOpen()) return;
            ShowFriendCircle(roleId);
            break;
        case T::ChaKanZhuangBei:
            NotifyFacade(N::SEE_PLAYER_EQUIPMENT_SHOW, roleId);
            break;
        case T::ZengSongLiWu:
            if (!FriendFeatureOpen()) return;
            if (isOnline) {
                NotifyFacade(N::ROLE_OPERATION_VIEW_OPEN_SEND_GIFTS_VIEW, fv);
            } else {
                Tip(LocalizationText::GetText("Friend_SendGifts_NotOnLine"));
            }
            break;
        case T::ShanChuHaoYou:
            // The dialog is answered after hideView has dropped the record, so its action captures
            // the role id by value and nothing of the mediator.
            Confirm("删除好友",
                    Fill(LocalizationText::GetText("Friend_If_Delete_Friend"),
                         StringUtil::EscapeRichText(fv.name)),
                    [roleId] { NotifyFacade(N::FRIEND_FUNCTION_DEL, roleId); });
            break;
        case T::GengGaiFenZu:
            NotifyFacade(N::FRIEND_SHOW_CHANGE_GROUP, fv);
            break;
        case T::YiChuFenZu:
            NotifyFacade(N::FRIEND_GROUP_REMOVE_ROLE, fv);
            break;
        case T::JiaRuHeiMingDan:
            if (!FriendFeatureOpen()) return;
            if (isOnline) {
                Confirm("加入黑名单",
                        Fill(LocalizationText::GetText("Friend_If_Add_Black"),
                             StringUtil::EscapeRichText(fv.name)),
                        [roleId] { NotifyFacade(N::FRIEND_ADD_BLACKLIST, roleId); });
            } else {
                Tip("该玩家不在线，无法加入黑名单！");
            }
            break;
        case T::ShanChuHeiMingDan:
            NotifyFacade(N::FRIEND_FUNCTION_DEL, roleId);
            break;
        case T::JiaWeiHaoYou:
            if (!FriendFeatureOpen()) return;
            NotifyFacade(N::FRIEND_FUNCTION_ADD, fv);
            break;
        case T::YaoQingZuDui:
            if (!isOnline) {
                Tip("对方不在线，无法邀请组队！");
            } else if (teams) {
                // The team id is -1 when the player has no team yet.
                teams->RequestInvite(hasTeam ? (*myTeam)->ID : -1, roleId, fv.name);
            }
            break;
        case T::YaoQingGenSui:
            if (!isOnline) {
                Tip("对方目前不在线，无法邀请跟随！");
            } else if (hasTeam) {
                teams->RequestTeamInviteFollow((*myTeam)->ID);
            }
            break;
        case T::QingLiDuiWu:
            // Sent only by the captain; for another player the press just closes the menu.
            if (hasTeam && (*myTeam)->IsCaptainOfTeam()) teams->RequestKickLeaveTeam((*myTeam)->ID, roleId);
            break;
        case T::ZhuanRangDuiZhang:
            if (!isOnline) {
                Tip("对方目前不在线，无法转让队长!");
            } else if (teams) {
                teams->RequestTransferTeamLeader(roleId);
            }
            break;
        case T::ShenQingRuDui:
            if (!isOnline) {
                Tip("对方目前不在线，无法申请入队！");
            } else if (teams) {
                const std::int32_t team = teams->QueryRoleTeamID(roleId);
                if (team == -1) {
                    Tip("对方无队伍！");
                } else {
                    teams->RequestApply(team, roleId);
                }
            }
            break;
        case T::GenSuiDuiZhang:
            if (!isOnline) {
                Tip("对方目前不在线，无法跟随！");
            } else if (hasTeam && !(*myTeam)->IsCaptainOfTeam()) {
                // The first argument flips the player's own state: 0 for a member who follows
                // already, 1 for one who does not or is not found in the team.
                const auto self = (*myTeam)->GetMember(Own().roleid);
                teams->RequestTeamAcceptFollow(self && self->IsFollow ? 0 : 1, (*myTeam)->ID);
            }
            break;
        case T::ShenQingDuiZhang:
            if (hasTeam) teams->RequestTeamChangeLeaderApply();
            break;
        case T::ShenQingRuBang:
            if (isOnline) {
                DoShenQingRuBang();
            } else {
                Tip("对方不在线，无法申请入帮！");
            }
            break;
        case T::YaoQingRuBang:
            if (isOnline) {
                DoYaoQingRuBang();
            } else {
                Tip("对方目前不在线，无法邀请入帮！");
            }
            break;
        case T::QingLiBangPai:
            DoQingLiBangPai();
            break;
        case T::SheZhiZhiWei:
            // Power 1 is needed to change a position; the check shows its own tip when it is
            // missing.
            if (IsHaveGangPower(1)) NotifyFacade(N::GANG_VIEW_CHANGE_POSITION, m_playerId);
            break;
        case T::FuQiChuanSong:
            if (isOnline) {
                NotifyFacade(N::ROLE_OPERATION_VIEW_FUQI_CHUANSONG);
            } else {
                Tip("对方目前不在线，无法进行夫妻传送！");
            }
            break;
        case T::QingLiTuanDui: {
            const auto* group = teams ? &teams->GetMyGroup() : nullptr;
            if (group && *group) teams->RequestKickLeaveGroup((*group)->ID, roleId);
            break;
        }
        case T::ZhuanRangTuanZhang:
            if (teams) teams->RequestTransferGroupLeader(roleId);
            break;
        case T::ZhengJiangCompete:
            CompeteProxy::requestCompeteInvite(roleId);
            break;
        default:
            // An entry without a case throws before hideView, so the menu stays open. A new
            // OperationType that the menu lists needs its case above.
            throw std::invalid_argument("wrong type of OperationType :" +
                                        std::to_string(static_cast<std::int32_t>(oc.m_ot)) + " (oc.m_ot)");
    }
    hideView();
}

void RoleOperationMediator::DoShenQingRuBang() {
    const RoleBaseInfoVO own = Own();
    const FriendVO fv = m_fv.value_or(FriendVO{});
    // Tested before the camps, so two characters without a guild get this advice even when their
    // camps differ.
    if (fv.team.empty() && own.guild.empty()) {
        Tip("对方也没有帮会，不如和他一起去加入一个强大的帮会吧！");
    } else if (fv.camp != own.camp) {
        Tip("阵营不同，无法申请！");
    } else if (GangProxy* gangs = GangProxy::Current()) {
        gangs->GuildApply(fv.guildId, 1);
    }
}

// Runs through the conditions in turn and stops at the first that fails, so at most one refusal is
// shown: camp, level, then the player's own guild power. Without the unlock record it ends
// silently, as there is no level to compare with.
void RoleOperationMediator::DoYaoQingRuBang() {
    const OpenSystemPo* unlock = StaticDataManager::Instance().GetStaticData<OpenSystemPo>(kGuildSystem);
    if (!unlock) return;
    const RoleBaseInfoVO own = Own();
    const FriendVO fv = m_fv.value_or(FriendVO{});
    if (fv.camp != own.camp) {
        Tip("阵营不同，无法邀请！");
        return;
    }
    // The guild system's opening level is itself enough: with openLv 30, a target of level 30
    // passes and one of 29 is refused.
    if (fv.lv < unlock->openLv) {
        Tip("对方等级不足，无法邀请！");
        return;
    }
    if (!IsHaveGangPower(6)) return;
    GangProxy* gangs = GangProxy::Current();
    if (!gangs || !gangs->gangVO) return;
    Tip(LocalizationText::GetText("Gang_yqcg"));
    gangs->GuildInviteJoin(gangs->gangVO->id, m_playerId);
}

void RoleOperationMediator::DoQingLiBangPai() {
    if (!IsHaveGangPower(8)) return;
    // The name is escaped before it goes between the colour tags, so the tags added below are the
    // only markup in it.
    const std::string name = StringUtil::EscapeRichText(m_fv ? m_fv->name : std::string());
    // The guild and the target are fixed now: by the time the dialog is answered the menu is
    // closed and m_playerId may name someone else.
    const std::int32_t guildId = Own().guildId;
    const std::int64_t target = m_playerId;
    Confirm(LocalizationText::GetText("Activity_ts"),
            Fill(LocalizationText::GetText("Gang_sfqdbxqlbh"), "<color=#00ff00>" + name + "</color>"),
            [guildId, target] {
                // The guild model is looked up again at the answer, since it may have gone while
                // the dialog stood.
                if (GangProxy* gangs = GangProxy::Current()) gangs->GuildKickOff(guildId, target);
            });
}

// Looks up the player's own position in the guild's powerDic and searches its list. If position 30
// lists 1 and 6, power 6 gives true and power 8 gives false. A missing model, member, guild or
// list entry counts as a refusal too. Each refusal shows the tip here, so callers add none.
bool RoleOperationMediator::IsHaveGangPower(std::int32_t power) const {
    const GangProxy* gangs = GangProxy::Current();
    const auto member = gangs ? gangs->GetGangMemberVO(Own().roleid) : nullptr;
    if (member && gangs->gangVO) {
        const auto found = gangs->gangVO->powerDic.find(member->position);
        if (found != gangs->gangVO->powerDic.end())
            for (std::int32_t listed : found->second)
                if (listed == power) return true;
    }
    Tip(LocalizationText::GetText("Gang_myqxwfzxccz"));
    return false;
}

std::string RoleOperationMediator::OwnServerId() {
    const auto stored = UserPersistentData::Get();
    // Without stored user data the id is "0".
    return std::to_string(stored ? stored->newServerId : 0);
}

void RoleOperationMediator::ShowFriendCircle(std::int64_t roleId) {
    const RoleBaseInfoVO own = Own();
    SendGetSomeOneSaysRequestVO request;
    request.myRoleId = own.roleid;
    request.myServerId = OwnServerId();
    request.roleId = roleId;
    // The target's server is given as the player's own, as in the two circle requests of
    // ShowOperaView.
    request.serverId = OwnServerId();
    request.roleName = own.name();
    request.begin = "0";
    request.type = "1";
    request.myClan = std::to_string(own.clan);
    request.myLevel = KitLite::GetLevelString(own.level, true);
    NotifyFacade(N::SHOW_OTHER_CIRCLE, request);
}

void RoleOperationMediator::OnClickShowFriendsCircle(int kind, const std::optional<host::Sprite>& sprite,
                                                     const std::string& guid) {
    // Kind 1 opens the circle of the menu's target; kind 2 shows one picture and does nothing
    // while there is no sprite.
    if (kind == 1) {
        ShowFriendCircle(m_playerId);
    } else if (kind == 2) {
        if (!sprite) return;
        // The receiver depends on the order and the exact types of these two values: std::any_cast
        // does not convert, so a changed map type would no longer be read.
        NotifyFacade(N::SHOW_PICTUREDISPLAY,
                     std::vector<std::any>{false, std::map<std::string, host::Sprite>{{guid, *sprite}}});
    } else {
        host::Log::Warning("wrong type!");
    }
}

void RoleOperationMediator::hideView() {
    // Dropped even when no view is open yet, so a screen that becomes ready later finds no record
    // in OnViewReady and stays unfilled.
    m_fv.reset();
    m_type.clear();
    RoleOperationView* view = View();
    if (!view) return;
    view->m_loadedSound = false;
    // Cleared before the screen is hidden, so a close callback that leads back here finds no view
    // and ends. The local pointer still serves the call below.
    view_ = nullptr;
    UIManager::HideUI(view->uiAssetName(), true, false);
}

// Chooses by friendship: a friend whose character is gone brings up the question whether to remove
// the entry, while anyone else, or a missing friends model, gives just the tip.
void RoleOperationMediator::OnDeleted(std::int64_t id) {
    const FriendFunctionProxy* friends = FriendFunctionProxy::Current();
    if (!friends || !friends->CheckIfFriend(id)) {
        Tip("该玩家角色已经删除！");
        return;
    }
    Confirm("删除好友", "该玩家角色已经删除,是否删除该好友？",
            [id] { NotifyFacade(N::FRIEND_FUNCTION_DEL, id); });
}

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/circle/CircleVOs.h"
#include "features/friends/friend/FriendVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "map/operation/RoleOperationVO.h"

class CharacterVo;
class ClickRoleTipsView;
class RoleOperationView;
namespace host {
class Notification;
}

// The operation menu on another player: asks the server about the player, works out how the local
// player stands to it, shows the buttons that allows and carries out the one pressed.
class RoleOperationMediator : public host::TableMediator<RoleOperationMediator> {
public:
    static constexpr const char* NAME = "RoleOperationMediator";
    static constexpr const char* kPath = "UI/Common/RoleOperation/RoleOperationView";
    static constexpr std::int32_t kFriendSystem = 5220;
    static constexpr std::int32_t kInteractionSystem = 5221;
    static constexpr std::int32_t kGuildSystem = 5268;

    RoleOperationMediator();
    ~RoleOperationMediator() override;
    static host::InterestTable<RoleOperationMediator> Interests();
    static RoleOperationMediator* Current();

    RoleOperationView* View() const { return view_.Get(); }
    ClickRoleTipsView* TipsView() const { return m_tipsView.Get(); }

    std::vector<std::shared_ptr<CharacterVo>> m_cvList;

    std::optional<FriendVO> m_fv;
    std::int32_t teamStatus = -1;
    std::int64_t m_playerId = -1;
    std::int32_t m_gangStatus = -1;
    std::int32_t m_marryStatus = -1;
    std::int32_t m_groupStatus = -1;
    std::int32_t m_competeStatus = -1;
    std::string m_type;
    RoleOperationVO m_opera;
    // The preview: answers received, the kinds of the signature and the post, what shows.
    std::int32_t m_count = 0;
    std::int32_t m_signType = 0;
    std::int32_t m_sayType = 0;
    std::int32_t m_showType = 0;
    std::optional<SignInfoVO> m_siv;
    std::optional<CircleContentVO> m_ccv;

    void GetSignWords(std::optional<SignInfoVO> siv);
    void GetSayContent(std::optional<CircleContentVO> ccv);
    void DoCompareSignAndSay();
    static std::int32_t SignKind(const std::optional<SignInfoVO>& siv);
    static std::int32_t SayKind(const std::optional<CircleContentVO>& ccv);

    void ShowOperaView(std::int64_t body, const std::string& type);
    void GetPlayerInfo(const FriendVO& fv, const std::string& sou);
    void OnClickOpera(const OperaContent& oc, std::int64_t roleId, bool isOnline);
    void hideView();
    void ShowTips(const std::vector<std::shared_ptr<CharacterVo>>& body, const std::string& type);
    // Walks the hero to a picked character that is not a player.
    void GoFindNpc(const CharacterVo& cv);

    void CheckRelation(FriendVO& fv) const;
    void CheckTeam();
    void CheckGroup();
    void CheckMarried();
    void CheckCompete();
    void CheckGang();
    bool IsHaveGangPower(std::int32_t power) const;
    // Opens the player's friend circle, asked as the local player.
    void ShowFriendCircle(std::int64_t roleId);
    // A tap on the preview: kind 1 opens the circle, kind 2 shows the photo large.
    void OnClickShowFriendsCircle(int kind, const std::optional<host::Sprite>& sprite,
                                  const std::string& guid);
    static std::string OwnServerId();

private:
    void OnShow(const host::Notification& n);
    void OnTipShow(const host::Notification& n);
    void OnHide();
    void OnReceive(const host::Notification& n);
    void OnDeleted(std::int64_t id);
    void OnViewReady(RoleOperationView& view);
    bool FriendFeatureOpen() const;
    void DoShenQingRuBang();
    void DoYaoQingRuBang();
    void DoQingLiBangPai();

    host::Handle<RoleOperationView> view_;
    host::Handle<ClickRoleTipsView> m_tipsView;
    std::shared_ptr<RoleOperationMediator*> self_;
};

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/circle/CircleVOs.h"
#include "features/circle/album/AlbumRequestVOs.h"
#include "features/circle/album/LookInfo.h"
#include "features/circle/album/NoticesInfo.h"
#include "features/circle/album/PhotoInfo.h"
#include "features/circle/album/RankDataVO.h"
#include "features/circle/album/SendConCernRequestVO.h"
#include "features/circle/album/SendGiftVO.h"
#include "features/circle/messages/PersonalInfoVO.h"
#include "features/circle/messages/ReceiveGiftVO.h"
#include "features/circle/messages/SplitVO.h"

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The friend circle's proxy, as far as the login road and the operation menu's preview use it:
// the base address of the circle's web service, which the account login answer gives, and the
// signature and latest-post queries.
class CircleProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "CircleProxy";

    static inline std::string circleUrl;
    // May the circle and its object store be reached over plain http on this machine
    // ("auth.allowHttp"); off, only https.
    static inline bool allowHttp = false;

    CircleProxy();
    void Reset() override {}

    static void ResetForTests() {
        circleUrl.clear();
        allowHttp = false;
    }

    // The service's address for a call; empty when the base is not a usable address.
    static std::string ServiceUrl(const char* call);
    // An https address, or with allowHttp an http one on the loopback interface.
    static bool UsableBase(const std::string& base);

    // A new GUID as text, the name of an object in the store.
    static std::string GetGuid();

    // The sworn group's photo, as form posts to the circle service; the group id travels as
    // "roleId". The callback runs for an answer only: a failed request is dropped.
    using PhotoAddrCallback = std::function<void(const std::string& photoAddr)>;
    using UploadCallback = std::function<void(bool success)>;
    static void SendGetPhotoSwornInfo(std::int32_t groupId, const std::string& serverId,
                                      PhotoAddrCallback callback);
    static void SendUploadPhotoSworn(std::int32_t groupId, const std::string& serverId,
                                     const std::string& photo, UploadCallback callback);

    // The circle's side on the game server: the personal cards, the gift and medal slots and the
    // gift records (the decoders of CircleMessage fill them), and the requests that ask for them.
    static constexpr std::size_t kGiftSlots = 10;
    static constexpr std::size_t kMedalSlots = 8;
    // Whether answers about one role land in the player's fields (true) or another's; nothing
    // changes it, so every card lands in personalInfoVo.
    bool getMyDataOrOtherData = true;
    PersonalInfoVO personalInfoVo;
    PersonalInfoVO otherInfoVo;
    std::vector<SplitVO> receiveGiftVolist;
    std::vector<SplitVO> GiftPoslist = Slots(kGiftSlots);
    std::vector<SplitVO> OtherGiftPoslist = Slots(kGiftSlots);
    std::vector<SplitVO> Medaolist;
    std::vector<SplitVO> MedaPoslist = Slots(kMedalSlots);
    std::vector<ReceiveGiftVO> receiveGiftRecordVolist;

    void SendSomeOneCircleBaseData(std::int64_t roleId);
    void ChangeHeadIcon(const std::string& url);
    void GetGiftInfo(std::int64_t roleId);
    void ChangeGiftInfo(const std::string& changeInfo);
    void GetReceiveGiftRecord(std::int32_t itemId);
    void Receive();
    // Operations of the family that send nothing.
    void ChangeMedaInfo(const std::string&) {}
    void Notice() {}
    void SendBuyDecorate(std::int32_t, std::int32_t, std::int32_t) {}
    void SendApplyDecorate(std::int32_t, std::int32_t) {}

    // The zodiac sign of a month and a day given as decimal text; throws std::invalid_argument
    // when either is no number.
    static std::string CheckConstell(const std::string& mon, const std::string& days);
    // Slots 0 to count - 1, each empty: (slot, 0).
    static std::vector<SplitVO> Slots(std::size_t count);

    // ---- Says, likes and comments; the album, signatures, notices, ranking and follows.
    // How the next feed answer is merged: 0 replaces the list, 2 appends, any other keeps it.
    std::int32_t updateType = 0;
    // After a post, reload the circle feed (true) or the player's own says (false).
    bool showMyCircleSaysOrMySays = false;
    std::map<std::string, AtPeopleVO> atPeopleVoDic;
    SendShareWordsRequesetVO sendShareWords;
    std::vector<CircleContentVO> circleContentVoList;
    std::vector<CircleContentVO> mySayContentVolist;
    std::vector<CircleContentVO> otherSayContentVolist;
    std::vector<CircleContentVO> squareSayContentVolist;
    std::vector<NoticesInfo> myCircleMessageList;
    std::vector<LookInfo> myCircleSeeMeList;
    PhotoInfo myPhotoInfo;
    PhotoInfo otherPhotoInfo;
    std::vector<PhotoZanInfoVO> ZanHeadList;
    std::optional<std::vector<float>> mySignVoice;
    std::optional<std::vector<float>> otherSignVoice;
    SignInfoVO mySignVoiceInfo;
    SignInfoVO otherSignVoiceInfo;

    // The pending callbacks, one request of each kind: a new request replaces its kind's. Each
    // receives its answer's record, or none (the comment's -1) when a request failed.
    using SignCallback = std::function<void(std::optional<SignInfoVO>)>;
    using SayCallback = std::function<void(std::optional<CircleContentVO>)>;
    using CommentListCallback = std::function<void(std::optional<std::vector<CommentInfoVO>>)>;
    using CommentCallback = std::function<void(std::int32_t id)>;
    CommentCallback comSuc;
    CommentListCallback getCommentSuc;
    SayCallback returnNewwestSay;
    SignCallback returnSign;

    // Requests, each a form post of its fields in order; the answer goes to its handler.
    void SendShareWords();
    void sendGetCircleSaysData(const GetCircleDataRequestVO& requestVo);
    void getSomeOneSays(const SendGetSomeOneSaysRequestVO& someOneSaysRequestVO);
    void getWorldCircleData(const SendGetWorldsSaysRequestVO& worldsSaysVo);
    void getSayById(std::int32_t id);
    void getSaysComments(const std::string& sayId, const std::string& beginId, CommentListCallback callback);
    // The player menu's preview: another role's last say and its signature.
    void getNewestSayByID(const SendGetNewestSayByIDRequestVO& NewwestSayVo, SayCallback callBack);
    void SendGetSignWords(std::int64_t roleId, const std::string& serverId, SignCallback callback);
    void SendCommen(const SendCommentRequestVO& comment, CommentCallback callback);
    void SendZan(const SendZanRequestVO& zanVo);
    void SenddeleteShare(const SenddeleteShareVO& deleteShareVo);
    void SendDeleteComment(std::int32_t commentid, std::int64_t roleId, std::int32_t serverId);
    void SendUploadPhotos(const SenduploadPhotosVO& sendUploadPhotosVo);
    void SendDeletePhotos(std::int64_t roleId, std::int32_t servereId, std::int32_t site);
    void ChangeAvator(std::int64_t roleId, std::int32_t servereId, std::int32_t site);
    void SendGetPhotoInfo(std::int64_t roleId, const std::string& serverId, std::int64_t oppositeRoleId,
                          const std::string& oppositeServerId);
    void SendPhotoZan(const ZanPhotoVO& zan);
    void SendGetPhotoZanInfo(std::int64_t roleId, std::int32_t serverId);
    void SendSignWords(const SendSignRequestVO& signWordsVo);
    void SendSignVoice(const SendSignRequestVO& signWordsVo);
    void SendDeleteSign(std::int64_t roleId, std::int32_t serverId);
    void SendGetMyMessageDataRequest(std::int64_t roleId, std::int32_t serverId);
    void SendGetWhoLookedMe(const SendGetNewestSayByIDRequestVO& vo);
    void SendGetRank(const SendGetRankVO& vo);
    void roleLevelUp(std::int64_t roleId, std::int32_t serverId, std::int32_t Level);
    void SendConcernRequest(const SendConCernRequestVO& concernVo);
    void SendStepOnRequest(const SendConCernRequestVO& concernVo);
    void SendCancelConcernRequest(const SendConCernRequestVO& cancelConcernVo);
    void SendGivenGift(const SendGiftVO& sendGiftVo);
    // The voice signature's bytes from their full address (http or https only).
    void getSingVoice(const std::string& url);

    // Answer handlers, each with the answer's body; a body of another shape is logged and
    // changes nothing.
    void SaySuc(const std::string& body);
    void getCircleSaysDataSuc(const std::string& body);
    void getSayDataSuc(const std::string& body);
    void getWorldCircleDataSuc(const std::string& body);
    void getSaySuc(const std::string& body);
    void getSaysCommentsSuc(const std::string& body);
    void GetNewestSayContent(const std::string& body);
    void CommenSuc(const std::string& body);
    void GetSignSuc(const std::string& body);
    void UploadPhotosSuc(const std::string& body);
    void deletePhotosSuc(const std::string& body);
    void ChangeAvatorSuc(const std::string& body);
    void GetPhotoSuc(const std::string& body);
    void PhotoZanSuc(const std::string& body);
    void getPhotoZanInfoSuc(const std::string& body);
    void SendSignSuc(const std::string& body);
    void deleteSignSuc(const std::string& body);
    void getSignSuc(const std::string& body);
    void GetMyMessageSuc(const std::string& body);
    void getSeeMeSuc(const std::string& body);
    void getRankSuc(const std::string& body);

private:
    using AnswerHandler = void (CircleProxy::*)(const std::string& body);
    using FormFields = std::vector<std::pair<std::string, std::string>>;
    // Posts the form to the path; the answer reaches the handler of the registered proxy (none:
    // the answer is only taken).
    static void PostCircle(const char* path, FormFields form, AnswerHandler handler);
};

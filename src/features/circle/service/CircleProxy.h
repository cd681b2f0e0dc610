#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "account/UserPersistentDataVO.h"
#include "core/model/IDataModel.h"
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
#include "host/mvc/Proxy.h"

// The client's gateway to the friend circle's web service: its base address (which the account
// login answer names), every form post to it and the reading of the answers, the object store's
// credentials and their refresh, and the callbacks that wait for an answer.
//
// Every post goes through one frame (Post): the base address joined to the path, the fields
// URL-encoded in the order given, the answer handed to its reader on the main thread, and a
// transport failure routed to SendFail. A reader that meets a malformed answer (CircleJson::Fault)
// is logged and changes nothing.
class CircleProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "CircleProxy";
    using Form = std::vector<std::pair<std::string, std::string>>;
    using Bytes = std::vector<std::uint8_t>;

    static inline std::string circleUrl;
    // May the circle and its object store be reached over plain http on this machine
    // ("auth.allowHttp"); off, only https.
    static inline bool allowHttp = false;
    // The last answer of the unread-notice check.
    static inline bool CircleNew = false;
    // The stored login record, read by GetServerID and kept until Reset.
    static inline std::optional<UserPersistentDataVO> persistentDataVo;

    // Whether answers about one role fill the player's fields (true) or another player's.
    bool getMyDataOrOtherData = true;

    CircleProxy();
    ~CircleProxy() override;
    // Forgets the cached login record only: the model, credentials and address stay.
    void Reset() override;
    static CircleProxy* Current();
    static void ResetForTests();

    // The address of the login answer: taken only when it is an absolute https address with a
    // host and no user part (plain http on this machine with allowHttp); otherwise the address
    // held stays and the refusal is logged. Returns whether it was taken.
    static bool SetCircleUrl(const std::string& url);
    // The service's address for a path: the base followed directly by the path.
    static std::string getCircleUrl(std::string_view httpName) { return circleUrl + std::string(httpName); }
    // The same, empty when the base is not a usable address.
    static std::string ServiceUrl(std::string_view httpName);
    // An https address, or with allowHttp an http one on the loopback interface; never one with a
    // user part.
    static bool UsableBase(const std::string& base);

    // The frame: posts the form to the path. `onAnswer` gets the body on the main thread; a
    // transport failure goes to SendFail. False (and nothing sent) without a usable address or a
    // request component.
    static bool Post(std::string_view path, Form form, std::function<void(const std::string& body)> onAnswer);

    // The callbacks that wait for one answer each, in the order the failure routing completes them.
    // A new request of a kind takes the kind's slot from an earlier one, whose answer is then
    // dropped; an answer completes only the request that holds the slot.
    enum class Pending { getCommentSuc, returnNewwestSay, returnSign, comSuc };
    static constexpr std::size_t kPendingKinds = 4;
    // Takes the kind's slot for a new request; `onFail` completes its callback with no answer.
    static std::uint64_t Arm(Pending kind, std::function<void()> onFail);
    // Whether the request still holds the kind's slot; when it does the slot is freed.
    static bool Take(Pending kind, std::uint64_t ticket);
    static bool IsPending(Pending kind);
    static bool Holds(Pending kind, std::uint64_t ticket);
    // A transport failure of any circle post: completes the first pending callback, in the
    // order of Pending, with no answer, and leaves the others waiting.
    static void SendFail();

    // A post whose answer completes a pending callback of `kind`: `read` turns the body into the
    // callback's value (throwing CircleJson::Fault for a malformed one, which leaves the callback
    // waiting); failures reach the callback through SendFail as none. Without a usable address
    // the callback gets none at once.
    template <class Value>
    static void PostPending(Pending kind, std::string_view path, Form form,
                            std::function<Value(const std::string& body)> read,
                            std::function<void(std::optional<Value>)> callback);

    // The credentials of the object store: 1 upload, 2 download.
    static void SendGetAliyunToken(std::int32_t type);
    static void GetAliyunTokenSuc(const std::string& body);
    // The per-frame check: 25 minutes after the last credential answer, both are asked again once.
    static void UpdateTime();
    static constexpr std::int64_t kRefreshMs = 25 * 60 * 1000;
    // Whether a refresh was sent and not answered yet; the server time of the last credential answer.
    static inline bool Send = false;
    // Whether both sets of the store's credentials are held.
    static bool BothCredentialsHeld();
    static inline std::int64_t lastTime = 0;

    // The unread-notice check: "true" marks new notices and raises "CIRCLE_NEW".
    static void SendGetCircleNewMessage(std::int64_t roleId, std::int32_t serverId);
    static void newMessageSuc(const std::string& body);

    // The server of the stored login record, read once until Reset.
    static std::int32_t GetServerID();
    // A new GUID as text, the name of an object in the store.
    static std::string GetGuid();
    // gzip: whole input in, whole output out; DecomPress throws std::runtime_error for a malformed
    // input or one that grows past kMaxDecompressed.
    static constexpr std::size_t kMaxDecompressed = 16u << 20;
    static Bytes press(const Bytes& inputBytes);
    static Bytes DecomPress(const Bytes& inputBytes);
    // The object key lookup: the callback gets the raw body.
    static void SendGetAliyunUrl(const std::string& guid, std::function<void(const std::string&)> callback);

    // The two queries of another player's preview. The callback receives the answer's record, or
    // none when the query failed; without a callback the signature's answer goes to GetSignSuc.
    using SignCallback = std::function<void(std::optional<SignInfoVO>)>;
    using SayCallback = std::function<void(std::optional<CircleContentVO>)>;
    static void SendGetSignWords(std::int64_t roleId, const std::string& serverId, SignCallback callback);
    static void getNewestSayByID(const SendGetNewestSayByIDRequestVO& request, SayCallback callback);

    // The sworn group's photo; the group id travels as "roleId". The callback runs for an answer
    // only.
    using PhotoAddrCallback = std::function<void(const std::string& photoAddr)>;
    using UploadCallback = std::function<void(bool success)>;
    static void SendGetPhotoSwornInfo(std::int32_t groupId, const std::string& serverId,
                                      PhotoAddrCallback callback);
    static void SendUploadPhotoSworn(std::int32_t groupId, const std::string& serverId,
                                     const std::string& photo, UploadCallback callback);

    // The kinds whose callback waits for an answer, in the failure routing's order.
    static std::vector<std::string> PendingNames();

    // The circle's side on the game server: the personal cards, the gift and medal slots and the
    // gift records (the decoders of CircleMessage fill them), and the requests that ask for them.
    static constexpr std::size_t kGiftSlots = 10;
    static constexpr std::size_t kMedalSlots = 8;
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

    // What the comment list and a comment wait for (Pending's getCommentSuc and comSuc): the list,
    // or none when the request failed; the new comment's id, or -1.
    using CommentListCallback = std::function<void(std::optional<std::vector<CommentInfoVO>>)>;
    using CommentCallback = std::function<void(std::int32_t id)>;

    // Requests, each a form post of its fields in order; the answer goes to its handler.
    void SendShareWords();
    void sendGetCircleSaysData(const GetCircleDataRequestVO& requestVo);
    void getSomeOneSays(const SendGetSomeOneSaysRequestVO& someOneSaysRequestVO);
    void getWorldCircleData(const SendGetWorldsSaysRequestVO& worldsSaysVo);
    void getSayById(std::int32_t id);
    static void getSaysComments(const std::string& sayId, const std::string& beginId,
                                CommentListCallback callback);
    static void SendCommen(const SendCommentRequestVO& comment, CommentCallback callback);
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
    // The answers that complete a pending callback, read into the callback's value.
    static std::vector<CommentInfoVO> getSaysCommentsSuc(const std::string& body);
    static CircleContentVO GetNewestSayContent(const std::string& body);
    // The signature of a "getSignInfo" answer; an empty one unless "success" is "true".
    static SignInfoVO ReadSignInfo(const std::string& body);
    // Without a waiting caller: the signature becomes the player's or the other's, and is told.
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
    // Free while the ticket is 0 (value-initialised).
    struct Slot {
        std::uint64_t ticket;
        std::function<void()> onFail;
    };
    static inline std::array<Slot, kPendingKinds> pending_{};
    static inline std::uint64_t nextTicket_ = 0;
    // Logs a malformed answer; true when `read` went through.
    static bool Handled(std::string_view path, const std::function<void()>& read);
    using AnswerHandler = void (CircleProxy::*)(const std::string& body);
    using FormFields = std::vector<std::pair<std::string, std::string>>;
    // Posts the form to the path; the answer reaches the handler of the registered proxy (none:
    // the answer is only taken).
    static void PostCircle(const char* path, FormFields form, AnswerHandler handler);
    // An answer whose only news is its "success": the notification when it reads "true", else
    // the tip of the localised key when there is one.
    static void Succeeded(const char* path, const std::string& body, const char* notification,
                          const char* failureKey = nullptr);
};

template <class Value>
void CircleProxy::PostPending(Pending kind, std::string_view path, Form form,
                              std::function<Value(const std::string& body)> read,
                              std::function<void(std::optional<Value>)> callback) {
    if (ServiceUrl(path).empty()) {
        if (callback) callback(std::nullopt);
        return;
    }
    const std::uint64_t ticket = Arm(kind, [callback] {
        if (callback) callback(std::nullopt);
    });
    const std::string name(path);
    const bool sent =
        Post(path, std::move(form), [kind, ticket, name, read, callback](const std::string& body) {
            // A superseded request's answer, or one whose callback a failure completed, is dropped.
            if (!Holds(kind, ticket)) return;
            std::optional<Value> value;
            if (!Handled(name, [&] { value = read(body); })) return;
            if (Take(kind, ticket) && callback) callback(std::move(value));
        });
    if (!sent && Take(kind, ticket) && callback) callback(std::nullopt);
}

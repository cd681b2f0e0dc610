// The feed's answers: says, likes and comments.

#include <utility>

#include "account/UserPersistentData.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/circle/feed/CircleRecordJson.h"
#include "features/circle/service/AliCloudOSS.h"
#include "features/circle/service/CircleJson.h"
#include "features/circle/service/CircleProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"

using N = NotificationConstant;
namespace J = CircleRecordJson;

namespace {

// A feed list merged by the update type: 0 replaces it, 2 appends, any other keeps it.
void Merge(std::vector<CircleContentVO>& list, std::vector<CircleContentVO> entries,
           std::int32_t updateType) {
    // Type 0 with an empty page therefore empties the list, and with types other than 0 and 2 the
    // new entries are dropped.
    if (updateType == 0) {
        list = std::move(entries);
    } else if (updateType == 2) {
        for (auto& entry : entries) list.push_back(std::move(entry));
    }
}

std::string ServerText() {
    const auto stored = UserPersistentData::Get();
    return std::to_string(stored ? stored->newServerId : 0);
}

// A new key for the object, which goes to the store under it.
std::string Stored(const std::vector<std::uint8_t>& bytes) {
    std::string key = CircleProxy::GetGuid();
    AliCloudOSS::Instance().PutObject(key, bytes, nullptr);
    return key;
}

// The keys of the photos joined by "|", each photo stored under its key.
std::string StoredPhotos(const std::map<std::int32_t, std::vector<std::uint8_t>>& photos) {
    std::string keys;
    // The map runs in ascending slot order, so photos in slots 2 and 0 give the key of slot 0
    // first. The slot numbers themselves are not sent.
    for (const auto& [slot, bytes] : photos) {
        if (!keys.empty()) keys += '|';
        keys += Stored(bytes);
    }
    return keys;
}

}  // namespace

void CircleProxy::PostCircle(const char* path, FormFields form, AnswerHandler handler) {
    // Only the handler is captured, not this: the proxy is looked up when the answer comes, and
    // the answer is dropped if there is none then. A null handler means that the answer is
    // ignored.
    Post(path, std::move(form), [handler](const std::string& body) {
        if (CircleProxy* proxy = Current(); proxy && handler) (proxy->*handler)(body);
    });
}

// ---- Requests.

void CircleProxy::SendShareWords() {
    SendShareWordsRequesetVO& say = sendShareWords;
    // Small photos and a video picture alone are no content.
    if (say.words.empty() && say.photoDic.empty() && !say.voice && !say.video) {
        // Checked before the first Stored call, so a refused say puts no objects in the store.
        // Voice and video count by presence, not by length.
        PopTips::ShowPopTips("内容不能为空！");
        return;
    }
    FormFields form{{"roleId", std::to_string(say.roleId)},
                    {"name", say.name},
                    {"level", say.level},
                    {"clan", say.clan},
                    {"serverId", say.serverId},
                    {"type", say.type},
                    {"words", say.words},
                    {"at", say.at},
                    {"topic", say.topic},
                    {"city", say.city}};
    form.emplace_back("voice", say.voice ? Stored(*say.voice) : std::string());
    form.emplace_back("voiceSecond", say.voiceSecond);
    const std::string large = StoredPhotos(say.photoDic);
    const std::string small = StoredPhotos(say.smallPhotoDic);
    // Large keys come before the comma, small ones after it. Large A and B with small C give
    // "A|B,C"; without small photos it is "A|B,". The comma is kept when one half is empty, so the
    // halves stay distinguishable; the field is empty only with no photos at all.
    form.emplace_back("photos", large.empty() && small.empty() ? std::string() : large + "," + small);
    const std::string videoKey = say.video ? Stored(*say.video) : std::string();
    const std::string pictureKey = say.videoPic ? Stored(*say.videoPic) : std::string();
    // The same scheme with "|": video V and picture P give "V|P", a video alone "V|".
    form.emplace_back("video",
                      videoKey.empty() && pictureKey.empty() ? std::string() : videoKey + "|" + pictureKey);
    PostCircle("shareSay", std::move(form), &CircleProxy::SaySuc);
}

void CircleProxy::sendGetCircleSaysData(const GetCircleDataRequestVO& requestVo) {
    PostCircle("getSays",
               {{"roleId", std::to_string(requestVo.roleid)},
                {"serverId", requestVo.serverid},
                {"type", requestVo.type},
                {"beginId", requestVo.begin}},
               &CircleProxy::getCircleSaysDataSuc);
}

void CircleProxy::getSomeOneSays(const SendGetSomeOneSaysRequestVO& request) {
    PostCircle("getSomeOneSays",
               {{"myRoleId", std::to_string(request.myRoleId)},
                {"myServerId", request.myServerId},
                {"roleId", std::to_string(request.roleId)},
                {"serverId", request.serverId},
                {"roleName", request.roleName},
                {"type", request.type},
                {"beginId", request.begin},
                {"myClan", request.myClan},
                {"myLevel", request.myLevel}},
               &CircleProxy::getSayDataSuc);
}

void CircleProxy::getWorldCircleData(const SendGetWorldsSaysRequestVO& request) {
    PostCircle("getWorldSays",
               {{"site", request.site},
                {"serverId", request.serverId},
                {"type", request.type},
                {"beginId", request.beginId},
                {"city", request.city},
                {"topic", request.topic}},
               &CircleProxy::getWorldCircleDataSuc);
}

void CircleProxy::getSayById(std::int32_t id) {
    PostCircle("getSayById", {{"sayId", std::to_string(id)}}, &CircleProxy::getSaySuc);
}

// Here the parsed comments go to the caller's callback instead of a notification. The request is
// filed under Pending::getCommentSuc, and getSaysCommentsSuc turns the body into the list.
void CircleProxy::getSaysComments(const std::string& sayId, const std::string& beginId,
                                  CommentListCallback callback) {
    PostPending<std::vector<CommentInfoVO>>(Pending::getCommentSuc, "getSayComments",
                                            {{"sayId", sayId}, {"beginId", beginId}}, &getSaysCommentsSuc,
                                            std::move(callback));
}

// Calls back with the new comment's id on success and with -1 when the request cannot be made. The
// answer is tied to a ticket, so a late answer to an earlier comment is not taken for this one.
void CircleProxy::SendCommen(const SendCommentRequestVO& comment, CommentCallback callback) {
    Form form{{"sayId", comment.sayId},
              {"roleId", std::to_string(comment.roleId)},
              {"serverId", comment.serverId},
              {"name", comment.name},
              {"guildname", comment.guildname},
              {"comments", comment.comments},
              {"toCommentId", comment.toCommentId},
              {"toRoleName", comment.toRoleName},
              {"toRoleServerId", comment.toRoleServerId},
              {"clan", comment.clan},
              {"level", comment.level}};
    // Tested before Arm, so nothing is left pending when there is no address to post to.
    if (ServiceUrl("comment").empty()) {
        if (callback) callback(-1);
        return;
    }
    // The callback is copied into this closure and into the answer's, since the wait, the answer
    // or a failed post may each have to end the call. The closure gives Arm a way to answer -1
    // without a reply.
    const std::uint64_t ticket = Arm(Pending::comSuc, [callback] {
        if (callback) callback(-1);
    });
    const bool sent = Post("comment", std::move(form), [ticket, callback](const std::string& body) {
        // An answer whose ticket is no longer held comes too late and is dropped before it is
        // read.
        if (!Holds(Pending::comSuc, ticket)) return;
        bool done = false;
        std::int32_t id = 0;
        // When reading fails, the function returns with the ticket still held, so the closure
        // given to Arm stays in place.
        if (!Handled("comment", [&] {
                const nlohmann::json answer = CircleJson::Object(body);
                done = CircleJson::Success(answer);
                if (done) id = CircleJson::Int(answer, "id");
            }))
            return;
        // A refused comment is never called back, and waits no more.
        Take(Pending::comSuc, ticket);
        if (done && callback) callback(id);
    });
    // Take must succeed first: -1 is sent from here only while the ticket is still held, so the
    // callback is not run again if the wait has already ended.
    if (!sent && Take(Pending::comSuc, ticket) && callback) callback(-1);
}

void CircleProxy::SendZan(const SendZanRequestVO& zan) {
    // The service spells the liker's field "roleid".
    PostCircle("zan",
               {{"sayId", zan.sayId},
                {"roleid", std::to_string(zan.roleid)},
                {"serverId", zan.serverId},
                {"name", zan.name},
                {"guildname", zan.guildname},
                {"clan", zan.clan},
                {"level", zan.level}},
               nullptr);
}

void CircleProxy::SenddeleteShare(const SenddeleteShareVO& request) {
    PostCircle("deleteShare",
               {{"roleId", std::to_string(request.roleId)},
                {"serverId", request.serverId},
                {"sayId", request.sayId}},
               nullptr);
}

void CircleProxy::SendDeleteComment(std::int32_t commentid, std::int64_t roleId, std::int32_t serverId) {
    PostCircle("deleteComment",
               {{"id", std::to_string(commentid)},
                {"roleId", std::to_string(roleId)},
                {"serverId", std::to_string(serverId)}},
               nullptr);
}

// ---- Answers.

void CircleProxy::SaySuc(const std::string&) {
    // Set before the reload is requested, because the answer handlers read updateType on arrival:
    // 0 makes them replace the list, so the reloaded page is not appended to the old one. The text
    // of the share's answer is not read.
    updateType = 0;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (!role) return;
    const RoleBaseInfoVO& own = role->roleBaseInfo();
    if (showMyCircleSaysOrMySays) {
        sendGetCircleSaysData(GetCircleDataRequestVO{own.roleid, ServerText(), "0", "1"});
        return;
    }
    SendGetSomeOneSaysRequestVO request;
    request.myRoleId = own.roleid;
    request.myServerId = ServerText();
    request.roleId = own.roleid;
    request.serverId = ServerText();
    request.roleName = own.name();
    request.begin = "0";
    request.type = "1";
    request.myClan = std::to_string(own.clan);
    request.myLevel = KitLite::GetLevelString(own.level, true);
    getSomeOneSays(request);
}

void CircleProxy::getCircleSaysDataSuc(const std::string& body) {
    Handled("getSays", [&] {
        // Entries is evaluated before Merge starts, so an answer that cannot be read leaves the
        // list alone. The notification follows every merge, even one that did not change the list.
        Merge(circleContentVoList, J::Entries(body), updateType);
        NotifyFacade(N::UPDATE_CIRCLE_SAYS_DATA, circleContentVoList);
    });
}

void CircleProxy::getWorldCircleDataSuc(const std::string& body) {
    Handled("getWorldSays", [&] {
        Merge(squareSayContentVolist, J::Entries(body), updateType);
        NotifyFacade(N::UPDATE_SQUARE_SAYS_DATA, squareSayContentVolist);
    });
}

void CircleProxy::getSayDataSuc(const std::string& body) {
    Handled("getSomeOneSays", [&] {
        std::vector<CircleContentVO> entries = J::Entries(body);
        // The flag and updateType are read now, not when the request was sent, so both must still
        // fit the request that is being answered.
        auto& list = getMyDataOrOtherData ? mySayContentVolist : otherSayContentVolist;
        const char* name = getMyDataOrOtherData ? N::UPDATE_MY_SAYS_DATA : N::UPDATE_OTHER_SAYS_DATA;
        if (updateType == 0) {
            list = std::move(entries);
            NotifyFacade(name, list);
        } else if (updateType == 2) {
            // Each appended entry is told on its own, so a page of n entries tells n times.
            for (auto& entry : entries) {
                // With 10 says held and a page of 3, listeners get lists of 11, 12 and 13; an
                // empty page raises nothing here.
                list.push_back(std::move(entry));
                NotifyFacade(name, list);
            }
        }
    });
}

void CircleProxy::getSaySuc(const std::string& body) {
    if (CircleJson::Blank(body)) return;
    // The say is passed on with the notification and joins none of the held lists.
    Handled("getSayById", [&] { NotifyFacade(N::SHOW_MYMESSAGEINFO, J::Entry(CircleJson::Object(body))); });
}

std::vector<CommentInfoVO> CircleProxy::getSaysCommentsSuc(const std::string& body) {
    return J::ReadList<CommentInfoVO>(CircleJson::Parse(body));
}

CircleContentVO CircleProxy::GetNewestSayContent(const std::string& body) {
    // Only the say: the preview shows no likes and no comments.
    CircleContentVO entry;
    // The two lists in entry stay empty even when the body carries likes or comments.
    entry.sayInfoVo = J::NestedRecord<SayInfoVO>(CircleJson::Object(body), "say");
    return entry;
}

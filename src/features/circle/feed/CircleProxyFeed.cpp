// The feed's answers: says, likes and comments.

#include <utility>

#include "account/UserPersistentData.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/http/HttpUtility.h"
#include "features/circle/AliCloudOSS.h"
#include "features/circle/CircleProxy.h"
#include "features/circle/feed/CircleRecordJson.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"

using N = NotificationConstant;
namespace J = CircleRecordJson;

namespace {

// A feed list merged by the update type: 0 replaces it, 2 appends, any other keeps it.
void Merge(std::vector<CircleContentVO>& list, std::vector<CircleContentVO> entries,
           std::int32_t updateType) {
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
    for (const auto& [slot, bytes] : photos) {
        if (!keys.empty()) keys += '|';
        keys += Stored(bytes);
    }
    return keys;
}

}  // namespace

void CircleProxy::PostCircle(const char* path, FormFields form, AnswerHandler handler) {
    HttpUtility* http = HttpUtility::Instance();
    const std::string url = ServiceUrl(path);
    if (!http || url.empty()) return;
    http->sendHttpPostRequest(
        url, std::move(form),
        [handler](const std::string& body) {
            if (CircleProxy* proxy = host::Registered<CircleProxy>(); proxy && handler)
                (proxy->*handler)(body);
        },
        [](const std::string&) {});
}

// ---- Requests.

void CircleProxy::SendShareWords() {
    SendShareWordsRequesetVO& say = sendShareWords;
    // Small photos and a video picture alone are no content.
    if (say.words.empty() && say.photoDic.empty() && !say.voice && !say.video) {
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
    form.emplace_back("photos", large.empty() && small.empty() ? std::string() : large + "," + small);
    const std::string videoKey = say.video ? Stored(*say.video) : std::string();
    const std::string pictureKey = say.videoPic ? Stored(*say.videoPic) : std::string();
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

void CircleProxy::getSaysComments(const std::string& sayId, const std::string& beginId,
                                  CommentListCallback callback) {
    getCommentSuc = std::move(callback);
    PostCircle("getSayComments", {{"sayId", sayId}, {"beginId", beginId}}, &CircleProxy::getSaysCommentsSuc);
}

void CircleProxy::getNewestSayByID(const SendGetNewestSayByIDRequestVO& request, SayCallback callBack) {
    returnNewwestSay = std::move(callBack);
    PostCircle("getRoleLastSay", {{"roleId", std::to_string(request.roleId)}, {"serverId", request.serverId}},
               &CircleProxy::GetNewestSayContent);
}

void CircleProxy::SendCommen(const SendCommentRequestVO& comment, CommentCallback callback) {
    comSuc = std::move(callback);
    PostCircle("comment",
               {{"sayId", comment.sayId},
                {"roleId", std::to_string(comment.roleId)},
                {"serverId", comment.serverId},
                {"name", comment.name},
                {"guildname", comment.guildname},
                {"comments", comment.comments},
                {"toCommentId", comment.toCommentId},
                {"toRoleName", comment.toRoleName},
                {"toRoleServerId", comment.toRoleServerId},
                {"clan", comment.clan},
                {"level", comment.level}},
               &CircleProxy::CommenSuc);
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
    J::Guarded("getSays", [&] {
        Merge(circleContentVoList, J::Entries(body), updateType);
        NotifyFacade(N::UPDATE_CIRCLE_SAYS_DATA, circleContentVoList);
    });
}

void CircleProxy::getWorldCircleDataSuc(const std::string& body) {
    J::Guarded("getWorldSays", [&] {
        Merge(squareSayContentVolist, J::Entries(body), updateType);
        NotifyFacade(N::UPDATE_SQUARE_SAYS_DATA, squareSayContentVolist);
    });
}

void CircleProxy::getSayDataSuc(const std::string& body) {
    J::Guarded("getSomeOneSays", [&] {
        std::vector<CircleContentVO> entries = J::Entries(body);
        auto& list = getMyDataOrOtherData ? mySayContentVolist : otherSayContentVolist;
        const char* name = getMyDataOrOtherData ? N::UPDATE_MY_SAYS_DATA : N::UPDATE_OTHER_SAYS_DATA;
        if (updateType == 0) {
            list = std::move(entries);
            NotifyFacade(name, list);
        } else if (updateType == 2) {
            // Each appended entry is told on its own, so a page of n entries tells n times.
            for (auto& entry : entries) {
                list.push_back(std::move(entry));
                NotifyFacade(name, list);
            }
        }
    });
}

void CircleProxy::getSaySuc(const std::string& body) {
    if (body.find_first_not_of(" \t\r\n") == std::string::npos) return;
    J::Guarded("getSayById", [&] { NotifyFacade(N::SHOW_MYMESSAGEINFO, J::Entry(J::Parse(body))); });
}

void CircleProxy::getSaysCommentsSuc(const std::string& body) {
    J::Guarded("getSayComments", [&] {
        std::vector<CommentInfoVO> comments = J::ReadList<CommentInfoVO>(J::Parse(body));
        if (auto callback = std::exchange(getCommentSuc, {})) callback(std::move(comments));
    });
}

void CircleProxy::GetNewestSayContent(const std::string& body) {
    J::Guarded("getRoleLastSay", [&] {
        // Only the say: the preview shows no likes and no comments.
        CircleContentVO entry;
        entry.sayInfoVo = J::NestedRecord<SayInfoVO>(J::Parse(body), "say");
        if (auto callback = std::exchange(returnNewwestSay, {})) callback(std::move(entry));
    });
}

void CircleProxy::CommenSuc(const std::string& body) {
    J::Guarded("comment", [&] {
        const nlohmann::json answer = J::Parse(body);
        const bool done = J::Success(answer);
        const std::int32_t id = done ? J::Int(J::Member(answer, "id")) : 0;
        // A refused comment is never called back.
        auto callback = std::exchange(comSuc, {});
        if (done && callback) callback(id);
    });
}

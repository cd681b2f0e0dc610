// The answers of the album, the signatures, the notices, the visitors and the ranking.

#include <span>
#include <utility>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/http/HttpUtility.h"
#include "features/circle/CircleSeams.h"
#include "features/circle/feed/CircleRecordJson.h"
#include "features/circle/service/AliCloudOSS.h"
#include "features/circle/service/CircleJson.h"
#include "features/circle/service/CircleProxy.h"
#include "host/log/Log.h"
#include "host/mvc/FacadeLookup.h"
#include "ui/tips/PopTips.h"

using N = NotificationConstant;
namespace J = CircleRecordJson;

namespace {

std::string Decimal(std::int64_t value) { return std::to_string(value); }

// The follow, unfollow and step requests share their fields.
std::vector<std::pair<std::string, std::string>> ConcernForm(const SendConCernRequestVO& vo) {
    // The field names must suit all three requests: attention, step and deleteAttention differ
    // only in the path they are posted to.
    return {{"myRoleId", Decimal(vo.myRoleId)},
            {"myServerId", vo.myServerId},
            {"oppositeId", vo.oppositeId},
            {"oppositeServerId", vo.oppositeServerId}};
}

}  // namespace

// Shared ending for answers that carry nothing but success or refusal. Success raises the
// notification without data; a refusal shows the localized text of failureKey, or passes silently
// when that is null.
void CircleProxy::Succeeded(const char* path, const std::string& body, const char* notification,
                            const char* failureKey) {
    Handled(path, [&] {
        if (CircleJson::Success(CircleJson::Object(body)))
            NotifyFacade(notification);
        else if (failureKey)
            PopTips::ShowPopTips(LocalizationText::GetText(failureKey));
    });
}

// ---- Requests.

void CircleProxy::SendUploadPhotos(const SenduploadPhotosVO& vo) {
    // The picture and its record travel apart: the service gets only this key as photo1, and the
    // bytes go to the object store under the same key. Both calls must use one key, or the album
    // would point at an object that does not exist.
    const std::string key = GetGuid();
    PostCircle(
        "uploadPhotos",
        {{"roleId", Decimal(vo.roleId)}, {"serverId", vo.serverId}, {"site", vo.site}, {"photo1", key}},
        &CircleProxy::UploadPhotosSuc);
    AliCloudOSS::Instance().PutObject(key, vo.photo1, nullptr);
}

void CircleProxy::SendDeletePhotos(std::int64_t roleId, std::int32_t servereId, std::int32_t site) {
    PostCircle("deletePhotos",
               {{"roleId", Decimal(roleId)}, {"serverId", Decimal(servereId)}, {"site", Decimal(site)}},
               &CircleProxy::deletePhotosSuc);
}

void CircleProxy::ChangeAvator(std::int64_t roleId, std::int32_t servereId, std::int32_t site) {
    PostCircle("changeAvator",
               {{"roleId", Decimal(roleId)}, {"serverId", Decimal(servereId)}, {"site", Decimal(site)}},
               &CircleProxy::ChangeAvatorSuc);
}

// The role ids are not handed on to GetPhotoSuc, which files the album by getMyDataOrOtherData.
// That flag must match the role asked for and keep its value until the answer arrives.
void CircleProxy::SendGetPhotoInfo(std::int64_t roleId, const std::string& serverId,
                                   std::int64_t oppositeRoleId, const std::string& oppositeServerId) {
    PostCircle("getPhotoInfo",
               {{"myRoleId", Decimal(roleId)},
                {"myServerId", serverId},
                {"oppositeRoleId", Decimal(oppositeRoleId)},
                {"oppositeServerId", oppositeServerId}},
               &CircleProxy::GetPhotoSuc);
}

void CircleProxy::SendPhotoZan(const ZanPhotoVO& zan) {
    PostCircle("photoZan",
               {{"myRoleId", Decimal(zan.myRoleId)},
                {"myServerId", zan.myServerId},
                {"name", zan.name},
                {"level", zan.level},
                {"clan", zan.clan},
                {"avator", zan.avator},
                {"oppositeRoleId", Decimal(zan.oppositeRoleId)},
                {"oppositeServerId", zan.oppositeServerId},
                {"site", zan.site}},
               &CircleProxy::PhotoZanSuc);
}

void CircleProxy::SendGetPhotoZanInfo(std::int64_t roleId, std::int32_t serverId) {
    PostCircle("getPhotoZanInfo", {{"roleId", Decimal(roleId)}, {"serverId", Decimal(serverId)}},
               &CircleProxy::getPhotoZanInfoSuc);
}

// With a null handler PostCircle ignores the answer, so a refused text signature is not reported
// here. The voice fields of the request are not sent.
void CircleProxy::SendSignWords(const SendSignRequestVO& vo) {
    PostCircle("signWords", {{"roleId", Decimal(vo.roleId)}, {"serverId", vo.serverId}, {"words", vo.words}},
               nullptr);
}

// The voice counterpart of SendSignWords: words is not sent, and url carries the object key, not a
// web address. The sample bytes go to the store under that key.
void CircleProxy::SendSignVoice(const SendSignRequestVO& vo) {
    const std::string key = GetGuid();
    PostCircle("sign",
               {{"roleId", Decimal(vo.roleId)},
                {"serverId", vo.serverId},
                {"url", key},
                {"voiceSeconds", vo.voiceSeconds}},
               &CircleProxy::SendSignSuc);
    AliCloudOSS::Instance().PutObject(key, vo.voice, nullptr);
}

void CircleProxy::SendDeleteSign(std::int64_t roleId, std::int32_t serverId) {
    PostCircle("deleteSign", {{"roleId", Decimal(roleId)}, {"serverId", Decimal(serverId)}},
               &CircleProxy::deleteSignSuc);
}

void CircleProxy::SendGetMyMessageDataRequest(std::int64_t roleId, std::int32_t serverId) {
    PostCircle("getNotices", {{"roleId", Decimal(roleId)}, {"serverId", Decimal(serverId)}},
               &CircleProxy::GetMyMessageSuc);
}

void CircleProxy::SendGetWhoLookedMe(const SendGetNewestSayByIDRequestVO& vo) {
    PostCircle("getWhoLookedMe", {{"roleId", Decimal(vo.roleId)}, {"serverId", vo.serverId}},
               &CircleProxy::getSeeMeSuc);
}

void CircleProxy::SendGetRank(const SendGetRankVO& vo) {
    PostCircle("getRank", {{"id", vo.id}, {"roleId", Decimal(vo.roleId)}, {"serverId", vo.serverId}},
               &CircleProxy::getRankSuc);
}

void CircleProxy::roleLevelUp(std::int64_t roleId, std::int32_t serverId, std::int32_t Level) {
    PostCircle("roleLevelUp",
               {{"roleId", Decimal(roleId)}, {"serverId", Decimal(serverId)}, {"level", Decimal(Level)}},
               nullptr);
}

void CircleProxy::SendConcernRequest(const SendConCernRequestVO& vo) {
    PostCircle("attention", ConcernForm(vo), nullptr);
}

void CircleProxy::SendStepOnRequest(const SendConCernRequestVO& vo) {
    PostCircle("step", ConcernForm(vo), nullptr);
}

void CircleProxy::SendCancelConcernRequest(const SendConCernRequestVO& vo) {
    PostCircle("deleteAttention", ConcernForm(vo), nullptr);
}

void CircleProxy::SendGivenGift(const SendGiftVO& gift) {
    // The service names the clan "oppsiteClan".
    PostCircle("sendGift",
               {{"roleId", Decimal(gift.roleId)},
                {"serverId", gift.serverId},
                {"itemId", gift.itemId},
                {"hits", gift.hits},
                {"name", gift.name},
                {"oppsiteClan", gift.clan}},
               nullptr);
}

// Fetches the bytes of a voice signature and passes them to getSignSuc, whose name differs from
// GetSignSuc only in its first letter: that one reads the signature record.
void CircleProxy::getSingVoice(const std::string& url) {
    // A stored address from the service: fetched only over the web, never a local file.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        host::Log::Warning("circle: voice signature address refused");
        return;
    }
    HttpUtility* http = HttpUtility::Instance();
    if (!http) return;
    http->sendHttpGetRequest(
        url,
        [](const std::string& body) {
            // The proxy is looked up when the answer comes rather than captured, since it may be
            // gone by then.
            if (CircleProxy* proxy = Current()) proxy->getSignSuc(body);
        },
        [](const std::string&) {});
}

// ---- Answers.

void CircleProxy::UploadPhotosSuc(const std::string& body) {
    Handled("uploadPhotos", [&] {
        const nlohmann::json answer = CircleJson::Parse(body);
        if (!CircleJson::Success(answer)) {
            PopTips::ShowPopTips(LocalizationText::GetText("上传图片失败"));
            return;
        }
        // This answer names the keys photoAddr, while getPhotoInfo sends them as addrs, so the
        // PhotoInfo field list does not fit it. No comma means at most one key: "k1" resets the
        // cover slot to 0, "k1,k2" keeps it.
        myPhotoInfo.photoAddr = CircleJson::Text(answer, "photoAddr");
        // The first photo of an album is its cover.
        if (myPhotoInfo.photoAddr.find(',') == std::string::npos) myPhotoInfo.avator = 0;
        NotifyFacade(N::UPLOAD_PHOTO_SUC);
    });
}

void CircleProxy::deletePhotosSuc(const std::string& body) {
    Succeeded("deletePhotos", body, N::DELETE_PHOTOSUC, "删除失败");
}

void CircleProxy::ChangeAvatorSuc(const std::string& body) {
    Succeeded("changeAvator", body, N::CHANGE_AVATORSUC, "改变封面");
}

void CircleProxy::GetPhotoSuc(const std::string& body) {
    Handled("getPhotoInfo", [&] {
        const nlohmann::json answer = CircleJson::Parse(body);
        // A JSON null leaves the album held so far as it was.
        if (answer.is_null()) return;
        // Fills the held record in place and raises no notification, unlike the upload's answer.
        J::Fill(answer, getMyDataOrOtherData ? myPhotoInfo : otherPhotoInfo);
    });
}

void CircleProxy::PhotoZanSuc(const std::string& body) { Succeeded("photoZan", body, N::ZAN_HEAD_SUC); }

void CircleProxy::getPhotoZanInfoSuc(const std::string& body) {
    // A blank answer leaves the old likes in place and raises nothing, whereas an empty array
    // clears them and does notify.
    if (CircleJson::Blank(body)) return;
    Handled("getPhotoZanInfo", [&] {
        const nlohmann::json answer = CircleJson::Parse(body);
        // Thrown before the clear below, so an answer of the wrong shape keeps the old list too.
        if (!answer.is_array()) throw CircleJson::Fault("the likes are no JSON array");
        // Cleared before the elements are read: an answer that fails halfway keeps those before.
        ZanHeadList.clear();
        for (const auto& element : answer) {
            // Each liker travels as JSON text of its own.
            const std::string text = CircleJson::TextOf(element);
            // The element is turned into text and parsed again, since an entry is a string such as
            // "{\"roleId\":7}" inside the array. A blank entry becomes a default liker instead of
            // being skipped, so the list keeps one entry for each element.
            ZanHeadList.push_back(CircleJson::Blank(text) ? PhotoZanInfoVO{}
                                                          : J::Read<PhotoZanInfoVO>(CircleJson::Parse(text)));
        }
        NotifyFacade(N::GTE_PHOTOZANINFO_SUC);
    });
}

void CircleProxy::SendSignSuc(const std::string& body) { Succeeded("sign", body, N::SEND_SIGNSUC); }

// Only reads: it stores and tells nothing, so the caller decides which signature the result
// belongs to.
SignInfoVO CircleProxy::ReadSignInfo(const std::string& body) {
    const nlohmann::json answer = CircleJson::Object(body);
    SignInfoVO sign;
    // A refused answer still completes its caller, with an empty signature.
    if (!CircleJson::Success(answer)) return sign;
    sign.id = CircleJson::Int(answer, "id");
    sign.roleId = CircleJson::Long(answer, "roleId");
    sign.serverId = CircleJson::Int(answer, "serverId");
    sign.words = CircleJson::Text(answer, "words");
    sign.sighAddr = CircleJson::Text(answer, "sighAddr");
    sign.time = CircleJson::Int(answer, "time");
    sign.dateTime = CircleJson::Int(answer, "dateTime");
    return sign;
}

// A refusal is not skipped: the empty signature replaces the held one and listeners are told, so
// an outdated signature does not stay in the proxy.
void CircleProxy::GetSignSuc(const std::string& body) {
    Handled("getSignInfo", [&] {
        SignInfoVO sign = ReadSignInfo(body);
        if (getMyDataOrOtherData) {
            mySignVoiceInfo = std::move(sign);
            // The member is passed because sign has been moved from and no longer holds the
            // record.
            NotifyFacade(N::UPDATA_MYSIGN, mySignVoiceInfo);
        } else {
            otherSignVoiceInfo = std::move(sign);
            NotifyFacade(N::UPDATA_OTHERSIGN, otherSignVoiceInfo);
        }
    });
}

void CircleProxy::deleteSignSuc(const std::string& body) {
    Handled("deleteSign", [&] {
        if (!CircleJson::Success(CircleJson::Object(body))) return;
        mySignVoice.reset();
        // Only the voice goes, both the samples and their key; the signature's words, id and times
        // stay.
        mySignVoiceInfo.sighAddr.clear();
        NotifyFacade(N::DELETE_SIGNSUC);
    });
}

void CircleProxy::getSignSuc(const std::string& body) {
    // No bytes are no voice: the samples' reader tips the player and answers none.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(body.data());
    std::vector<float> samples = CircleSeams::Instance().voiceSamples(std::span(bytes, body.size()));
    std::optional<std::vector<float>> voice;
    // Tells two cases apart: an empty body clears the voice to no value, while a body that yields
    // no samples is stored as an empty vector. Either way the earlier voice is replaced.
    if (!body.empty()) voice = std::move(samples);
    (getMyDataOrOtherData ? mySignVoice : otherSignVoice) = std::move(voice);
}

void CircleProxy::GetMyMessageSuc(const std::string& body) {
    Handled("getNotices", [&] {
        // The new list is built in full before it replaces the old one, so a failed read keeps the
        // earlier notices.
        myCircleMessageList = J::ReadList<NoticesInfo>(CircleJson::Parse(body));
        NotifyFacade(N::UPDATE_MYMESSAGEDATA, myCircleMessageList);
    });
}

void CircleProxy::getSeeMeSuc(const std::string& body) {
    Handled("getWhoLookedMe", [&] {
        myCircleSeeMeList = J::ReadList<LookInfo>(CircleJson::Parse(body));
        NotifyFacade(N::UPDATE_SEEMEDATA, myCircleSeeMeList);
    });
}

// The ranking is not kept in the proxy: it is built in this call and reaches the listeners as the
// notification's data.
void CircleProxy::getRankSuc(const std::string& body) {
    Handled("getRank", [&] {
        const nlohmann::json answer = CircleJson::Parse(body);
        RankDataVO rank;
        rank.rankDataList = J::NestedList<RankData>(answer, "rankData");
        rank.myRank = CircleJson::Int(answer, "myRank");
        rank.myWeekHits = CircleJson::Int(answer, "myWeekHits");
        rank.myAllHits = CircleJson::Int(answer, "myAllHits");
        NotifyFacade(N::UPDATE_CIRCLE_RANK_DATA, rank);
    });
}

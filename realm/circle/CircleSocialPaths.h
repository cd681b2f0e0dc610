#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "realm/circle/CircleService.h"
#include "realm/net/HttpService.h"

namespace realm {

// The friend circle's social paths, kept in memory: says with their likes and comments ("shareSay",
// the feeds "getSays", "getSomeOneSays" and "getWorldSays", "getSayById", "getSayComments",
// "getRoleLastSay", "zan", "comment", "deleteShare", "deleteComment"), albums ("uploadPhotos",
// "deletePhotos", "changeAvator", "getPhotoInfo", "photoZan", "getPhotoZanInfo"), signatures
// ("signWords", "sign", "getSignInfo", "deleteSign"), notices and visitors ("getNotices",
// "getWhoLookedMe"), the ranking ("getRank") and what only changes a role ("roleLevelUp",
// "attention", "step", "deleteAttention", "sendGift").
//
// Answers take the service's shapes: records inside an answer travel as JSON text, "success" is
// the text "true", a feed is an array of entries {"say","zan","comment"} newest first, ten a page,
// the next page from "beginId" (the id of the last say seen; "0" for the first). The circle player
// 剑客 (3000101) starts with a signature and an older say, as does 林月如 (7002).
class CircleSocialPaths {
public:
    using Fields = CircleService::Fields;
    using Handler = CircleService::Handler;
    static constexpr std::size_t kPage = 10;

    CircleSocialPaths();

    // Every path this side answers, with its handler.
    std::vector<std::pair<std::string, Handler>> Paths();
    // Answers those paths on the service, which must not outlive this.
    void AttachTo(CircleService& service);

    // Whom a role follows (its "attention" minus its "deleteAttention").
    std::set<std::string> Follows(const std::string& roleId) const;
    std::size_t SayCount() const;

private:
    struct Say {
        nlohmann::json say;
        std::vector<nlohmann::json> zan;
        std::vector<nlohmann::json> comment;
    };
    struct Album {
        std::vector<std::string> keys;
        int avator = 0;
        std::vector<nlohmann::json> likes;
    };

    HttpReply ShareSay(const Fields& fields);
    HttpReply Feed(const Fields& fields, const std::string& path);
    HttpReply SayById(const Fields& fields);
    HttpReply SayComments(const Fields& fields);
    HttpReply LastSay(const Fields& fields);
    HttpReply Zan(const Fields& fields);
    HttpReply Comment(const Fields& fields);
    HttpReply DeleteShare(const Fields& fields);
    HttpReply DeleteComment(const Fields& fields);
    HttpReply UploadPhotos(const Fields& fields);
    HttpReply DeletePhotos(const Fields& fields);
    HttpReply ChangeAvator(const Fields& fields);
    HttpReply PhotoInfo(const Fields& fields);
    HttpReply PhotoZan(const Fields& fields);
    HttpReply PhotoZanInfo(const Fields& fields);
    HttpReply SignWords(const Fields& fields);
    HttpReply SignVoice(const Fields& fields);
    HttpReply SignInfo(const Fields& fields);
    HttpReply DeleteSign(const Fields& fields);
    HttpReply Rank(const Fields& fields);
    HttpReply Attention(const Fields& fields, bool follow);

    nlohmann::json EntryOf(const Say& say) const;
    void SeedLocked(const std::string& roleId, const std::string& name, const std::string& words,
                    const std::string& sign, long time);

    mutable std::mutex mutex_;
    std::vector<Say> says_;  // oldest first
    std::map<std::string, nlohmann::json> signs_;
    std::map<std::string, Album> albums_;
    std::map<std::string, std::set<std::string>> follows_;
    int nextSay_ = 1;
    int nextComment_ = 1;
    int nextSign_ = 1;
};

}  // namespace realm

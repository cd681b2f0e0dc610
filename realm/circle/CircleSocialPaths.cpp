/*
 * Keeps says, albums, signatures and follows in memory and answers the circle's social requests
 * from them. AttachTo registers the handlers that Paths builds, and the service then calls them
 * with the form fields. A handler that touches the state holds mutex_ for its whole body, so each
 * request sees and leaves a consistent state. Says are appended with rising ids, which the feeds,
 * the paging and the last-say lookup rely on. Each answer has status 200, so a failure shows only
 * in the body.
 */
#include "realm/circle/CircleSocialPaths.h"

#include <algorithm>
#include <charconv>
#include <ctime>

namespace realm {

namespace {

std::string Field(const CircleSocialPaths::Fields& fields, const char* name) {
    return CircleService::Field(fields, name);
}

// A decimal id, or 0 for a text that is none.
long Number(const std::string& text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" gives 12, while "12a", an empty text and an overflowing
    // number give 0. Ids start at 1, so 0 matches no record.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

HttpReply Json(const nlohmann::json& body) { return {200, body.dump()}; }
HttpReply Success(bool done = true) { return Json({{"success", done ? "true" : "false"}}); }

long Now() { return static_cast<long>(std::time(nullptr)); }

nlohmann::json Texts(const std::vector<nlohmann::json>& records) {
    // Starts as an array, not as a default json value, so that no records dump as "[]" and not as
    // "null".
    nlohmann::json list = nlohmann::json::array();
    for (const auto& record : records) list.push_back(record);
    return list;
}

}  // namespace

CircleSocialPaths::CircleSocialPaths() {
    // No other thread can hold the lock yet; it is taken to meet SeedLocked's precondition. The
    // two calls give out say ids 1 and 2 and signature ids 1 and 2.
    std::lock_guard lock(mutex_);
    SeedLocked("3000101", "剑客", "今日练剑三个时辰", "江湖路远，后会有期，不如一起喝一杯再走吧", 1767139200);
    SeedLocked("7002", "林月如", "今日与灵儿同游苏州城", "一蓑烟雨任平生", 1767139200);
}

// The caller holds mutex_. Adds one say without likes or comments and sets the role's signature.
void CircleSocialPaths::SeedLocked(const std::string& roleId, const std::string& name,
                                   const std::string& words, const std::string& sign, long time) {
    says_.push_back(Say{{{"id", nextSay_++},
                         {"roleId", roleId},
                         {"name", name},
                         {"serverId", "1"},
                         {"level", "30"},
                         {"clan", "1"},
                         {"type", "1"},
                         {"words", words},
                         {"voice", ""},
                         {"voiceSecond", 0},
                         {"photos", "0"},
                         {"video", ""},
                         {"at", ""},
                         {"time", time},
                         {"zanNum", 0},
                         {"commentNum", 0},
                         {"city", ""},
                         {"topic", "0"}},
                        {},
                        {}});
    // Signature values are all texts, numbers too. The date lies one day after the say: 1767139200
    // + 86400 = "1767225600".
    signs_[roleId] = {{"id", std::to_string(nextSign_++)},
                      {"roleId", roleId},
                      {"serverId", "1"},
                      {"words", sign},
                      {"sighAddr", ""},
                      {"time", "0"},
                      {"dateTime", std::to_string(time + 86400)}};
}

std::vector<std::pair<std::string, CircleSocialPaths::Handler>> CircleSocialPaths::Paths() {
    // Makes a handler of a member function by tying it to this object, so the handlers must not be
    // called once the object is gone.
    auto bind = [this](HttpReply (CircleSocialPaths::*answer)(const Fields&)) {
        return [this, answer](const Fields& fields) { return (this->*answer)(fields); };
    };
    // One method serves three feeds; the path name tells Feed which says to show. The captured
    // pointer stays good because it points to a string literal.
    auto feed = [this](const char* path) {
        return [this, path](const Fields& fields) { return Feed(fields, path); };
    };
    // For paths that keep no state here: they report success whatever was sent.
    auto done = [](const Fields&) { return Success(); };
    return {
        {"shareSay", bind(&CircleSocialPaths::ShareSay)},
        {"getSays", feed("getSays")},
        {"getSomeOneSays", feed("getSomeOneSays")},
        {"getWorldSays", feed("getWorldSays")},
        {"getSayById", bind(&CircleSocialPaths::SayById)},
        {"getSayComments", bind(&CircleSocialPaths::SayComments)},
        {"getRoleLastSay", bind(&CircleSocialPaths::LastSay)},
        {"zan", bind(&CircleSocialPaths::Zan)},
        {"comment", bind(&CircleSocialPaths::Comment)},
        {"deleteShare", bind(&CircleSocialPaths::DeleteShare)},
        {"deleteComment", bind(&CircleSocialPaths::DeleteComment)},
        {"uploadPhotos", bind(&CircleSocialPaths::UploadPhotos)},
        {"deletePhotos", bind(&CircleSocialPaths::DeletePhotos)},
        {"changeAvator", bind(&CircleSocialPaths::ChangeAvator)},
        {"getPhotoInfo", bind(&CircleSocialPaths::PhotoInfo)},
        {"photoZan", bind(&CircleSocialPaths::PhotoZan)},
        {"getPhotoZanInfo", bind(&CircleSocialPaths::PhotoZanInfo)},
        {"signWords", bind(&CircleSocialPaths::SignWords)},
        {"sign", bind(&CircleSocialPaths::SignVoice)},
        {"getSignInfo", bind(&CircleSocialPaths::SignInfo)},
        {"deleteSign", bind(&CircleSocialPaths::DeleteSign)},
        {"getNotices",
         [](const Fields&) {
             return HttpReply{200, "[]"};
         }},
        {"getWhoLookedMe",
         [](const Fields&) {
             return HttpReply{200, "[]"};
         }},
        {"getRank", bind(&CircleSocialPaths::Rank)},
        {"roleLevelUp", done},
        {"attention", [this](const Fields& fields) { return Attention(fields, true); }},
        {"step", done},
        {"deleteAttention", [this](const Fields& fields) { return Attention(fields, false); }},
        {"sendGift", done},
    };
}

void CircleSocialPaths::AttachTo(CircleService& service) {
    // On replaces an earlier handler of the same path, so a special handler for one of these paths
    // has to be set after this call.
    for (auto& [path, handler] : Paths()) service.On(path, std::move(handler));
}

std::set<std::string> CircleSocialPaths::Follows(const std::string& roleId) const {
    std::lock_guard lock(mutex_);
    const auto found = follows_.find(roleId);
    // A copy, so the caller can use it without the lock. A role that never followed anyone gets an
    // empty set, and the lookup adds no entry.
    return found == follows_.end() ? std::set<std::string>{} : found->second;
}

std::size_t CircleSocialPaths::SayCount() const {
    std::lock_guard lock(mutex_);
    return says_.size();
}

// The caller holds mutex_. Each part is dumped to text on its own, so a reader parses the page
// first and then "say", "zan" and "comment" again. Without likes, "zan" is the text "[]".
nlohmann::json CircleSocialPaths::EntryOf(const Say& say) const {
    return {{"say", say.say.dump()}, {"zan", Texts(say.zan).dump()}, {"comment", Texts(say.comment).dump()}};
}

// ---- Says, likes and comments.

HttpReply CircleSocialPaths::ShareSay(const Fields& fields) {
    std::lock_guard lock(mutex_);
    nlohmann::json say = {{"id", nextSay_++}};
    // Copied as sent, so these values stay texts, and a field that was not sent is stored as an
    // empty one. Id, time and the two counts are set here as numbers and not taken from the
    // request.
    for (const char* key : {"roleId", "name", "serverId", "level", "clan", "type", "words", "voice",
                            "voiceSecond", "photos", "video", "at", "city", "topic"})
        say[key] = Field(fields, key);
    say["time"] = Now();
    say["zanNum"] = 0;
    say["commentNum"] = 0;
    // Appending keeps says_ oldest first with rising ids.
    says_.push_back(Say{std::move(say), {}, {}});
    return Success();
}

HttpReply CircleSocialPaths::Feed(const Fields& fields, const std::string& path) {
    std::lock_guard lock(mutex_);
    const std::string role = Field(fields, "roleId");
    // A missing or unreadable "beginId" reads as 0 and so gives the first page.
    const long before = Number(Field(fields, "beginId"));
    const auto followed = follows_.find(role);
    // The world feed shows every say and "getSomeOneSays" only the role's own. What is left,
    // "getSays", shows the role's own says and those of the roles it follows.
    auto shown = [&](const Say& say) {
        const std::string author = say.say.value("roleId", "");
        if (path == "getWorldSays") return true;
        if (path == "getSomeOneSays") return author == role;
        return author == role || (followed != follows_.end() && followed->second.count(author) > 0);
    };
    nlohmann::json page = nlohmann::json::array();
    // Walks from the newest say back. Only shown says fill the page, so hidden ones in between do
    // not shorten it.
    for (auto it = says_.rbegin(); it != says_.rend() && page.size() < kPage; ++it) {
        // The bound itself is left out, so no say comes twice. With 25 shown says, the first page
        // holds ids 25 to 16, "beginId" 16 gives 15 to 6, and "beginId" 6 gives 5 to 1.
        if (before > 0 && it->say.value("id", 0) >= before) continue;
        if (shown(*it)) page.push_back(EntryOf(*it));
    }
    return Json(page);
}

HttpReply CircleSocialPaths::SayById(const Fields& fields) {
    std::lock_guard lock(mutex_);
    const long id = Number(Field(fields, "sayId"));
    for (const Say& say : says_)
        if (say.say.value("id", 0) == id) return Json(EntryOf(say));
    // An unknown id gets a blank body, which is not JSON, in contrast to the "success" answer of
    // the changing paths.
    return {200, ""};
}

HttpReply CircleSocialPaths::SayComments(const Fields& fields) {
    std::lock_guard lock(mutex_);
    const long id = Number(Field(fields, "sayId"));
    // Here "beginId" is a lower bound: comments with a greater id follow, oldest first and without
    // a page limit, the reverse of Feed. With 0 all comments of the say come back.
    const long after = Number(Field(fields, "beginId"));
    nlohmann::json list = nlohmann::json::array();
    for (const Say& say : says_) {
        if (say.say.value("id", 0) != id) continue;
        // Comments go into the list as objects, not as JSON text. An unknown say gives "[]".
        for (const auto& comment : say.comment)
            if (comment.value("id", 0) > after) list.push_back(comment);
    }
    return Json(list);
}

HttpReply CircleSocialPaths::LastSay(const Fields& fields) {
    std::lock_guard lock(mutex_);
    const std::string role = Field(fields, "roleId");
    // The first match from the back is the role's newest say. A role without one gets an empty
    // text for "say", so the key is there either way.
    for (auto it = says_.rbegin(); it != says_.rend(); ++it)
        if (it->say.value("roleId", "") == role) return Json({{"say", it->say.dump()}});
    return Json({{"say", ""}});
}

HttpReply CircleSocialPaths::Zan(const Fields& fields) {
    std::lock_guard lock(mutex_);
    const long id = Number(Field(fields, "sayId"));
    for (Say& say : says_) {
        if (say.say.value("id", 0) != id) continue;
        // Like ids count from 1 within each say; size plus one stays unique because likes are only
        // ever added. A second like of the same role is one more record and counts again.
        say.zan.push_back({{"id", static_cast<int>(say.zan.size()) + 1},
                           {"sayId", id},
                           {"serverId", Field(fields, "serverId")},
                           {"roleId", Field(fields, "roleid")},
                           {"name", Field(fields, "name")},
                           {"clan", Field(fields, "clan")},
                           {"guildname", Field(fields, "guildname")},
                           {"time", Now()},
                           {"state", 0}});
        // The count is part of the say's own record and has to follow the list, since a feed entry
        // carries both.
        say.say["zanNum"] = say.zan.size();
        return Success();
    }
    return Success(false);
}

HttpReply CircleSocialPaths::Comment(const Fields& fields) {
    std::lock_guard lock(mutex_);
    const long id = Number(Field(fields, "sayId"));
    for (Say& say : says_) {
        if (say.say.value("id", 0) != id) continue;
        // One counter serves the comments of all says, so an id names a comment without its say;
        // DeleteComment depends on that.
        const int comment = nextComment_++;
        say.comment.push_back({{"id", comment},
                               {"saysId", id},
                               {"serverId", Field(fields, "serverId")},
                               {"roleId", Field(fields, "roleId")},
                               {"name", Field(fields, "name")},
                               {"clan", Field(fields, "clan")},
                               {"guildname", Field(fields, "guildname")},
                               {"comments", Field(fields, "comments")},
                               {"toCommentId", Field(fields, "toCommentId")},
                               {"time", Now()},
                               {"state", 0}});
        say.say["commentNum"] = say.comment.size();
        // The new id goes back as text, though the stored record holds it as a number.
        return Json({{"success", "true"}, {"id", std::to_string(comment)}});
    }
    return Success(false);
}

HttpReply CircleSocialPaths::DeleteShare(const Fields& fields) {
    std::lock_guard lock(mutex_);
    const long id = Number(Field(fields, "sayId"));
    const std::string role = Field(fields, "roleId");
    const auto before = says_.size();
    // Id and author must both match, so a role can delete only says stored under its own id. Likes
    // and comments go with the say, and its id is not given out again because nextSay_ only rises.
    std::erase_if(says_, [&](const Say& say) {
        return say.say.value("id", 0) == id && say.say.value("roleId", "") == role;
    });
    // A smaller list is the sign that something matched; otherwise the answer is "false".
    return Success(says_.size() < before);
}

HttpReply CircleSocialPaths::DeleteComment(const Fields& fields) {
    std::lock_guard lock(mutex_);
    const long id = Number(Field(fields, "id"));
    bool removed = false;
    // The request names no say, so all of them are searched. The |= keeps an earlier hit when
    // later says have none.
    for (Say& say : says_) {
        removed |=
            std::erase_if(say.comment, [id](const nlohmann::json& c) { return c.value("id", 0) == id; }) > 0;
        // Recounted for each say, changed or not, which keeps "commentNum" equal to the list.
        say.say["commentNum"] = say.comment.size();
    }
    return Success(removed);
}

// ---- Albums.

HttpReply CircleSocialPaths::UploadPhotos(const Fields& fields) {
    std::lock_guard lock(mutex_);
    // Creates the album on first use, before the key is checked. After a refused upload the role
    // therefore has an empty album, and "getPhotoInfo" answers a record for it and not "null".
    Album& album = albums_[Field(fields, "roleId")];
    const std::string key = Field(fields, "photo1");
    if (key.empty()) return Success(false);
    album.keys.push_back(key);
    std::string joined;
    // The comma goes before each key but the first: keys a and b give "a,b". The test on joined
    // works because empty keys are not stored.
    for (const auto& k : album.keys) joined += (joined.empty() ? "" : ",") + k;
    return Json({{"success", "true"}, {"photoAddr", joined}});
}

HttpReply CircleSocialPaths::DeletePhotos(const Fields& fields) {
    std::lock_guard lock(mutex_);
    Album& album = albums_[Field(fields, "roleId")];
    const long site = Number(Field(fields, "site"));
    // Sites count from 1, so of three photos site 2 is index 1, and the third then becomes site 2.
    // A missing or unreadable site reads as 0 and is refused.
    if (site < 1 || site > static_cast<long>(album.keys.size())) return Success(false);
    album.keys.erase(album.keys.begin() + (site - 1));
    return Success();
}

HttpReply CircleSocialPaths::ChangeAvator(const Fields& fields) {
    std::lock_guard lock(mutex_);
    Album& album = albums_[Field(fields, "roleId")];
    const long site = Number(Field(fields, "site"));
    // Unlike in DeletePhotos, 0 is accepted; it is also the value an album starts with. The upper
    // end is the number of photos, so an empty album takes only 0.
    if (site < 0 || site > static_cast<long>(album.keys.size())) return Success(false);
    album.avator = static_cast<int>(site);
    return Success();
}

HttpReply CircleSocialPaths::PhotoInfo(const Fields& fields) {
    std::lock_guard lock(mutex_);
    const std::string role = Field(fields, "oppositeRoleId");
    // find, not [], so that asking about a role does not create an album for it.
    const auto found = albums_.find(role);
    if (found == albums_.end()) return {200, "null"};
    std::string joined;
    for (const auto& k : found->second.keys) joined += (joined.empty() ? "" : ",") + k;
    // The server id is echoed from the request, not looked up. The like count travels as text,
    // while "avator" is a number.
    return Json({{"roleId", role},
                 {"serverId", Field(fields, "oppositeServerId")},
                 {"addrs", joined},
                 {"avator", found->second.avator},
                 {"number1", 0},
                 {"number2", 0},
                 {"number3", 0},
                 {"number4", 0},
                 {"number5", 0},
                 {"zan", std::to_string(found->second.likes.size())}});
}

HttpReply CircleSocialPaths::PhotoZan(const Fields& fields) {
    std::lock_guard lock(mutex_);
    // The "my" fields describe the liker, the "opposite" one the album's owner. An owner without
    // an album gets one here, so "getPhotoInfo" then shows an empty "addrs" and "zan" as "1".
    albums_[Field(fields, "oppositeRoleId")].likes.push_back({{"roleId", Field(fields, "myRoleId")},
                                                              {"serverId", Field(fields, "myServerId")},
                                                              {"name", Field(fields, "name")},
                                                              {"level", Field(fields, "level")},
                                                              {"clan", Field(fields, "clan")},
                                                              {"avator", Field(fields, "avator")}});
    return Success();
}

HttpReply CircleSocialPaths::PhotoZanInfo(const Fields& fields) {
    std::lock_guard lock(mutex_);
    nlohmann::json list = nlohmann::json::array();
    if (const auto found = albums_.find(Field(fields, "roleId")); found != albums_.end())
        for (const auto& like : found->second.likes) list.push_back(like.dump());
    return Json(list);
}

// ---- Signatures.

HttpReply CircleSocialPaths::SignWords(const Fields& fields) {
    std::lock_guard lock(mutex_);
    const std::string role = Field(fields, "roleId");
    // A new map entry is null, which tells a first signature from a change. The id is given only
    // then, so later changes keep it. The voice address and length are left alone, as words and
    // voice share one record.
    nlohmann::json& sign = signs_[role];
    if (sign.is_null())
        sign = {{"id", std::to_string(nextSign_++)}, {"roleId", role}, {"sighAddr", ""}, {"time", "0"}};
    sign["serverId"] = Field(fields, "serverId");
    sign["words"] = Field(fields, "words");
    sign["dateTime"] = std::to_string(Now());
    return Success();
}

HttpReply CircleSocialPaths::SignVoice(const Fields& fields) {
    std::lock_guard lock(mutex_);
    const std::string role = Field(fields, "roleId");
    nlohmann::json& sign = signs_[role];
    // The counterpart of SignWords: a first voice signature starts with empty words, so both keys
    // exist whichever is set first, and existing words are kept.
    if (sign.is_null()) sign = {{"id", std::to_string(nextSign_++)}, {"roleId", role}, {"words", ""}};
    sign["serverId"] = Field(fields, "serverId");
    sign["sighAddr"] = Field(fields, "url");
    sign["time"] = Field(fields, "voiceSeconds");
    sign["dateTime"] = std::to_string(Now());
    return Success();
}

HttpReply CircleSocialPaths::SignInfo(const Fields& fields) {
    std::lock_guard lock(mutex_);
    const auto found = signs_.find(Field(fields, "roleId"));
    if (found == signs_.end()) return Success(false);
    // A copy, so that "success" is added to the answer and not to the stored signature.
    nlohmann::json answer = found->second;
    answer["success"] = "true";
    return Json(answer);
}

HttpReply CircleSocialPaths::DeleteSign(const Fields& fields) {
    std::lock_guard lock(mutex_);
    const auto found = signs_.find(Field(fields, "roleId"));
    if (found == signs_.end()) return Success(false);
    // Only the voice part is cleared. The words, id and date stay, so "getSignInfo" still succeeds
    // afterwards.
    found->second["sighAddr"] = "";
    found->second["time"] = "0";
    return Success();
}

// ---- The ranking: authors by the likes their says collected.

HttpReply CircleSocialPaths::Rank(const Fields& fields) {
    std::lock_guard lock(mutex_);
    // Keyed by role id, so the rows start out in the text order of the ids, which later settles
    // ties.
    std::map<std::string, std::pair<std::string, int>> scores;
    for (const Say& say : says_) {
        auto& [name, score] = scores[say.say.value("roleId", "")];
        // Overwritten by each say in turn; as says_ runs oldest first, the name on the author's
        // newest say remains.
        name = say.say.value("name", "");
        // Counts the likes of the says still kept, so deleting a say lowers its author's score.
        score += static_cast<int>(say.zan.size());
    }
    std::vector<std::pair<std::string, std::pair<std::string, int>>> rows(scores.begin(), scores.end());
    // Most likes first; the stable sort keeps equal scores in id order. With just the two starting
    // says, both at 0, "3000101" is first and "7002" second, as "3" sorts before "7".
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second.second > b.second.second; });
    nlohmann::json list = nlohmann::json::array();
    // Stays 0 for a role without a say, since only authors have a row.
    int myRank = 0;
    int myHits = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [role, entry] = rows[i];
        list.push_back({{"roleId", role},
                        {"serverId", "1"},
                        {"clan", "1"},
                        {"name", entry.first},
                        {"score", entry.second},
                        {"giftNum", 0},
                        {"signAddr", ""},
                        {"voiceSeconds", 0}});
        if (role == Field(fields, "roleId")) {
            // Ranks count from 1, so row 0 is rank 1.
            myRank = static_cast<int>(i) + 1;
            myHits = entry.second;
        }
    }
    // The rows travel as JSON text, and no rows as an empty text, not "[]". Week and total hits
    // are the same number, as likes are not split by time.
    return Json({{"rankData", list.empty() ? "" : list.dump()},
                 {"myRank", std::to_string(myRank)},
                 {"myWeekHits", std::to_string(myHits)},
                 {"myAllHits", std::to_string(myHits)}});
}

HttpReply CircleSocialPaths::Attention(const Fields& fields, bool follow) {
    std::lock_guard lock(mutex_);
    // Feed reads this set for "getSays", so a change shows in the next page asked for. Following
    // twice leaves one entry, and dropping a role that was not followed changes nothing; both
    // still answer success.
    auto& follows = follows_[Field(fields, "myRoleId")];
    const std::string other = Field(fields, "oppositeId");
    if (follow)
        follows.insert(other);
    else
        follows.erase(other);
    return Success();
}

}  // namespace realm

// The chat proxy's traffic: sending typed and voice lines, the one intake of every line, and the
// notice lines the client writes for other subsystems' events.

#include <optional>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/ChatType.h"
#include "core/records/IdValueVO.h"
#include "core/records/NewItemPo.h"
#include "core/records/ScenePo.h"
#include "features/chat/ChatItemVO.h"
#include "features/chat/ChatLineString.h"
#include "features/chat/ChatMarkup.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatSeams.h"
#include "features/chat/ChatWireRecords.h"
#include "features/chat/MaskWord.h"
#include "features/chat/voice/VoiceMgr.h"
#include "host/prefs/Prefs.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

// Carries chat lines out to the server and brings received and locally written ones into the chat
// list. Outgoing text passes through sendChatLine, which cuts, shields and masks it and checks
// membership before SendLine hands it to the network. Incoming lines and client notices meet in
// receiveChat, which applies the player's settings, and buildChatMsg then packs them into a line
// string for AddChatMsg. Item links travel beside the text: the item's JSON is kept in a store
// under the key that the link names.
constexpr std::size_t kMaxTypedCharacters = 100;

std::string Green(const std::string& text) { return ColorUtil::buildColor(text, ColorUtil::COLOR_UI_GREEN); }

// Points into the current proxy's own data and is null when there is no proxy, so callers test it
// and fetch it anew each time.
RoleBaseInfoVO* OwnRole() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? &role->roleBaseInfo() : nullptr;
}

// The search goes on behind the inserted text, so a replacement that contains from is not expanded
// again and the loop ends. from must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void SendLine(std::int32_t channel, std::int64_t receiver, const std::string& text, std::int32_t voiceSec,
              const std::string& voiceKey) {
    NetMgr* net = NetMgr::Existing();
    // Without a network manager the line is dropped silently; nothing is queued for later.
    if (!net) return;
    // The voice key travels as raw bytes, and receiveChat turns them back into a string. Typed
    // lines pass length 0 and an empty key.
    const Message::chat::ChatRequest request{channel, receiver, text, voiceSec,
                                             std::vector<std::uint8_t>(voiceKey.begin(), voiceKey.end())};
    net->SendWritten(ProtocolIn::CMD_GM_MSG, wire::Fields(request));
}

// The scene links of a broadcast: "[name]" in green, each followed by ",".
std::string SceneLinks(const std::vector<std::int32_t>& scenes) {
    std::string links;
    for (const std::int32_t id : scenes) {
        // A scene without a static row still gets its link, with "[]" as label. Scene 12 gives the
        // target 10.12.0.0.0.
        const ScenePo* row = StaticDataManager::Instance().GetStaticData<ScenePo>(id);
        links += "<href=10." + std::to_string(id) + ".0.0.0>" +
                 Green("[" + (row ? row->name : std::string()) + "]") + "</href>,";
    }
    return links;
}

std::string ItemJson(const ItemVO& vo) { return ChatItemVO::buildChatItemVoByItemVo(vo).ToJson(); }

}  // namespace

// Entry for text the player typed. Lines the client composes call sendChatLine with typed false,
// so that their own link markup does not go through ShieldAttachmentMarks.
void ChatProxy::sendChat(const std::string& s, std::int32_t channel, bool needAddHistory,
                         std::int64_t receiver, bool maskWords) {
    sendChatLine(s, channel, needAddHistory, receiver, maskWords, true);
}

void ChatProxy::sendChatLine(std::string s, std::int32_t channel, bool needAddHistory, std::int64_t receiver,
                             bool maskWords, bool typed) {
    // Cleared before any check, so a refused line empties it too. dicSendItemVoJasonStr, in
    // contrast, is cleared only at the end and survives a refusal.
    dicInputEquip.clear();
    if (s.empty()) {
        PopTips::ShowPopTips("大侠，请输入聊天内容哦！");
        return;
    }
    // The length is measured on the result of buildOriginalString, while the cut works on s
    // itself. A count of exactly 100 passes uncut.
    if (ChatMarkup::CodePoints(StringUtil::buildOriginalString(s)) > kMaxTypedCharacters)
        s = ChatMarkup::CutToCodePoints(s, kMaxTypedCharacters);
    // Typed tags go whole: what another player's tags may do is decided where the line arrives.
    const std::string asTyped = s;
    // asTyped was copied before this step, so the input history gets the player's own wording,
    // already cut to length but neither shielded nor masked.
    if (typed) s = ChatMarkup::ShieldAttachmentMarks(s);
    // A private line with a masked word is refused outright; on other channels the words are
    // masked and the line goes on.
    if (maskWords && MaskWord::Instance().BlMaskWords(s)) {
        if (channel == ChatType::CHAT_TYPE_CHANNEL_PRIVATE) {
            PopTips::ShowPopTips("含有违禁字符，无法执行改操作");
            return;
        }
        s = MaskWord::Instance().MaskWords(s);
    }
    // Membership is checked only for the channel in question: a guild line, for example, asks
    // about neither team nor group.
    const bool noTeam = channel == ChatType::CHAT_TYPE_CHANNEL_TEAM && !SharedFactsSeams::HasMyTeam();
    const auto& hasGroup = ChatSeams::Instance().hasMyGroup;
    const bool noGroup = channel == ChatType::CHAT_TYPE_CHANNEL_RAID && !(hasGroup());
    if (noTeam || noGroup) {
        const std::string text = noTeam ? "您目前不在队伍中" : "您目前不在团队中";
        // The refusal is shown as a local plain-text line in the same channel, from sender 0, and
        // nothing reaches the server.
        receiveChat(channel, 0, "1", 0, text, 0, 0, 0, 0, {}, ChatType::CHAT_SHOW_TYPE_PRUE_TEXT);
        PopTips::ShowPopTips(text);
        isShowNotInTeamTips = false;
        return;
    }
    if (channel == 0) return;
    const std::string text = SendStr2(s);
    const RoleBaseInfoVO* own = OwnRole();
    // Up to level 25 a current-channel line is only shown locally through receiveChat and is not
    // sent; from 26 on it goes to the server. With no own role known it is sent as well.
    if (channel == ChatType::CHAT_TYPE_CHANNEL_CURRENT && own && own->level <= 25) {
        receiveChat(channel, own->roleid, own->name(), own->camp, text, 0, own->level, own->clan, own->gender,
                    {}, ChatType::CHAT_SHOW_TYPE_NORMAL);
    } else {
        SendLine(channel, receiver, text, 0, {});
    }
    if (needAddHistory) addEnterHistory(asTyped, text);
    dicSendItemVoJasonStr.clear();
}

// Skips the length, word and membership checks of sendChatLine, and shows nothing locally. Channel
// 0 is dropped, as it is for text.
void ChatProxy::sendVoice(const std::string& s, std::int32_t channel, const std::string& key,
                          std::int32_t audioLength, std::int64_t receiver) {
    if (channel == 0) return;
    SendLine(channel, receiver, s, audioLength, key);
}

void ChatProxy::sendPrivateChat(std::int64_t roleID, const std::string& s) {
    if (roleID == 0)
        PopTips::ShowPopTips("玩家不存在");
    else if (s.empty())
        PopTips::ShowPopTips("请输入密聊内容");
}

void ChatProxy::sendInviteToTeam(const TeamShout& vo, std::int32_t channel) {
    // The link target starts with kind 3, followed by the team's data: team 5, captain 77, levels
    // 20 to 40 and type 1 give 3.5.77.20.40.1. The order of these numbers is the link's format, so
    // keep it.
    const std::string body = "<href=3." + std::to_string(vo.teamId) + "." + std::to_string(vo.captainId) +
                             "." + std::to_string(vo.minLv) + "." + std::to_string(vo.maxLv) + "." +
                             std::to_string(vo.dataType) + ">" + vo.text + "</href>";
    // Sent without word masking and without an entry in the input history; the length limit and
    // the membership checks of sendChatLine still apply.
    sendChatLine(body, channel, false, 0, false, false);
    PopTips::ShowPopTips("喊话成功");
}

void ChatProxy::sendGangHanHua(std::int32_t cur, std::int32_t max, const std::string& value,
                               std::int32_t channel) {
    const RoleBaseInfoVO* own = OwnRole();
    // The link needs the own guild id and name, so nothing is sent without a role.
    if (!own) return;
    // The guild name and the shout are players' texts: escaped, they cannot close the link early
    // or forge another one beside it.
    const std::string body =
        "<href=16." + std::to_string(own->guildId) + ".0.0.0.0><color=#399ef4><color=#56ff66>帮会" +
        ChatMarkup::EscapeTyped(own->guild) + "(" + std::to_string(cur) + "/" + std::to_string(max) +
        "人)</color><color=#fff3af>" + ChatMarkup::EscapeTyped(value) + "</color>【点击响应】</color></href>";
    sendChatLine(body, channel, false, 0, false, false);
}

// Takes server lines and local notices alike. status is the voice length: 0 means a text line, and
// any other value means that datas holds the voice key.
void ChatProxy::receiveChat(std::int32_t type, std::int64_t roleID, const std::string& roleName,
                            std::int32_t faction, const std::string& msgContent, std::int32_t status,
                            std::int32_t roleLV, std::int32_t roleClan, std::int32_t gender,
                            const std::vector<std::uint8_t>& datas, std::int32_t chatShowType) {
    if (type == ChatType::CHAT_TYPE_CHANNEL_HORN) {
        // The horn display comes in addition to the chat line: there is no return here, so the
        // message goes on to the channel as well.
        SendNotification(NotificationConstant::HORN_UI_SHOW,
                         IdValueVO<std::string, std::string, bool>(
                             roleName, StringUtil::replaceQualityColor0(msgContent), false));
    } else if (type == ChatType::CHAT_TYPE_CHANNEL_RECRUIT ||
               type == ChatType::CHAT_TYPE_CHANNEL_RAID_RECRUIT) {
        // Only the value 1 turns the level filter on; an unset option reads as -1 and lets every
        // recruiting line through.
        if (host::Prefs::GetInt(CHAT_SETTING_RECRUIT_SHOW_ME, -1) == 1) {
            const RoleBaseInfoVO* own = OwnRole();
            const std::int32_t level = own ? own->level : 0;
            bool outside = false;
            // Hides the line when the own level lies outside a range it names: at level 25,
            // "20-40" stays and "30-40" is hidden. A piece without a dash is read whole for both
            // ends, so "30" means exactly 30. Unreadable ranges are passed over, and a line
            // without any range is kept.
            StringUtil::REGEX_RECRUIT.ForEachMatch(msgContent, [&](const Regex::Match& m) {
                const std::string_view piece = m.Text(1);
                const std::size_t dash = piece.find('-');
                const auto low = StringUtil::TryParseInt(piece.substr(0, dash));
                const auto high = StringUtil::TryParseInt(piece.substr(dash + 1));
                if (!low || !high) return true;
                outside = level < *low || level > *high;
                return !outside;
            });
            if (outside) return;
        }
    } else if (type == ChatType::CHAT_TYPE_CHANNEL_SYSTEM) {
        if (host::Prefs::GetInt(CHAT_SETTING_SYSTEM_ME, -1) == 1) return;
    }
    // The line string cannot carry its separators in these fields: such a line is dropped.
    const auto unfit = [](const std::string& text) { return text.find_first_of("^|") != std::string::npos; };
    // The voice key is tested only when there is a voice length, because a text line is built with
    // the fixed key "0" and ignores datas.
    if (unfit(msgContent) || unfit(roleName) || (status != 0 && unfit({datas.begin(), datas.end()}))) return;
    if (status == 0) {
        buildChatMsg(type, msgContent, roleID, faction, roleName, roleLV, roleClan, gender, 0, "0", 0,
                     chatShowType);
        return;
    }
    const std::string key(datas.begin(), datas.end());
    buildChatMsg(type, msgContent, roleID, faction, roleName, roleLV, roleClan, gender, 0, key, status,
                 chatShowType);
    // Uses the option of the tab now open, not of the line's own channel. The clip is fetched only
    // at 2; an unset option counts as 1. The line is already in the list by then.
    if (host::Prefs::GetInt(ChatType::getAudioSettingByTab(currentTab), 1) == 2) {
        VoiceMgr::getInstance().httpGetVoice(key);
    }
}

// Gathers the values into named fields, so that the separators and their order stay the business
// of ChatLineString::Build. The unnamed number is ignored.
void ChatProxy::buildChatMsg(std::int32_t channel, const std::string& body, std::int64_t sender,
                             std::int32_t faction, const std::string& senderName, std::int32_t senderLv,
                             std::int32_t senderClan, std::int32_t senderGender, std::int32_t,
                             const std::string& voiceIndex, std::int32_t voiceSec,
                             std::int32_t chatShowType) {
    ChatLineString::Fields fields;
    fields.channel = channel;
    fields.body = body;
    fields.sender = sender;
    fields.senderName = senderName;
    fields.senderLv = senderLv;
    fields.voiceKey = voiceIndex;
    fields.senderClan = senderClan;
    fields.senderGender = senderGender;
    fields.showType = chatShowType;
    fields.voiceSec = voiceSec;
    fields.faction = faction;
    loadEmotionPic();
    AddChatMsg(ChatLineString::Build(fields));
}

// Notices take the same way as received lines, so the settings and the separator check apply to
// them: a system notice is not listed while system lines are switched off, and a text holding '^'
// or '|' is dropped.
void ChatProxy::Notice(std::int32_t channel, std::int64_t sender, const std::string& name,
                       const std::string& text) {
    receiveChat(channel, sender, name, 0, text, 0, 0, 0, 0, {}, ChatType::CHAT_SHOW_TYPE_PRUE_TEXT);
}

void ChatProxy::notInTeamChatTip() {
    const std::string text = "您尚未加入队伍，请先加入一个队伍";
    Notice(ChatType::CHAT_TYPE_CHANNEL_TEAM, 0, "1", text);
    PopTips::ShowPopTips(text);
}

void ChatProxy::notInGuildChatTip() {
    const std::string text = "您尚未加入帮会，请先加入一个帮会";
    Notice(ChatType::CHAT_TYPE_CHANNEL_GUILD, 0, "1", text);
    PopTips::ShowPopTips(text);
}

// The item id serves both as the key inside the link and as the key of the stored JSON. The two
// must stay equal, or the link would name an entry that is not there.
void ChatProxy::receiveGetItemChat(const ItemVO& vo, std::int32_t num) {
    Notice(ChatType::CHAT_TYPE_CHANNEL_GET_ITEM, 0, "",
           "你获得了" + Green(std::to_string(num)) + "个" + buildShowEquipString(vo.itemId, vo.itemId));
    addReceiveItemVoJasonStr(std::to_string(vo.itemId), vo);
}

void ChatProxy::receiveResourceChat(std::int32_t resourceId, std::int32_t num) {
    Notice(ChatType::CHAT_TYPE_CHANNEL_GET_ITEM, 0, "",
           "你获得了" + Green(std::to_string(num) + buildShowItemString(resourceId)));
    // A resource has no item record of its own, so one with just the id is made to give the store
    // its JSON.
    ItemVO item;
    item.itemId = resourceId;
    addReceiveItemVoJasonStr(std::to_string(resourceId), item);
}

void ChatProxy::receiveExtraExp(const std::string& total, const std::string& serverLvAddValue,
                                const std::string& doubleAddValue) {
    Notice(ChatType::CHAT_TYPE_CHANNEL_GET_ITEM, 0, "",
           "你获得经验" + Green(total) + "经验（其中双倍经验转化" + Green(doubleAddValue) + "，奋起直追加成" +
               Green(serverLvAddValue) + ")");
}

void ChatProxy::dropBroadcast(std::int32_t channel, const std::string&, const std::string& name,
                              const std::string& content, std::int64_t role,
                              const std::optional<ItemVO>& vo) {
    std::string text = content;
    // The name is escaped before it is wrapped as the client's own markup, so that tags in a
    // player's name stay plain text.
    ReplaceAll(text, "{0}",
               StringUtil::buildChatName(host::Markup::Own(ColorUtil::buildColor(
                                             "[" + StringUtil::EscapeRichText(name) + "]", "00ccff")),
                                         role));
    if (vo) {
        ReplaceAll(text, "{1}", buildShowEquipString(vo->itemId, vo->itemId));
        addReceiveItemVoJasonStr(std::to_string(vo->itemId), *vo);
    } else {
        // Without an item the placeholder is removed, so that the reader does not see a bare
        // "{1}".
        ReplaceAll(text, "{1}", "");
    }
    Notice(channel, 0, "", text);
    SendNotification(NotificationConstant::SYSTEM_BRAODCAST_UI_SHOW, text);
}

void ChatProxy::digTreasureBroadcast(std::int64_t role, const std::string& name,
                                     const std::vector<std::int32_t>& listScene) {
    // The text names the places to go to, so an empty scene list produces no announcement at all.
    if (listScene.empty()) return;
    std::string text = "{0}挖宝时引来了盗宝强盗在{1}请大家前去击败他们！";
    ReplaceAll(text, "{0}", Green("[" + StringUtil::buildChatName(host::Markup::Escape(name), role) + "]"));
    ReplaceAll(text, "{1}", SceneLinks(listScene));
    Notice(ChatType::CHAT_TYPE_CHANNEL_SYSTEM, 0, "", text);
    // Sent independently of the chat line: the on-screen broadcast goes out even when the settings
    // keep system lines off the list.
    SendNotification(NotificationConstant::SYSTEM_BRAODCAST_UI_SHOW, text);
}

void ChatProxy::tianGangBroad(const std::vector<std::int32_t>& listScene) {
    if (listScene.empty()) return;
    std::string text = "天道因果，正道轮回，赏善罚恶使已出现在{0}请速速前往寻之击败!";
    ReplaceAll(text, "{0}", SceneLinks(listScene));
    Notice(ChatType::CHAT_TYPE_CHANNEL_SYSTEM, 0, "", text);
    SendNotification(NotificationConstant::SYSTEM_BRAODCAST_UI_SHOW, text);
}

// Unlike the scene broadcasts, this one names the maker as the line's sender and sends no
// on-screen notification. An item without a static row leaves the level blank.
void ChatProxy::equiqMakeBroad(std::int64_t role, const std::string& name, std::int32_t item) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(item);
    std::string text = "{0}在用心打造{1}级装备时，一时间爆光冲天，{2}璀璨闪耀，顿时欣喜万分。";
    ReplaceAll(text, "{0}", Green("[" + StringUtil::buildChatName(host::Markup::Escape(name), role) + "]"));
    ReplaceAll(text, "{1}", row ? row->GetLegendLevel() : std::string());
    ReplaceAll(text, "{2}", buildShowItemString(item));
    Notice(ChatType::CHAT_TYPE_CHANNEL_SYSTEM, role, name, text);
}

void ChatProxy::giftMessge(std::int32_t, std::int64_t senderID, const std::string& senderName,
                           std::int32_t num, std::int32_t, std::int32_t itemID) {
    const std::string text =
        Green("[" + StringUtil::buildChatName(host::Markup::Escape(senderName), senderID) + "]") +
        "向您赠送了" + std::to_string(num) + "份" + buildShowItemString(itemID);
    Notice(ChatType::CHAT_TYPE_CHANNEL_SYSTEM, senderID, senderName, text);
}

// Links to an item by its static id alone, as kind 1: item 501 gives 1.501.0.0.0. The colour is
// named by quality, as in quality_3, and falls back to quality_0 when the row is missing.
std::string ChatProxy::buildShowItemString(std::int32_t itemID) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemID);
    const std::string label = "<color=#quality_" + std::to_string(row ? row->quality : 0) + ">[" +
                              KitLite::GetItemName(row, nullptr) + "]</color>";
    return "<href=1." + std::to_string(itemID) + ".0.0.0>" + label + "</href>";
}

// Links to one particular item as kind 2, by the own user id and dicKey: user 88 and key 501 give
// 2.88.501.0.0. itemID only supplies the label and its colour, so the details must be stored under
// dicKey. The unnamed text is ignored.
std::string ChatProxy::buildShowEquipString(std::int32_t itemID, std::int64_t dicKey, const std::string&) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemID);
    const std::string label = "<color=#quality_" + std::to_string(row ? row->quality : 0) + ">[" +
                              KitLite::GetItemName(row, nullptr) + "]</color>";
    const RoleBaseInfoVO* own = OwnRole();
    return "<href=2." + std::to_string(own ? own->userId : 0) + "." + std::to_string(dicKey) + ".0.0>" +
           label + "</href>";
}

void ChatProxy::addReceiveItemVoJasonStr(const std::string& key, const ItemVO& vo) {
    addReceiveJasonStr(key, ItemJson(vo));
}

void ChatProxy::addSendItemVoJasonStr(const std::string& key, const ItemVO& vo) {
    const std::string json = ItemJson(vo);
    // A known key has its JSON replaced in place, so the entries keep the order in which they were
    // first added and no key appears twice.
    for (auto& [known, value] : dicSendItemVoJasonStr) {
        if (known == key) {
            value = json;
            return;
        }
    }
    dicSendItemVoJasonStr.emplace_back(key, json);
}

void ChatProxy::addReceiveJasonStr(const std::string& key, const std::string& jason) {
    // A full store lets one entry go (the smallest key) before a new key comes in.
    if (dicReceiveItemVoJasonStr.size() >= kMaxReceivedItems && !dicReceiveItemVoJasonStr.count(key))
        dicReceiveItemVoJasonStr.erase(dicReceiveItemVoJasonStr.begin());
    // Overwrites the entry of a known key; the check above lets such a key in without evicting
    // another.
    dicReceiveItemVoJasonStr[key] = jason;
}

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/IdValueVO.h"
#include "features/chat/ChatVO.h"
#include "features/chat/PrivateChatInfoVo.h"
#include "features/chat/PrivateChatRoleVo.h"
#include "host/mvc/Proxy.h"
#include "host/widgets/Graphic.h"

struct ItemVO;
namespace host {
class AudioSource;
}

// The chat model: every stored line of every channel in arrival order, the channel and tab rules,
// the input history, the markup stores (emotion pictures, item labels and the item records lines
// carry) and the private conversations kept on the device. Lines enter only through the intake
// (receiveChat, buildChatMsg), which ends in AddChatMsg.
class ChatProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "ChatProxy";

    // The channel filter keys of the stored settings; each value is its own name.
    static constexpr const char* CHAT_SETTING_WORLD = "CHAT_SETTING_WORLD";
    static constexpr const char* CHAT_SETTING_TEAM = "CHAT_SETTING_TEAM";
    static constexpr const char* CHAT_SETTING_GUILD = "CHAT_SETTING_GUILD";
    static constexpr const char* CHAT_SETTING_CAMP = "CHAT_SETTING_CAMP";
    static constexpr const char* CHAT_SETTING_CURRENT = "CHAT_SETTING_CURRENT";
    static constexpr const char* CHAT_SETTING_RECRUIT = "CHAT_SETTING_RECRUIT";
    static constexpr const char* CHAT_SETTING_RECRUIT_SHOW_ME = "CHAT_SETTING_RECRUIT_SHOW_ME";
    static constexpr const char* CHAT_SETTING_SYSTEM_ME = "CHAT_SETTING_SYSTEM_ME";

    // The received-item store never holds more.
    static constexpr std::size_t kMaxReceivedItems = 51;
    // The input history never holds more.
    static constexpr std::size_t kMaxHistory = 6;
    // A private history never holds more messages.
    static constexpr std::size_t kMaxPrivateMessages = 31;
    // An attachment whose JSON is longer is skipped.
    static constexpr std::size_t kMaxAttachmentJson = 4096;

    ChatProxy();
    static ChatProxy* Current();

    // ---- The line store.
    // Every stored line, oldest first; none before the first line.
    std::optional<std::vector<ChatVO>> chatPoList;
    std::int32_t _chatUindex = 0;
    std::int32_t sendChannel = 0;
    std::int32_t currentTab = 0;
    std::int32_t extendIndex = -1;
    bool isShowNotInTeamTips = true;
    std::vector<std::string> fastTermList;
    // Oldest first: the text as typed, the text as sent without attachments.
    std::vector<IdValueVO<std::string, std::string>> listHistory;

    // Stores every line of a line string; a line that does not read is skipped.
    void AddChatMsg(const std::string& commands);
    // Removes the channel's oldest line when it holds more than ChatType::maxChat.
    void keepChatPoListInRange(std::int32_t channel);
    // The channel's lines, oldest first; none when the store is empty or holds none of them.
    std::optional<std::vector<ChatVO>> GetChatVoListByChannel(std::int32_t channel) const;
    std::int32_t getChatUindex();
    static std::int32_t channelBelongTab(std::int32_t channel);
    static std::int32_t GetChannelMsgType(std::int32_t tab);
    // False when the channel's filter key holds a value other than 0; true without a key.
    static bool isChatSettingActive(std::int32_t channel);
    static std::int32_t getChatCD(std::int32_t channel);
    void startChatCD(std::int32_t channel);
    bool isInChatCD(std::int32_t channel);
    void chatCDTips(std::int32_t cdkey);
    static std::int32_t getWorldChatCost();
    void addEnterHistory(const std::string& key, const std::string& str);
    void openChatAndChatExtend(std::int32_t idx);
    void Reset() override;

    // ---- Sending and the intake.
    void sendChat(const std::string& s, std::int32_t channel, bool needAddHistory, std::int64_t receiver,
                  bool maskWords);
    void sendVoice(const std::string& s, std::int32_t channel, const std::string& key,
                   std::int32_t audioLength, std::int64_t receiver);
    std::string SendStr2(const std::string& s);
    std::string SendStr(const std::string& s);
    void sendPrivateChat(std::int64_t roleID, const std::string& s);
    // A team recruiting shout: the team record's fields and the shout's own text.
    struct TeamShout {
        std::int64_t teamId = 0;
        std::int64_t captainId = 0;
        std::int32_t minLv = 0;
        std::int32_t maxLv = 0;
        // 0 team, 1 raid group.
        std::int32_t dataType = 0;
        std::string text;
    };
    void sendInviteToTeam(const TeamShout& vo, std::int32_t channel);
    void sendGangHanHua(std::int32_t curCreateNum, std::int32_t maxCreateNum, const std::string& value,
                        std::int32_t channel);
    void receiveChat(std::int32_t type, std::int64_t roleID, const std::string& roleName,
                     std::int32_t faction, const std::string& msgContent, std::int32_t status,
                     std::int32_t roleLV, std::int32_t roleClan, std::int32_t gender,
                     const std::vector<std::uint8_t>& datas, std::int32_t chatShowType);
    void buildChatMsg(std::int32_t channel, const std::string& body, std::int64_t sender,
                      std::int32_t faction, const std::string& senderName, std::int32_t senderLv,
                      std::int32_t senderClan, std::int32_t senderGender, std::int32_t senderGuid,
                      const std::string& voiceIndex, std::int32_t voiceSec, std::int32_t chatShowType);
    void notInTeamChatTip();
    void notInGuildChatTip();

    // ---- Notice lines of other subsystems' events.
    void receiveGetItemChat(const ItemVO& vo, std::int32_t num);
    void receiveResourceChat(std::int32_t resourceId, std::int32_t num);
    void receiveExtraExp(const std::string& total, const std::string& serverLvAddValue,
                         const std::string& doubleAddValue);
    void dropBroadcast(std::int32_t channel, const std::string& rewards, const std::string& name,
                       const std::string& content, std::int64_t role, const std::optional<ItemVO>& vo);
    void digTreasureBroadcast(std::int64_t role, const std::string& name,
                              const std::vector<std::int32_t>& listScene);
    void tianGangBroad(const std::vector<std::int32_t>& listScene);
    void equiqMakeBroad(std::int64_t role, const std::string& name, std::int32_t item);
    void giftMessge(std::int32_t type, std::int64_t senderID, const std::string& senderName, std::int32_t num,
                    std::int32_t itemType, std::int32_t itemID);

    // ---- Markup stores.
    // Emotion key -> its frames, in the order of the frame names; filled on first use.
    using EmotionFrames = std::vector<std::pair<std::string, std::vector<host::Sprite>>>;
    const EmotionFrames& _dicDynamicEmotion();
    void loadEmotionPic();
    void loadEmotionSprite(const std::string& emotins, const std::string& atlas);
    const std::vector<host::Sprite>* getListSprite(const std::string& key);
    // Every emotion frame name in order: "biaoqing_" or "bigbiaoqing_" + key + "_" + frame.
    static const std::vector<std::string>& EmotionFrameNames();

    std::map<std::int32_t, std::string> dicInputEquip;
    // Item label -> link tag, in the order recorded; never emptied.
    std::vector<std::pair<std::string, std::string>> dicShowItemString;
    // Item key -> item JSON of the line being typed, in the order recorded.
    std::vector<std::pair<std::string, std::string>> dicSendItemVoJasonStr;
    std::map<std::string, std::string> dicReceiveItemVoJasonStr;

    std::int32_t addDicInputEquip(std::int32_t key, const std::string& name);
    static std::string buildShowItemString(std::int32_t itemID);
    static std::string buildShowEquipString(std::int32_t itemID, std::int64_t dicKey,
                                            const std::string& color = {});
    void addShowItemString(const std::string& key, const std::string& value);
    void addSendItemVoJasonStr(const std::string& key, const ItemVO& vo);
    void addReceiveItemVoJasonStr(const std::string& key, const ItemVO& vo);
    void addReceiveJasonStr(const std::string& key, const std::string& jason);

    // ---- Private conversations.
    std::string myRoleKey;
    void init();
    void updatePrivateRole(const std::optional<PrivateChatRoleVo>& vo);
    void updateAllPrivateRole(const PrivateChatRoleVo& vo);
    std::optional<PrivateChatRoleVo> readPrivateChatRole(std::int64_t roleID) const;
    std::vector<std::optional<PrivateChatRoleVo>> readAllPrivateChatRole() const;
    void deletePrivateChatRole(std::int64_t roleId);
    void deletePrivateChatInfor(std::int64_t roleId);
    void deletePrivateChatHistory(std::int64_t roleId);
    std::string readPrivateChatInfor(std::int64_t roleID) const;
    std::optional<std::vector<PrivateChatInfoVo>> readPrivateChatInforList(std::int64_t roleID) const;
    void addPrivateChatInfor(const PrivateChatInfoVo& vo);
    void addPrivateChatInfor(std::int64_t roleID, const std::string& s);
    static std::string buildPrivateChatInforString(const PrivateChatInfoVo& vo);
    static std::optional<PrivateChatInfoVo> buildPrivateChatInforVo(const std::string& s);
    static std::string buildPrivateChatRoleString(const PrivateChatRoleVo& vo);
    static std::optional<PrivateChatRoleVo> buildPrivateChatRoleVo(const std::string& s);
    static std::string validateChatHistory(const std::string& s);
    std::optional<ChatVO> buildChatVoByPrivateChatInfoVo(const std::optional<PrivateChatInfoVo>& vo);

    // ---- Voice clips decoded ahead of play, by clip id.
    std::map<std::int32_t, std::vector<float>> voiceClips;
    // Plays the samples on the source, on a clip of 20 s at 8000 samples a second.
    static void playVoice(host::AudioSource& aud, const std::vector<float>& data);

    // Lets the role model write its lines.
    static void InstallForRole();

private:
    // A notice line: no voice, show type 2.
    void Notice(std::int32_t channel, std::int64_t sender, const std::string& name, const std::string& text);
    void sendChatLine(std::string s, std::int32_t channel, bool needAddHistory, std::int64_t receiver,
                      bool maskWords, bool typed);
    std::string Convert(const std::string& s);

    EmotionFrames dicDynamicEmotion_;
};

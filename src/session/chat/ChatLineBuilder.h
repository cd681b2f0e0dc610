#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "host/tween/Tween.h"
#include "host/widgets/Graphic.h"

#include "host/scene/GameObject.h"

// The chat window's lines: the player's own lines on the right, others' on the left, each as an
// ordinary line or a red-envelope line, with the small head, the horn of a voice line and the
// sender's badges.
//
// The line record and its view come from the chat feature: any record with the fields below and
// any view component with setData(record) serve.
class ChatLineBuilder {
public:
    // What a line shows of its record.
    struct LineFields {
        std::string messageColor2;
        int32_t lv = 0;
        int32_t clan = 0;
        int32_t gender = 0;
        int64_t senderId = 0;
        std::string senderName;
        std::string voiceID;
        std::string voiceSec;
        int32_t faction = 0;
        int32_t channelId = 0;

        template <class Line>
        static LineFields Of(const Line& line) {
            return LineFields{line.messageColor2, line.lv,      line.clan,     line.gender,  line.senderId,
                              line.senderName,    line.voiceID, line.voiceSec, line.faction, line.channelId};
        }
    };

    enum class Form { Right, Left, RightRed, LeftRed };

    static constexpr const char* kRightChat = "UI/Chat/RightChatTemplate";
    static constexpr const char* kLeftChat = "UI/Chat/LeftChatTemplate";
    static constexpr const char* kRightRedChat = "UI/Chat/RightRedChatTemplate";
    static constexpr const char* kLeftRedChat = "UI/Chat/LeftRedChatTemplate";
    // Red-envelope kinds.
    static constexpr int32_t WORLD = 0;
    static constexpr int32_t GUILD = 1;

    template <class View, class Line>
    static View& createRightChat(const Line& line, bool married) {
        return Finish<View>(BuildLine(LineFields::Of(line), Form::Right, married, true), line);
    }
    template <class View, class Line>
    static View& createLeftChat(const Line& line, bool married) {
        return Finish<View>(BuildLine(LineFields::Of(line), Form::Left, married, true), line);
    }
    template <class View, class Line>
    static View& createRightRedChat(const Line& line, bool showText) {
        return Finish<View>(BuildLine(LineFields::Of(line), Form::RightRed, false, showText), line);
    }
    template <class View, class Line>
    static View& createLeftRedChat(const Line& line, bool showText) {
        return Finish<View>(BuildLine(LineFields::Of(line), Form::LeftRed, false, showText), line);
    }

    // The item record a chat line carries, copied from an owned item: the fields, the same
    // attribute lists, and the maps keyed by attribute id copied into maps keyed by the id's
    // decimal text (a missing map stays missing).
    template <class ChatItem, class Item>
    static ChatItem buildChatItemVoByItemVo(const Item& item) {
        ChatItem chat;
        chat.index = item.index;
        chat.itemId = item.itemId;
        chat.num = item.num;
        chat.bind = item.bind;
        chat.enhance = item.enhance;
        chat.type = item.type;
        chat.subType = item.subType;
        chat.locked = item.locked;
        chat.sellDttm = item.sellDttm;
        chat.select = item.select;
        chat.equipSlotLv = item.equipSlotLv;
        chat.equipmentAttrList = item.equipmentAttrList;
        chat.equipmentClearAttrList = item.equipmentClearAttrList;
        chat.equipmentRecastAttrList = item.equipmentRecastAttrList;
        chat.equipmentRecastTempAttrList = item.equipmentRecastTempAttrList;
        chat.equipmentInscriptionAttrList = item.equipmentInscriptionAttrList;
        chat.equipmentGems = item.equipmentGems;
        chat.equipmentAttrMap = TextKeys(item.equipmentAttrMap);
        chat.equipmentClearAttrMap = TextKeys(item.equipmentClearAttrMap);
        chat.equipmentInscriptionAttrMap = TextKeys(item.equipmentInscriptionAttrMap);
        chat.equipmentRecastAttrMap = TextKeys(item.equipmentRecastAttrMap);
        chat.equipmentRecastTempAttrMap = TextKeys(item.equipmentRecastTempAttrMap);
        chat.recastCount = item.recastCount;
        chat.clearCount = item.clearCount;
        chat.inscriptionItemId = item.inscriptionItemId;
        chat.speId = item.speId;
        return chat;
    }

    // The line object of one form, filled from the fields; throws std::runtime_error when the
    // form's template is missing.
    static host::GameObject& BuildLine(const LineFields& line, Form form, bool married, bool showText);
    // Asks the voice service for the clip of the key.
    static void onVoiceClick(const std::string& voiceKey);

    static constexpr const char* kLittleHeadLeft = "UI/MainUI/LittleHeadBGTemplate";
    static constexpr const char* kLittleHeadRight = "UI/MainUI/LittleHeadBGRightTemplate";

    // The school icon of the small head; the gender does not change it.
    static host::Sprite getLittleHeadIcon(int32_t clan, int32_t gender);
    // A new small head from its template (left or right form). Throws std::runtime_error when the
    // template is missing from the built-in resources.
    static host::GameObject& createLittleHeadIcon(int32_t level, int32_t clan, int32_t gender, bool left);
    // Pulses the line's horn ("Root/HornRoot/Horn") five times: a 0.15 s pause, up to 1.2 in
    // 0.15 s, back to 1 in 0.15 s. None when the line has no horn.
    static host::TweenHandle onVoiceClick(host::GameObject& line);

private:
    template <class Key, class Value>
    static std::map<std::string, Value> TextKeys(const std::map<Key, Value>& byId) {
        std::map<std::string, Value> byText;
        for (const auto& [id, value] : byId) byText.emplace(std::to_string(id), value);
        return byText;
    }
    template <class Key, class Value>
    static std::optional<std::map<std::string, Value>> TextKeys(
        const std::optional<std::map<Key, Value>>& byId) {
        if (!byId) return std::nullopt;
        return TextKeys(*byId);
    }
    template <class Key, class Value>
    static std::shared_ptr<std::map<std::string, Value>> TextKeys(
        const std::shared_ptr<std::map<Key, Value>>& byId) {
        if (!byId) return nullptr;
        return std::make_shared<std::map<std::string, Value>>(TextKeys(*byId));
    }

    template <class View, class Line>
    static View& Finish(host::GameObject& object, const Line& line) {
        View& view = object.AddComponent<View>();
        view.setData(line);
        return view;
    }
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/chat/envelope/RedEnvelopeVO.h"
#include "host/mvc/Proxy.h"

// The envelopes the server reported, world and guild together, the player's welfare packets and
// the day's grab counts, and the two requests: posting and grabbing. The server decides shares
// and amounts; the client refuses only what breaks the limits below before it asks.
class RedEnvelopeProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "RedEnvelopeProxy";

    static constexpr std::int32_t MinGoldNormal = 100;
    static constexpr std::int32_t MinGoldLuck = 100;
    static constexpr std::int32_t MinGoldKey = 500;
    static constexpr std::int32_t MinNumNormal = 10;
    static constexpr std::int32_t MinNumLuck = 10;
    static constexpr std::int32_t MinNumKey = 10;
    static constexpr std::int32_t MaxNumNormal = 100;
    static constexpr std::int32_t MaxNumLuck = 100;
    static constexpr std::int32_t MaxNumKey = 10;
    static constexpr std::int32_t maxWorldTaked = 20;
    static constexpr std::int32_t maxGuildTaked = 20;

    // The chat channels a grabbed key envelope's word is said on.
    static constexpr std::int32_t kWorldChannel = 1011;
    static constexpr std::int32_t kGuildChannel = 1019;

    RedEnvelopeProxy();
    static RedEnvelopeProxy* Current();
    // Both envelope screens refresh the own guild's record as they show, before any posting or
    // grabbing reads it.
    static void RefreshOwnGuild();

    std::int32_t _takedWorld = 0;
    std::int32_t _takedGuild = 0;
    std::int64_t _willSendWelfareIdx = 0;
    std::int32_t sendType = 0;
    std::string smallKeyBoardValue;
    // Absent until the first message.
    std::optional<std::vector<RedEnvelopeVO>> listRedEnvelope;
    // Absent until the first 17121.
    std::optional<std::vector<RedEnvelopeWelfareVO>> listRedEnvelopeWelfare;

    // ---- The list, as the server's messages change it.
    void updatelistRedEnvelope(std::vector<RedEnvelopeVO> list);
    void addRedEnvelop(const RedEnvelopeVO& vo);
    void delRedEnvelope(std::int32_t id);
    void removeGuildRedEnvelope();
    const RedEnvelopeVO* getRedEnvelop(std::int32_t id) const;
    std::optional<std::vector<RedEnvelopeVO>> getWorldRedEnveloped() const;
    std::optional<std::vector<RedEnvelopeVO>> getGuidRedEnveloped() const;
    std::int32_t getUnTakedRed() const;
    std::int32_t getOpenSendType() const;
    void setTakedNum(std::int32_t world, std::int32_t guild);

    // ---- Posting and grabbing.
    // key is what the player typed: the password of a key envelope, the message of the others.
    void sendRedEnvelope(std::int32_t redType, std::int32_t num, std::int32_t value, const std::string& key);
    void takeRedEnvelope(std::int32_t id, std::int32_t redType, std::int32_t senType, const std::string& key);
    void takeRedEnvelope(std::int32_t id);
    void quickTakeRedEnvelope();
    // The server's grab answer: the result screen, and a key envelope's word said in its channel.
    void takeAnswer(std::int32_t id, std::int32_t sendType, std::int32_t redType, std::int32_t value);

    // ---- Welfare packets.
    void clearWelfare();
    void addWelfareRed(std::int64_t index, std::int32_t num, std::int32_t itemId, std::int64_t createTime,
                       std::int64_t expireTime);
    const RedEnvelopeWelfareVO* getRedEnvelopeWelfareVO(std::int64_t idx) const;
    void setWillSendWelfareIndex(std::int64_t idx) { _willSendWelfareIdx = idx; }
    void clearExpire();

    static std::int32_t getMinGoldByType(std::int32_t type);
    static std::int32_t getMinNumByType(std::int32_t type);
    static std::int32_t getMaxNumByType(std::int32_t type);

    void Reset() override;

private:
    // Whether the guild checks of a guild posting pass; a failed check tips.
    bool guildPostingAllowed() const;
    void sendByKind(std::int32_t redType, std::int32_t num, std::int32_t value, const std::string& key);
    void sendWelfare();
    void sendAdd(std::int32_t redType, std::int32_t value, std::int32_t num, const std::string& text,
                 std::int64_t idx) const;
};

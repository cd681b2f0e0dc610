#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/config/CombatEnums.h"
#include "combat/entity/AbnormalType.h"
#include "core/records/BuffPo.h"

class EffectCache;
class IEntityChar;

// The kinds a buff row lists in its effect column; only some of them act on the client.
enum class ServerDebuffType : std::int32_t {
    attribModify = 1,
    silence = 2,
    noCure = 3,
    debar = 4,
    dizz = 5,
    shield = 6,
    keepCure = 7,
    keepHurt = 8,
    promoteSkill = 9,
    sneer = 10,
    beatBack = 11,
};

// The live buff of one template on its carrier: its begin, keep and end effects, the abnormal
// flags it imposes through the carrier's battle controller and the pose it holds the carrier in.
// Every instance of the template shares it; the battle controller keeps it by template id.
class ServerBuff {
public:
    // Making it applies its flags (and pose) to the owner at once.
    ServerBuff(const BuffPo& data, IEntityChar& owner, const glm::vec3& initPos);
    ~ServerBuff();
    ServerBuff(const ServerBuff&) = delete;
    ServerBuff& operator=(const ServerBuff&) = delete;

    void Open(int curCount, int remainTime, int skillLv, int param);
    // Ends the showing (with its end effect when asked) and takes its flags off the buff.
    void Close(bool showEndEffect);
    void HideEffect(bool hide);
    AbnormalType AbnormalStatus() const { return _curAbnormalType; }

    // The kind numbers of an effect column: "," entries, each read up to its first "|"; an entry
    // that does not start with a whole number is skipped.
    static std::vector<ServerDebuffType> ParseKinds(std::string_view effect);
    // The action of a member name; max for a name that is none.
    static ActionID ActionByName(std::string_view name);

    const std::vector<ServerDebuffType>& types() const { return _types; }
    ActionID change2Act() const { return _change2Act; }
    EffectCache* beginEffect() const { return _beginEffect; }
    EffectCache* keepEffect() const { return _keepEffect; }
    EffectCache* endEffect() const { return _endEffect; }
    const glm::vec3& initPos() const { return _initPos; }

    float meshScale = 1;
    std::int32_t buffId = 0;
    BuffPo data;
    std::int32_t overlayCount = 0;
    std::int32_t remainTime = 0;
    std::int32_t skillLv = 0;
    std::int32_t param = 0;

private:
    void ApplyFlags();
    void RemoveFlags();
    EffectCache* TakeEffect(const std::string& path);

    IEntityChar& _owner;
    glm::vec3 _initPos;  // where the carrier stood when the buff began
    AbnormalType _curAbnormalType = AbnormalType::none;
    ActionID _change2Act = ActionID::max;
    EffectCache* _beginEffect = nullptr;
    EffectCache* _keepEffect = nullptr;
    EffectCache* _endEffect = nullptr;
    std::vector<ServerDebuffType> _types;
};

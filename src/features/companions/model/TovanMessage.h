#pragma once

#include "core/wire/ByteArray.h"

class CommandManager;

namespace Message {

// Reads the companion messages into the companion model. Each decoder reads its whole message
// before the model hears of it, so a message cut short (WireFormatError, logged by the dispatch
// with its command id) changes nothing. A reply whose result is not 1 changes nothing; the listed
// results show their tip.
class TovanMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void HeroCreate(ByteArray& msg);             // 19101
    static void HeroList(ByteArray& msg);               // 19102
    static void HeroAddPointWay(ByteArray& msg);        // 19103
    static void HeroResetAddPoint(ByteArray& msg);      // 19104
    static void HeroConfirmAddPoint(ByteArray& msg);    // 19105
    static void HeroXiLian(ByteArray& msg);             // 19106
    static void HeroSkillLearn(ByteArray& msg);         // 19107
    static void HeroSkillLock(ByteArray& msg);          // 19108
    static void HeroSaveXiLian(ByteArray& msg);         // 19109
    static void HeroAddZiZhi(ByteArray& msg);           // 19110
    static void ViewHeroXiLian(ByteArray& msg);         // 19111
    static void HeroChangeName(ByteArray& msg);         // 19112
    static void HeroRecycleItem(ByteArray& msg);        // 19113
    static void HeroUpLv(ByteArray& msg);               // 19114, 19115, 19116
    static void HeroLineUp(ByteArray& msg);             // 19117
    static void HeroLock(ByteArray& msg);               // 19118
    static void HeroSetIsFight(ByteArray& msg);         // 19119
    static void HeroSetPriority(ByteArray& msg);        // 19120
    static void HeroIsFightInfo(ByteArray& msg);        // 19121
    static void HeroDead(ByteArray& msg);               // 19122
    static void HeroGetReliveList(ByteArray& msg);      // 19124
    static void HeroGetAttribute(ByteArray& msg);       // 19125
    static void HeroTotalLv(ByteArray& msg);            // 19126
    static void HeroRebirth(ByteArray& msg);            // 19127
    static void HeroFoster(ByteArray& msg);             // 19128
    static void HeroBreaktrough(ByteArray& msg);        // 19129
    static void HeroDevour(ByteArray& msg);             // 19130
    static void HeroLearnPassiveSkill(ByteArray& msg);  // 19131
    static void HeroDecompose(ByteArray& msg);          // 19132
    static void HeroPower(ByteArray& msg);              // 19133
};

}  // namespace Message

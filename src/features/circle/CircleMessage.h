#pragma once

class ByteArray;
class CommandManager;
struct PersonalInfoVO;

namespace Message {

// The friend circle's server messages, as far as the client reads them today: the personal card
// (6010), which the mentorship asks for about its teacher and students.
class CircleMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void GetCircleData(ByteArray& msg);
    static void OnCircleData(const PersonalInfoVO& record);
};

}  // namespace Message

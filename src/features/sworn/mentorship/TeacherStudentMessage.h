#pragma once

#include "features/sworn/mentorship/TeacherStudentRecords.h"

class ByteArray;
class CommandManager;

namespace Message {

// The mentorship's server messages: each reads its record whole, then updates the mentorship
// model, raises its notification or shows its tip.
class TeacherStudentMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void onRecommendResponse(ByteArray& msg);
    static void onStudentReceiveOpenUI(ByteArray& msg);
    static void onStudentConfirm(ByteArray& msg);
    static void onCreate(ByteArray& msg);
    static void onStudyResponse(ByteArray& msg);
    static void onStudyConfirmResponse(ByteArray& msg);
    static void onTeachResponse(ByteArray& msg);
    static void onFinishResponse(ByteArray& msg);
    static void onDisPoseAlert(ByteArray& msg);
    static void onFinishAlert(ByteArray& msg);
    static void onLocationSet(ByteArray& msg);
    static void onMentorShipResponse(ByteArray& msg);
    static void onMENTORCONFIGResponse(ByteArray& msg);

    static void OnRecommend(const MentorRecommendAnswer& record);
    static void OnMentorShip(const MentorShipAnswer& record);
    static void OnConfig(const MentorConfigAnswer& record);
};

}  // namespace Message

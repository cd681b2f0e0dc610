/*
 * Turns the start of a timeline clip into a STORY_QTE message whose one parameter is the event's
 * number as text.
 */
#include "camera/story/QTETimelineBehaviour.h"

#include <any>
#include <string>

#include <nlohmann/json.hpp>

#include "base/log/DebugUtil.h"
#include "core/bus/MessagerMgr.h"
#include "host/timeline/PlayableDirector.h"

void QTETimelineBehaviour::OnBehaviourPlay() const {
    DebugUtil::log("开始QTE qteId:" + std::to_string(qteId), DebugUtil::INFO);
    MsgArgs args;
    args.paramList.emplace_back(std::to_string(qteId));
    MessagerMgr::getInstance().sendMessage(std::any(static_cast<const void*>(this)), "STORY_QTE", args);
}

void QTETimelineBehaviour::RegisterClipType() {
    host::PlayableDirector::RegisterClipType(kClipType, [](const nlohmann::json& properties) {
        // The behaviour lives only for this call, so the pointer it sends along as sender must not
        // be kept. A missing or non-integer qteId leaves 0, and the message still goes out.
        QTETimelineBehaviour behaviour;
        if (const auto found = properties.find("qteId");
            found != properties.end() && found->is_number_integer())
            behaviour.qteId = found->get<std::int32_t>();
        behaviour.OnBehaviourPlay();
    });
}

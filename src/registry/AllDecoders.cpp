/*
 * Lists the decoder registration functions in one fixed table and hands out a view of it.
 */
#include "registry/AllDecoders.h"

#include "core/errors/ServerMessage.h"
#include "login/RoleMessage.h"
#include "login/UserMessage.h"
#include "session/errors/ErrorCodeMessage.h"
#include "world/SceneMessage.h"

std::span<const CommandManager::Registration> AllDecoders() {
    // Static storage is required: the returned span doesn't own the entries and would dangle over
    // a local array.
    static constexpr CommandManager::Registration decoders[] = {
        &Message::ErrorCodeMessage::RegisterDecoders, &Message::ServerMessage::RegisterDecoders,
        &Message::UserMessage::RegisterDecoders,      &Message::RoleMessage::RegisterDecoders,
        &Message::SceneMessage::RegisterDecoders,
    };
    return decoders;
}

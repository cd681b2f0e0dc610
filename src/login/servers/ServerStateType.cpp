/*
 * Maps server states between numberings in which the same number differs in meaning: 1 is an open
 * server in the list but MAINTAIN in the client.
 */
#include "login/servers/ServerStateType.h"

std::int32_t ServerStateType::getClientType(std::int32_t serverType) {
    switch (serverType) {
        case SERVER_DEFINE_DEFAULT:
        case SERVER_DEFINE_STOPSERVER:
            return MAINTAIN;
        case SERVER_DEFINE_OPENSERVER:
            return NORMAL;
        case SERVER_DEFINE_FIRESTORM:
            return BUSY;
        case SERVER_DEFINE_HIDE:
            return HIDDEN;
        default:
            return NORMAL;
    }
}

std::string ServerStateType::GetServerStateDesc(std::int32_t serverState) {
    switch (serverState) {
        case NORMAL:
            return "正常";
        case MAINTAIN:
            return "维护";
        case BUSY:
            return "忙碌";
        case HIDDEN:
            return "隐藏";
        default:
            return {};
    }
}

std::int32_t ServerStateType::getSDKClientType(std::int32_t recommend, std::int32_t status) {
    // A recommendation outranks the status: recommend 1 with status 0 gives NORMAL, while
    // recommend 0 with status 0 gives HIDDEN.
    if (recommend == 1) return NORMAL;
    switch (status) {
        case 0:
            return HIDDEN;
        case 1:
            return MAINTAIN;
        case 4:
            return BUSY;
        default:
            return NORMAL;
    }
}

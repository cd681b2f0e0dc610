/*
 * Answers the chat bar's mail red point from the current mail model, or false without one.
 */
#include "registry/MailSeams.h"

#include "features/friends/mail/MailFunctionProxy.h"
#include "hud/chat/ChatBarNeighbours.h"

void InstallMailSeams() {
    ChatBarNeighbours::Instance().mailRedPoint = [] {
        const MailFunctionProxy* mail = MailFunctionProxy::Current();
        return mail && mail->IfCanShowRedPoint();
    };
}

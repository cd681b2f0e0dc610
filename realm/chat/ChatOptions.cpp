/*
 * Reads the chat and voice options from the command line and brings up the voice service, its
 * photo store and the chat desk from them. Take fills the fields one argument at a time. AttachTo
 * with a Realm then runs Start, registers the report and the stop, and passes a new ChatDesk to
 * the other AttachTo, which loads the script and connects the desk to the server. A failed step
 * returns false and skips the rest.
 */
#include "realm/chat/ChatOptions.h"

#include <iostream>
#include <optional>
#include <utility>
#include <vector>

#include "realm/Realm.h"
#include "realm/chat/ChatDesk.h"
#include "realm/chat/VoiceService.h"
#include "realm/login/LoginDesk.h"
#include "realm/login/LoginRealm.h"
#include "realm/script/OptionText.h"
#include "realm/world/WorldOptions.h"

namespace realm {

// False means the argument was not taken. A known option with a bad value still returns true and
// reports through error, so the caller has to look at both. On return, i stands on the value used.
bool ChatOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (TakeFlag(arg, {{"--voice-http", &voiceHttp}, {"--voice-echo", &voiceEcho}})) return true;
    if (i + 1 >= argc) return false;
    if (arg == "--chat-script") {
        chatScript = argv[++i];
    } else if (arg == "--voice-faults") {
        voiceFaults = argv[++i];
        // A temporary service tries the text here, so bad faults are reported while options are
        // read; Start later gives the same text to the real service.
        if (!VoiceService().ScriptFaults(voiceFaults))
            error =
                "--voice-faults needs faults like upload:fail,upload:empty,upload:late,"
                "download:expired,download:long";
    } else if (arg == "--store-port" || arg == "--store-fail-puts") {
        long long value = 0;
        const bool port = arg == "--store-port";
        if (!Number(argv[++i], 0, port ? 65535 : 1000, value))
            error = arg + (port ? " needs a port" : " needs a count up to 1000");
        else if (port)
            storePort = static_cast<std::uint16_t>(value);
        else
            storeFailPuts = static_cast<int>(value);
    } else if (arg == "--voice-port") {
        long long value = 0;
        if (Number(argv[++i], 0, 65535, value))
            voicePort = static_cast<std::uint16_t>(value);
        else
            error = "--voice-port needs a port";
    } else {
        return false;
    }
    return true;
}

bool ChatOptions::Start(VoiceService& voice, LoginRealm& login, std::string& error) const {
    voice.SetPrintRequests(true);
    voice.ScriptFaults(voiceFaults);
    if (!voice.Start(error, voiceHttp ? nullptr : login.shared_identity(), voicePort)) return false;
    // The address is passed on only once the service has started.
    login.desk().SetCircleUrl(voice.BaseUrl());
    voice.Store().SetPrintRequests(true);
    voice.Store().FailPuts(storeFailPuts);
    return voice.Store().Start(error, voiceHttp ? nullptr : login.shared_identity(), storePort);
}

bool ChatOptions::AttachTo(GameServer& server, ChatDesk& chat, const LoginDesk& login, SceneOfPeer scenes,
                           std::string& error) const {
    if (!chatScript.empty()) {
        const std::optional<std::vector<Bytes>> entries = ChatDesk::LoadScript(chatScript, error);
        if (!entries) return false;
        chat.AddScript(*entries);
    }
    // The lambda holds login by reference, so login must outlive the desk. A connection with no
    // entered role has no speaker.
    chat.SetSpeakers([&login](GameServer::PeerId peer) -> std::optional<ChatDesk::Speaker> {
        const std::optional<LoginDesk::EnteringRole> role = login.RoleEnteredOn(peer);
        if (!role) return std::nullopt;
        return ChatDesk::Speaker{role->role.roleId, role->role.roleName,   role->role.roleLv,
                                 role->role.clan,   role->role.roleGendar, 0};
    });
    chat.SetSceneOf(std::move(scenes));
    chat.SetPrintRequests(true);
    if (voiceEcho) chat.SetVoiceEcho(ChatDesk::Speaker{300020, "说书人", 50, 1, 1, 0});
    // Attached last, so the handlers find the script and lookups in place from the first message.
    chat.AttachTo(server);
    return true;
}

VoiceService& ChatOptions::Voice(Realm& realm) {
    // Made on the first call and kept, so later calls return the same service.
    if (!voice) voice = &realm.Make<VoiceService>();
    return *voice;
}

bool ChatOptions::AttachTo(Realm& realm) {
    VoiceService& service = Voice(realm);
    std::string error;
    if (!Start(service, realm.Login(), error)) {
        std::cerr << "realm: voice: " << error << "\n";
        return false;
    }
    realm.Tell([&service](std::string&) {
        std::cout << "realm: voice on " << service.BaseUrl() << std::endl;
        std::cout << "realm: photo store on " << service.Store().BaseUrl() << std::endl;
        return true;
    });
    realm.AtStop([&service] { service.Stop(); });
    ChatDesk& chat = realm.Make<ChatDesk>(ChatDesk::Demo());
    if (!AttachTo(realm.Server(), chat, realm.Logins(), realm.Of<WorldOptions>().SceneOf(), error)) {
        std::cerr << "realm: " << error << "\n" << realm.usage;
        realm.exitCode = 2;
        return false;
    }
    return true;
}

}  // namespace realm

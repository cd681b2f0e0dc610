#include "realm/BridgeScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "realm/AuthService.h"
#include "realm/LoginDesk.h"

namespace realm {

BridgeScript BridgeScript::Quarnel(AuthService& auth, const std::string& platform) {
    BridgeScript script;
    script.imei = "860000000000042";
    script.userName = "demo";
    script.sign = LoginDesk::RandomToken();
    script.loginTime = std::to_string(static_cast<long long>(std::time(nullptr)));
    const std::string uid = platform + "_android_" + script.userName;
    auth.AcceptChannelLogin("quarnel", script.sign, uid,
                            {{"iuid", uid},
                             {"uid", uid},
                             {"accName", script.userName},
                             {"ts", script.loginTime},
                             {"deviceId", script.imei}});
    return script;
}

std::string BridgeScript::Text(const std::string& callbackObject) const {
    return "# the scripted Android side of a store-channel build\n"
           "getAndroidIMEI\tvalue\t" +
           imei + "\nlogin\tmessage\t1\t" + callbackObject + "\tonLoginSuccess\t1|" + userName + "|" + sign +
           "|" + loginTime + "\n";
}

bool BridgeScript::Write(const std::filesystem::path& file, const std::string& callbackObject,
                         std::string& error) const {
    const std::string text = Text(callbackObject);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    ::fchmod(fd, 0600);  // an older file keeps its mode otherwise
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "cannot write " + file.string() + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace realm

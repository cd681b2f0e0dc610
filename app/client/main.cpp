#include <iostream>
#include <string>
#include <vector>

#include "ClientOptions.h"
#include "ConnectRun.h"
#include "DumpUi.h"
#include "PackageRun.h"
#include "Registrations.h"
#include "SeamsListing.h"
#include "base/log/DevSwitch.h"
#include "host/log/ConsoleLine.h"
#include "host/log/UserLines.h"
#include "world/WorldTrace.h"
#if CLIENT_DEV_TOOLS
#include "core/facade/GameFacade.h"
#include "world/devtools/SetMonsterMediator.h"
#endif

int main(int argc, char** argv) {
    // What a user must know is printed whether or not the log is open.
    // Each in one write, its control bytes shown, so that neither the realm's lines on the same
    // terminal nor a received text can break into it.
    host::UserLines::SetSink(
        [](const std::string& line) { host::ConsoleLine::WriteToStandardError("client: ", line); });
    std::string error;
    std::optional<ClientOptions> options =
        ParseClientOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "client: " << error << "\n" << ClientUsage();
        return 2;
    }
    if (options->showHelp) {
        std::cout << ClientUsage();
        return 0;
    }
    if (options->listRegistrations) return RunRegistrations(std::cout, std::cerr);
    if (options->listSeams) return RunSeams(std::cout, std::cerr);
    DevSwitch::Set(options->devSwitch);
    // The client's start-up builds the facade before anything talks to the server or opens a screen.
    if (!BuildClientFacade(std::cerr)) return 1;
#if CLIENT_DEV_TOOLS
    SetMonsterMediator::RegisterWith(GameFacade::Instance());
#endif
    if (options->traceAnim) WorldTrace::Start(*options->traceAnim, std::cerr);
    if (options->package) return RunPackage(*options);
    if (options->connect) return RunConnect(*options);
    if (options->dumpUi) return RunDumpUi(*options);
    return 0;
}

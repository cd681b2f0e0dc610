/*
 * Runs the screens for a set time without a server, then prints what is open.
 */
#include "DumpUi.h"

#include <iostream>

#include "ClientOptions.h"
#include "ClientScreens.h"
#include "DevOverlays.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "ui/screen/ScreenDump.h"

int RunDumpUi(const ClientOptions& options) {
    host::WallClock clock;
    host::Engine engine(clock);
    engine.SetTargetFrameRate(30);
    BuildClientScreens(engine);
    if (options.devOverlays) AddDevOverlays();

    // Taken after the screens are built, so building them does not shorten the run.
    const double endAt = clock.Now() + options.runSeconds.value_or(1.0);
    engine.Run([&] { return clock.Now() < endAt; });
    DumpOpenScreens(std::cout);
    if (options.devOverlays) DumpGuiControls(std::cout);
    return 0;
}

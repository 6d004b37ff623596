/*
 * Takes the program from platform start to exit code. The platform is started first, then the
 * capability level is checked, and only then are Init and Run called inside one try block. Both
 * early exits show a message and return -1 before the application is touched. Once the try block
 * is entered, a normal return and an exception lead to the same Shutdown and stop calls.
 */
#include "engine/app/entry.h"

#include "engine/app/application.h"
#include "engine/app/directx_version.h"
#include "engine/base/error.h"
#include "platform/platform.h"

int ProgramMain(Application& app, platform::Platform& p, ScreenFactory& screens) {
    using platform::BoxIcon;
    if (p.start && !p.start()) {
        p.messages->Show(nullptr, "", "Could not initialize MFC.\n\nThe program will now exit.",
                         BoxIcon::None);
        return -1;
    }

    uint32_t version = 0, kind = 0;
    if (p.probe) {
        platform::StderrDebugSink fallback;
        GetDirectXVersion(*p.probe,
                          p.debug ? *p.debug : static_cast<platform::DebugSink&>(fallback),
                          &version, &kind);
    } else {
        // Without a probe the required level is assumed, so the check below passes.
        version = kVersionRequired;
    }
    if (version < kVersionRequired) {
        p.messages->Show(nullptr, "",
                         "This program requires DirectX 7 or better.\n\nThe program will now exit.",
                         BoxIcon::None);
        if (p.stop) p.stop();
        return -1;
    }

    int result = -1;
    try {
        app.Init(p, screens);
        result = app.Run();
    } catch (const Error& e) {
        p.messages->Show(app.window, app.title, e.text, BoxIcon::Error);
        result = -1;
    } catch (...) {
        p.messages->Show(app.window, app.title, "Unhandled exception", BoxIcon::Error);
        result = -1;
    }
    // Also reached when Init threw halfway, so Shutdown must cope with a partly initialised
    // application.
    app.Shutdown();
    if (p.stop) p.stop();
    return result;
}

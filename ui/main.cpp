// Program entry: the application, the one window, the message loop.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/translate.h"
#include "core/design.h"
#include "core/progress_dialog.h"
#include "ui/command_line.h"
#include "ui/contrast.h"
#include "ui/game_form.h"
#include "ui/icon.h"
#include "ui/progress_window.h"
#include "ui/platform.h"
#include "ui/settings.h"
#include "ui/settings_window.h"

namespace {

bool HaveDisplay() {
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
    const ossiby::TCommandLine line = ossiby::ParseCommandLine(argc, argv);
    switch (line.action) {
        case ossiby::TCommandLine::Help:
            std::fputs(ossiby::HelpText([](const char* name) -> const char* { return std::getenv(name); }).c_str(), stdout);
            return 0;
        case ossiby::TCommandLine::Version:
            std::fputs(ossiby::VersionText().c_str(), stdout);
            return 0;
        case ossiby::TCommandLine::Wrong: {
            const std::string help = ossiby::HelpText([](const char*) -> const char* { return nullptr; });
            std::fprintf(stderr, "ossiby: unknown option '%s'\n%s", line.wrong.c_str(), help.substr(0, help.find('\n') + 1).c_str());
            return 2;
        }
        default: break;
    }
    if (!HaveDisplay()) {
        std::fprintf(stderr, "ossiby: no display to open the game's window on (DISPLAY is not set); start it from a desktop session\n");
        return 1;
    }
    ossiby::AskForPlatform();
    QApplication app(argc, argv);
    // Wayland compositors match the window to the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(OSSIBY_APP_ID));
    const ossiby::TSettings settings = ossiby::LoadSettings(ossiby::DefaultSettingsPath());
    ossiby::SetLanguage(ossiby::DesktopLanguage(settings.language.value_or(""),
                                                [](const char* name) { return std::getenv(name); }));
    // The boxes and the progress view run from the right too.
    if (ossiby::RightToLeft()) QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    ossiby::UseContrast(settings);  // the Progress and Settings windows alone too
    if (line.action == ossiby::TCommandLine::Progress) {
        // A parent looks without playing: the view alone, in the game's language.
        ossiby::TProgressAlone alone;
        alone.Window().setWindowIcon(ossiby::GameIcon());
        ossiby::TProgressFile store(ossiby::DefaultProgressPath());
        ossiby::RunProgressView(alone, store, ossiby::TWallClock());
        return 0;
    }
    if (line.action == ossiby::TCommandLine::Settings) {
        // A parent sets the game up without playing; the game reads the file as it next starts.
        ossiby::TSettingsWindow window(ossiby::DefaultSettingsPath(), nullptr);
        window.setWindowIcon(ossiby::GameIcon());
        window.exec();
        return 0;
    }
    ossiby::TGameForm form(settings, QString::fromLocal8Bit(argv[0]));
    form.show();
    return app.exec();
}

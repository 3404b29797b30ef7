// Program entry: the application, the one window, the message loop.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "runtime/translate.h"
#include "ui/game_form.h"
#include "ui/platform.h"
#include "ui/settings.h"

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
    ossiby::TGameForm form(settings, QString::fromLocal8Bit(argv[0]));
    form.show();
    return app.exec();
}

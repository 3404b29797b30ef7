// The settings store: one INI file read through QSettings, with no fallbacks
// to other stores, so this file is the only thing read.
#include "ui/settings.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace ossiby {
namespace {

std::optional<std::string> Read(const QSettings& ini, const QString& key) {
    if (!ini.contains(key)) return std::nullopt;
    const QVariant v = ini.value(key);
    // An unquoted comma makes QSettings split the value into a list.
    const QString text = v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(',')) : v.toString();
    return text.toStdString();
}

}  // namespace

QString DefaultProgressPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/ossiby/progress.csv");
}

QString DefaultSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ossiby/ossiby.ini");
}

TSettings LoadSettings(const QString& path) {
    QSettings ini(path, QSettings::IniFormat);
    ini.setFallbacksEnabled(false);
    TSettings settings{Read(ini, QStringLiteral("pace")), Read(ini, QStringLiteral("problemKind")),
                       Read(ini, QStringLiteral("readAloud")), Read(ini, QStringLiteral("language"))};
    settings.seed = Read(ini, QStringLiteral("seed"));
    settings.adaptivePace = Read(ini, QStringLiteral("adaptivePace"));
    settings.keepProgress = Read(ini, QStringLiteral("keepProgress"));
    settings.zoom = Read(ini, QStringLiteral("zoom"));
    return settings;
}

}  // namespace ossiby

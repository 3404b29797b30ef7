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

QString DefaultSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ossiby/ossiby.ini");
}

TSettings LoadSettings(const QString& path) {
    QSettings ini(path, QSettings::IniFormat);
    ini.setFallbacksEnabled(false);
    return {Read(ini, QStringLiteral("pace")), Read(ini, QStringLiteral("problemKind")),
            Read(ini, QStringLiteral("readAloud")), Read(ini, QStringLiteral("language"))};
}

}  // namespace ossiby

// The Settings window's widgets as a test finds them: each control by its
// row's key, each button by its job, as the window names them.
#pragma once

#include <QPushButton>
#include <QString>

#include "ui/settings_window.h"

namespace ossiby::uitest {

inline QWidget* ControlOf(const TSettingsWindow& w, const char* key) {
    return w.findChild<QWidget*>(QString::fromLatin1(key), Qt::FindDirectChildrenOnly);
}
inline QPushButton* ButtonOf(const TSettingsWindow& w, const char* name) {
    return w.findChild<QPushButton*>(QString::fromLatin1(name));
}

}  // namespace ossiby::uitest

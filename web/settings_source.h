// The settings the game starts with in a web page, and the Settings dialog
// the page draws (settings_source.cpp).
#pragma once

#include <string>

#include "core/settings.h"

extern "C" {
// A setting's text as the page address gives it, once decoded, or (kept 1)
// as this device keeps it (settings.js); null for an absent key. The caller frees it.
char* page_setting(const char* key, int kept);
}

namespace ossiby {

// Whether the page address gives the settings the game started with.
extern bool fromAddress;
TSettings PageSettings();
// The settings the game started with.
extern TSettings started;
std::string SettingsView();

}  // namespace ossiby

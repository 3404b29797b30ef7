// The Settings window: one labelled control for each setting the core's
// table shows, an explanation under each, and Save, Cancel and "Back to the
// defaults". Save rewrites only the lines of the keys it changed
// (settings_file.h). What each row shows is the core's (settings_rows.h).
#pragma once

#include <QDialog>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"

namespace ossiby {

class TSettingsWindow : public QDialog {
public:
    // path: the settings file, read now and written by Save. owner: the
    // window it stays above; none when opened on its own (ossiby --settings).
    TSettingsWindow(const QString& path, QWidget* owner);

    // Each control is named by its row's key (a spin box, a list, a check
    // box or the class number's line), each button by its job: "save",
    // "cancel", "defaults", "newNumber".

    // Save: writes the changed keys and closes; on a file that cannot be
    // written, one box says so and where, and the window stays as it was.
    void accept() override;
    // Asks, then sets every control to its default (written only by Save).
    void BackToTheDefaults();
    // The class number's "New number": a number drawn from the system's random source.
    void NewNumber();

private:
    void Build();
    void Show(const TSettingRow& row, const TSettings& settings);
    std::optional<std::string> Chosen(const TSettingRow& row) const;

    QString path_;
    std::map<std::string, QWidget*> controls_;
    // What each control showed as the window opened, as the value it writes.
    std::map<std::string, std::optional<std::string>> opened_;
    bool backToDefaults_ = false;
};

// Opens the window and returns once it is closed: true if it saved.
bool OpenSettingsWindow(const QString& path, QWidget* owner);

}  // namespace ossiby

// The Settings window: one labelled control for each setting the core's
// table shows, an explanation under each, and Save, Cancel and "Back to the
// defaults". Save rewrites only the lines of the keys it changed.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/settings.h"

class QPushButton;

namespace ossiby {

// Keys with their new values; an empty value takes the key out.
using TSettingChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

// The settings file's text with each key of changes set to its value, or
// taken out. The key's first line in the file's top part (the keys before any
// section, and [General]'s) takes the new value and its later lines there go;
// a key the file lacks is added, in the order of changes, where the top part
// ends. Every other line, comments and blank ones too, is kept byte for byte.
QByteArray WithChanges(const QByteArray& file, const TSettingChanges& changes);

class TSettingsWindow : public QDialog {
public:
    // path: the settings file, read now and written by Save. owner: the
    // window it stays above; none when opened on its own (ossiby --settings).
    TSettingsWindow(const QString& path, QWidget* owner);

    // The control of the key's row (a spin box, a list, a check box or the
    // class number's line), for the tests.
    QWidget* Control(const std::string& key) const;
    QPushButton* Button(const char* name) const;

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

// True where the speech service's program is on the PATH: the read-aloud
// voice can start. Nothing is started.
bool SpeechServiceInstalled();

}  // namespace ossiby

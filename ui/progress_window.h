// The progress window: the chart, the table of the last sets and the
// problems that needed a second try, from the progress file, built by the core.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "core/window.h"

class QVBoxLayout;
class QWidget;

namespace ossiby {

// The wall clock as the core wants it: now, and the local offset from UTC.
TWallTime WallNow();

class TProgressWindow : public QDialog {
public:
    // owner: the game's window, which the view stays above; none when it is
    // opened on its own (ossiby --progress).
    TProgressWindow(const QString& path, QWidget* owner);

    // Asks, then removes the file and shows the view again, empty.
    void Forget();
    // Called once the Settings window opened from the view has saved.
    std::function<void()> settingsSaved;

private:
    void Build();

    QString path_;
    QString forgetQuestion_;
    QVBoxLayout* layout_ = nullptr;
    QWidget* content_ = nullptr;
};

}  // namespace ossiby

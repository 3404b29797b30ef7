// The progress window: the chart, the table of the last sets and the
// review of the problems that needed a second try, as the core builds them; the progress
// file it reads them from; and the window on its own (ossiby --progress).
#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <functional>

#include "core/window.h"

class QVBoxLayout;
class QWidget;

namespace ossiby {

// The wall clock as the core wants it: now, and the local offset from UTC.
TWallTime WallNow();

class TWallClock : public IWallClock {
public:
    TWallTime Now() const override { return WallNow(); }
};

// The progress file: appended to by every game that keeps progress, read
// whole, removed when the player forgets it.
class TProgressFile : public IProgressStore {
public:
    explicit TProgressFile(QString path) : path_(std::move(path)) {}
    bool Append(const std::string& records) override;
    std::optional<std::string> Read() override;
    bool Remove() override;
    std::string Where() const override;

private:
    QString path_;
};

class TProgressWindow : public QDialog {
public:
    // owner: the game's window, which the view stays above; none when it is
    // opened on its own.
    explicit TProgressWindow(QWidget* owner);

    // Shows the view until the player closes it; "Forget all progress" calls
    // forget and shows what it returns. True when "Practise these again" closed it.
    bool Run(const TProgressView& view, const IGameBoxes::TForget& forget);
    // Draws the view in place of what the window showed.
    void Draw(const TProgressView& view);
    // Called once the Settings window opened from the view has saved.
    std::function<void()> settingsSaved;

private:
    IGameBoxes::TForget forget_;
    bool practise_ = false;
    QVBoxLayout* layout_ = nullptr;
    QWidget* content_ = nullptr;
};

// The progress window on its own, with the boxes it may need, which stand
// over it: ossiby --progress, a parent looking without playing.
class TProgressAlone : public IGameBoxes {
public:
    TProgressAlone();
    TProgressWindow& Window() { return window_; }

    void ShowMessageAt(const std::string& text, const TBoxPlace& place) override;
    void ShowMessage(const std::string& text) override;
    ModalResult MessageDlg(const std::string& text, MsgDlgType kind, MsgDlgButtons buttons) override;
    ModalResult Confirm(const std::string& caption, const std::string& text) override;
    void ShowErrorBox(const std::string& text) override;
    bool ShowProgressView(const TProgressView& view, const TForget& forget) override;

private:
    TProgressWindow window_;
    QString title_;
};

}  // namespace ossiby

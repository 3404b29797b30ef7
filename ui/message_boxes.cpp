// Modal boxes placed by the game itself: Qt would centre a box with a parent
// on the parent, and a window manager places move() on the client area.
#include "ui/message_boxes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include "core/design.h"
#include "core/texts.h"

namespace ossiby {
namespace {

class PlacedBox : public QMessageBox {
public:
    // The box's own frame is known only once it is on screen, too late to
    // place it: until then the frame round the owner's window stands in.
    PlacedBox(QWidget& owner, int x, int y, bool byRightEdge = false)
        : owner_(owner), x_(x), y_(y), byRightEdge_(byRightEdge) {}

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        QWindow* handle = windowHandle();
        // Transient for the owner's window, without being its child widget,
        // which would centre the box on it and hand it the window's font.
        // A box at start-up comes before the window is shown: its native
        // window is made now, as showing it would.
        if (handle) {
            owner_.winId();
            handle->setTransientParent(owner_.windowHandle());
        }
        QWindow* ownerHandle = owner_.windowHandle();
        const QMargins frameHint = ownerHandle ? ownerHandle->frameMargins() : QMargins();
        const bool frameKnown = handle && !handle->frameMargins().isNull();
        const QMargins m = frameKnown ? handle->frameMargins() : frameHint;
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
        const QSize outer = size().grownBy(m);
        const int x = x_ < 0        ? area.x() + (area.width() - outer.width()) / 2
                      : byRightEdge_ ? x_ - outer.width()
                                     : x_;
        const int y = y_ >= 0 ? y_ : area.y() + (area.height() - outer.height()) / 2;
        // Where the platform knows the box's frame already it places the frame
        // itself; a window manager frames the box only once it is on screen,
        // round the client area that move() places.
        if (frameKnown) {
            move(x, y);
            handle->setFramePosition(QPoint(x, y));
        } else {
            move(x + m.left(), y + m.top());
        }
    }

private:
    QWidget& owner_;
    int x_, y_;
    bool byRightEdge_;
};

ModalResult Run(PlacedBox& box, const QString& title, const QString& text, QMessageBox::Icon icon,
                MsgDlgButtons buttons) {
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(BoxText(text));
    box.setIcon(icon);
    const BoxWords words = TheBoxWords();
    if (buttons == MsgDlgButtons::mbOK) {
        QPushButton* ok = box.addButton(QString::fromStdString(words.ok), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.exec();
        return ModalResult::mrOk;
    }
    // Qt's own words for Yes and No would stay English: the game gives its own.
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    QPushButton* no = box.addButton(QMessageBox::No);
    yes->setText(QString::fromStdString(words.yes));
    no->setText(QString::fromStdString(words.no));
    box.setDefaultButton(yes);
    box.setEscapeButton(no);  // Escape and the close box answer No
    box.exec();
    return box.clickedButton() == yes ? ModalResult::mrYes : ModalResult::mrNo;
}

}  // namespace

TBoxReactivation::~TBoxReactivation() {
    if (QWidget* beneath = QApplication::activeModalWidget())
        beneath->activateWindow();
    else if (window_.isVisible())
        window_.activateWindow();
}

QString BoxText(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void ShowMessagePosBox(QWidget& owner, const QString& title, const QString& text, int x, int y, bool byRightEdge) {
    PlacedBox box(owner, x, y, byRightEdge);
    Run(box, title, text, QMessageBox::NoIcon, MsgDlgButtons::mbOK);
}

ModalResult MessageDlgBox(QWidget& owner, const QString& applicationTitle, const QString& text, MsgDlgType kind,
                          MsgDlgButtons buttons) {
    PlacedBox box(owner, -1, -1);
    const bool information = kind == MsgDlgType::mtInformation;
    return Run(box, information ? QString::fromStdString(TheBoxWords().information) : applicationTitle, text,
               information ? QMessageBox::Information : QMessageBox::NoIcon, buttons);
}

void ShowErrorBox(QWidget& owner, const QString& title, const QString& text) {
    PlacedBox box(owner, -1, -1);
    Run(box, title, text, QMessageBox::Critical, MsgDlgButtons::mbOK);
}

ModalResult ConfirmBox(QWidget& parent, const QString& caption, const QString& text, const char* name) {
    QMessageBox ask(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, &parent);
    // What cannot be undone is not done by Enter or Escape.
    ask.setDefaultButton(QMessageBox::No);
    ask.setEscapeButton(QMessageBox::No);
    ask.setObjectName(QString::fromLatin1(name));
    const BoxWords words = TheBoxWords();
    ask.button(QMessageBox::Yes)->setText(QString::fromStdString(words.yes));
    ask.button(QMessageBox::No)->setText(QString::fromStdString(words.no));
    return ask.exec() == QMessageBox::Yes ? ModalResult::mrYes : ModalResult::mrNo;
}

}  // namespace ossiby

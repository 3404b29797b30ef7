// make screenshot: the real window in the middle of a round and with About
// shown, each grabbed to a PNG in the folder given, on whatever display Qt opens.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>

#include "ui/game_form.h"

using namespace ossiby;

namespace {

// Runs the event loop until done() holds, or gives up after ms.
bool WaitFor(const std::function<bool()>& done, int ms) {
    QEventLoop loop;
    QTimer poll, limit;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] { loop.exit(1); });
    poll.start(10);
    limit.start(ms);
    return done() || loop.exec() == 0;
}

bool Save(QWidget& w, const QString& path) {
    if (w.grab().save(path)) {
        std::printf("%s\n", qPrintable(path));
        return true;
    }
    std::fprintf(stderr, "screenshot: could not write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // A fixed seed shows the same problem every time; a brisk pace keeps the wait short.
    TGameForm form(TSettings{std::string("1000"), std::nullopt}, QStringLiteral("ossiby"), [] { return 20090726u; });
    form.show();
    if (!WaitFor([&] { return form.windowHandle() && form.windowHandle()->isExposed(); }, 5000)) return 1;

    // The third term of the first problem, with "What does...." above the row.
    static_cast<QPushButton*>(form.Widget(Control::bStart))->click();
    if (!WaitFor([&] { return form.Widget(Control::lTerm3)->isVisible(); }, 20000)) {
        std::fprintf(stderr, "screenshot: the round did not reach its third term\n");
        return 1;
    }
    if (!Save(form, out.filePath(QStringLiteral("screenshot-round.png")))) return 1;

    static_cast<QPushButton*>(form.Widget(Control::bAbout))->click();
    if (!WaitFor([&] { return form.Widget(Control::meAbout)->isVisible(); }, 5000)) return 1;
    return Save(form, out.filePath(QStringLiteral("screenshot-about.png"))) ? 0 : 1;
}

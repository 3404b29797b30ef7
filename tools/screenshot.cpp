// make screenshot: the real window in the middle of a round, with About
// shown and at twice its size, the progress window, the Settings window, and
// the Arabic and the Japanese window mid-round, each grabbed to a PNG in the
// folder given, on whatever display Qt opens.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>

#include "core/progress.h"
#include "core/progress_view.h"
#include "runtime/record_file.h"
#include "runtime/translate.h"
#include "ui/game_form.h"
#include "ui/progress_window.h"
#include "ui/settings_window.h"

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

// Eight weeks of a child's sets up to now: most days one, the percent
// climbing with the ups and downs of real play, a few second tries.
std::string EightWeeksOfSets(TWallTime now) {
    std::string text;
    std::uint32_t x = 20090726u;
    const auto next = [&](std::uint32_t n) {
        x = x * 1664525u + 1013904223u;
        return (x >> 16) % n;
    };
    for (int day = 55; day >= 0; --day) {
        if (next(5) == 0) continue;  // a day off
        const std::int64_t began = now.unixMs - day * 86400000LL - (2 + next(6)) * 3600000LL;
        const std::string id = IsoTime({began, now.offsetMinutes});
        const int pace = day > 28 ? 3000 : 2000;
        std::int32_t points = 0;
        for (int i = 0; i < 20; ++i) {
            TProblemRecord r{id, {began + i * 26000, now.offsetMinutes}, pace, {}, 0, {}, 0, 0};
            r.terms = {static_cast<std::int32_t>(4 + next(5)), -static_cast<std::int32_t>(next(3)), 4,
                       -static_cast<std::int32_t>(next(5)), static_cast<std::int32_t>(10 + next(5)),
                       static_cast<std::int32_t>(4 + next(5)) * (next(2) ? 1 : -1)};
            for (std::int32_t t : r.terms) r.total += t;
            const bool secondTry = static_cast<int>(next(100)) < 6 + day / 3;
            r.thinkingMs = 1500 + next(2500) + day * 60;
            const int taken = static_cast<int>(r.thinkingMs / 1000);
            r.points = secondTry ? 12 - taken : 25 - taken;
            r.answers = secondTry ? std::vector<std::int32_t>{r.total + 2, r.total} : std::vector<std::int32_t>{r.total};
            points += r.points;
            text += ProblemLine(r);
        }
        text += SetLine({id, {began + 540000, now.offsetMinutes}, pace, points, true});
    }
    return text;
}

// A fixed seed shows the same problem every time; a brisk pace keeps the wait short.
const TSettings kSettings{std::string("1000"), std::nullopt};
std::uint32_t kSeed() { return 20090726u; }

// The window shown and grabbed at the third term of the first problem, with
// "What does...." above the row.
bool GrabMidRound(TGameForm& form, const QString& path) {
    form.show();
    if (!WaitFor([&] { return form.windowHandle() && form.windowHandle()->isExposed(); }, 5000)) return false;
    static_cast<QPushButton*>(form.Widget(Control::bStart))->click();
    if (!WaitFor([&] { return form.Widget(Control::lTerm3)->isVisible(); }, 20000)) {
        std::fprintf(stderr, "screenshot: the round did not reach its third term\n");
        return false;
    }
    return Save(form, path);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    TGameForm form(kSettings, QStringLiteral("ossiby"), kSeed);
    if (!GrabMidRound(form, out.filePath(QStringLiteral("screenshot-round.png")))) return 1;

    static_cast<QPushButton*>(form.Widget(Control::bAbout))->click();
    if (!WaitFor([&] { return form.Widget(Control::meAbout)->isVisible(); }, 5000)) return 1;
    if (!Save(form, out.filePath(QStringLiteral("screenshot-about.png")))) return 1;
    form.hide();

    // The same moment of the same problem in a window zoomed to 200.
    TSettings zoomed = kSettings;
    zoomed.zoom = "200";
    TGameForm large(zoomed, QStringLiteral("ossiby"), kSeed);
    if (!GrabMidRound(large, out.filePath(QStringLiteral("screenshot-zoom.png")))) return 1;
    large.hide();

    // The progress window, from a file of eight weeks of sets.
    const QString progress = out.filePath(QStringLiteral("screenshot-progress.csv"));
    QFile::remove(progress);
    if (!AppendRecords(progress.toStdString(), kProgressHeader, EightWeeksOfSets(WallNow()))) return 1;
    TProgressFile store(progress);
    TProgressWindow view(nullptr);
    view.Draw(StoredProgressView(store, TWallClock()));
    view.show();
    if (!WaitFor([&] { return view.windowHandle() && view.windowHandle()->isExposed(); }, 5000)) return 1;
    const bool saved = Save(view, out.filePath(QStringLiteral("screenshot-progress.png")));
    QFile::remove(progress);
    if (!saved) return 1;
    view.close();
    form.close();

    // The Settings window as a parent who chose a slower pace, the record of
    // progress and a class number would see it, naming a child's home, not this machine's.
    qputenv("XDG_DATA_HOME", "/home/child/.local/share");
    const QString ini = out.filePath(QStringLiteral("screenshot-settings.ini"));
    QFile file(ini);
    if (!file.open(QIODevice::WriteOnly) || file.write("pace=4500\nkeepProgress=1\nseed=2417\n") < 0) return 1;
    file.close();
    {
        TSettingsWindow settings(ini, nullptr);
        settings.show();
        if (!WaitFor([&] { return settings.windowHandle() && settings.windowHandle()->isExposed(); }, 5000)) return 1;
        const bool shot = Save(settings, out.filePath(QStringLiteral("screenshot-settings.png")));
        QFile::remove(ini);
        if (!shot) return 1;
    }

    // The Japanese window, then the Arabic one mirrored, at the same moment of the same problem.
    SetLanguage("ja");
    TGameForm japanese(kSettings, QStringLiteral("ossiby"), kSeed);
    if (!GrabMidRound(japanese, out.filePath(QStringLiteral("screenshot-ja.png")))) return 1;
    japanese.close();
    SetLanguage("ar");
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    TGameForm arabic(kSettings, QStringLiteral("ossiby"), kSeed);
    return GrabMidRound(arabic, out.filePath(QStringLiteral("screenshot-ar.png"))) ? 0 : 1;
}

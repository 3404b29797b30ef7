// Linked into a program beside its own main: once its first window is exposed, reports what it costs idle.
// (Start-up and memory are measured from outside, by ossiby_bench_launch, on the program as built.)
//
// OSSIBY_BENCH_IDLE_MS  how long to stay up after a one-second settle; without it the program ends once shown
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMap>
#include <QTimer>
#include <QWindow>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include "bench/bench_rows.h"

using namespace ossiby::bench;

namespace {

long StatusField(const QString& path, const char* field) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').front().toLong();
    return -1;
}

// A thread that goes to sleep in poll() counts one voluntary switch; each
// such sleep ends in one wake-up.
long MainThreadSleeps() { return StatusField(QStringLiteral("/proc/thread-self/status"), "voluntary_ctxt_switches"); }

long AllThreadSleeps() {
    long sum = 0;
    for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        sum += StatusField(QStringLiteral("/proc/self/task/%1/status").arg(tid), "voluntary_ctxt_switches");
    return sum;
}

double CpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

std::string PlatformLabel() {
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("xcb") ? "Xvfb" : name.toStdString();
}

class Probe : public QObject {
public:
    explicit Probe(QObject* parent) : QObject(parent) {
        if (const char* s = std::getenv("OSSIBY_BENCH_IDLE_MS")) idleMs_ = std::atoi(s);
        end_.setSingleShot(true);
        end_.setTimerType(Qt::PreciseTimer);  // a coarse one may end the window up to 5 % early
        connect(&end_, &QTimer::timeout, this, [this] { EndIdle(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !exposed_) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isTopLevel() && window->isExposed()) {
                exposed_ = true;
                // Posted: runs once this expose has been handled and painted.
                QTimer::singleShot(0, this, [this] { Shown(); });
            }
        } else if (counting_ && event->type() == QEvent::Timer && watched != &end_) {
            auto* timer = qobject_cast<QTimer*>(watched);
            const QString who = timer ? QStringLiteral("%1 ms QTimer").arg(timer->interval())
                                      : QString::fromLatin1(watched->metaObject()->className());
            ++timerEvents_[who];
        }
        return false;
    }

private:
    void Shown() {
        if (idleMs_ <= 0) std::_Exit(0);  // nothing else to learn; skip the teardown
        QTimer::singleShot(1000, this, [this] { BeginIdle(); });
    }

    void BeginIdle() {
        cpu0_ = CpuMs();
        main0_ = MainThreadSleeps();
        all0_ = AllThreadSleeps();
        wall0_ = MonotonicNs();
        counting_ = true;
        end_.start(idleMs_);
    }

    void EndIdle() {
        counting_ = false;
        const double cpu = CpuMs() - cpu0_;
        // Less the wake-up that ends the window itself.
        const long mainWakes = MainThreadSleeps() - main0_ - 1;
        const long allWakes = AllThreadSleeps() - all0_ - 1;
        const double wallMs = (MonotonicNs() - wall0_) / 1e6;
        const double share = 100.0 * cpu / wallMs;
        const std::string platform = PlatformLabel();

        int ticks = 0, others = 0;
        std::string seen;
        for (auto it = timerEvents_.cbegin(); it != timerEvents_.cend(); ++it) {
            if (it.key() == QLatin1String("1000 ms QTimer")) ticks += it.value();
            else others += it.value();
            seen += Format("%s%d x %s", seen.empty() ? "" : ", ", it.value(), it.key().toLatin1().constData());
        }
        const double seconds = wallMs / 1000.0;
        Row(Format("5 idle CPU over %.0f s, share of one core", seconds), platform,
            Format("%.4f %% (%.2f ms)", share, cpu), "<= 0.1 %", share <= 0.1);
        // Only the one-second tick should wake it: one wake-up and one timer event a second.
        const long allowed = static_cast<long>(seconds) + 1;
        Row(Format("5 idle wake-ups over %.0f s, main thread", seconds), platform,
            Format("%ld (all threads %ld; timer events: %s)", mainWakes, allWakes, seen.empty() ? "none" : seen.c_str()),
            Format("<= %ld, 1 s tick only", allowed), mainWakes <= allowed && ticks <= allowed && others == 0);
        std::_Exit(0);
    }

    bool exposed_ = false;
    long long wall0_ = 0;
    int idleMs_ = 0;
    bool counting_ = false;
    double cpu0_ = 0;
    long main0_ = 0, all0_ = 0;
    QTimer end_;
    QMap<QString, int> timerEvents_;
};

void InstallProbe() { qApp->installEventFilter(new Probe(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

// Private speech services for the tests and the benchmarks: a PulseAudio
// server whose only sink is a pipe this process reads, and a speech-dispatcher
// with its own socket and configuration. Both are started here, in a folder
// of their own, and ended by their process ids; no shared daemon is touched.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace ossiby::speechtest {

// Wall-clock milliseconds, the clock the recording module's `date` reads too.
inline std::int64_t WallMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// One program started with extra environment, ended by its process id.
class Process {
public:
    ~Process() { Stop(); }
    bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
        std::vector<std::string> all = env;
        for (char** e = environ; *e; ++e) {
            const std::string var = *e;
            const std::string key = var.substr(0, var.find('=') + 1);
            bool overridden = false;
            for (const auto& mine : env) overridden |= mine.compare(0, key.size(), key) == 0;
            if (!overridden) all.push_back(var);
        }
        std::vector<char*> args, envp;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        for (const auto& e : all) envp.push_back(const_cast<char*>(e.c_str()));
        args.push_back(nullptr);
        envp.push_back(nullptr);
        return posix_spawnp(&pid_, args[0], nullptr, nullptr, args.data(), envp.data()) == 0;
    }
    bool Running() {
        if (pid_ <= 0) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) pid_ = -1;
        return pid_ > 0;
    }
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 500 && Running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
};

// Reads the sink's pipe as the sound server writes it, in real time, and
// finds the stretches of sound in it: a stretch ends after 150 ms of silence.
class SinkListener {
public:
    static constexpr int kRate = 22050;
    struct Stretch {
        std::int64_t startMs, endMs;  // wall clock, as the samples arrived
    };
    ~SinkListener() { Stop(); }
    bool Start(const QString& fifo) {
        fd_ = ::open(fifo.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
        if (fd_ < 0) return false;
        thread_ = std::thread([this] { Run(); });
        return true;
    }
    void Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    std::vector<Stretch> Stretches() {
        std::lock_guard<std::mutex> lock(m_);
        return stretches_;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(m_);
        stretches_.clear();
    }

private:
    void Run() {
        std::int16_t buf[512];
        bool loud = false;
        int quiet = 0;
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0) continue;
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n <= 0) continue;
            const std::int64_t now = WallMs();
            for (ssize_t i = 0; i < n / 2; ++i) {
                if (std::abs(buf[i]) > 300) {
                    if (!loud) {
                        std::lock_guard<std::mutex> lock(m_);
                        stretches_.push_back({now, now});
                    }
                    loud = true;
                    quiet = 0;
                } else if (loud && ++quiet > kRate * 150 / 1000) {
                    loud = false;
                    std::lock_guard<std::mutex> lock(m_);
                    stretches_.back().endMs = now;
                }
            }
        }
    }
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex m_;
    std::vector<Stretch> stretches_;
};

// Points the game's voice at a speech service for as long as it lives, so
// that a test that stops early leaves no address behind for the next.
struct SpeechAddress {
    explicit SpeechAddress(const QByteArray& address) { qputenv("SPEECHD_ADDRESS", address); }
    ~SpeechAddress() { qunsetenv("SPEECHD_ADDRESS"); }
    SpeechAddress(const SpeechAddress&) = delete;
    SpeechAddress& operator=(const SpeechAddress&) = delete;
};

// The sound server and the speech service, in a temporary folder.
class SpeechServices {
public:
    enum class Module {
        Recorder,  // writes "milliseconds words" for each text to said.txt, then takes two seconds "saying" it
        Espeak,    // the real espeak-ng, sounding into the pipe sink
    };
    explicit SpeechServices(Module module) : module_(module) {}

    // Both running and the speech service accepting clients; else why says what failed.
    bool Start(QString* why) {
        if (!dir_.isValid()) return Fail(why, "no temporary folder");
        const QString d = dir_.path();
        if (!Write("pulse.pa", "load-module module-native-protocol-unix auth-anonymous=1 socket=" + d + "/native\n"
                   "load-module module-pipe-sink sink_name=sink file=" + d + "/sink.fifo format=s16le rate=" +
                   QString::number(SinkListener::kRate) + " channels=1 use_system_clock_for_timing=yes\n"
                   "set-default-sink sink\n"))
            return Fail(why, "cannot write the sound server's configuration");
        const std::vector<std::string> env = {"HOME=" + Path(""), "XDG_RUNTIME_DIR=" + Path(""),
                                              "XDG_CONFIG_HOME=" + Path(""), "PULSE_SERVER=unix:" + Path("/native"),
                                              "DBUS_SESSION_BUS_ADDRESS=disabled:"};
        // Both end by themselves a minute after their last client, should a
        // crashed test never get to end them.
        if (!pulse_.Start({"pulseaudio", "-n", "-F", Path("/pulse.pa"), "--daemonize=no", "--exit-idle-time=60",
                           "--disable-shm=yes", "--log-target=file:" + Path("/pulse.log")},
                          env))
            return Fail(why, "pulseaudio did not start");
        if (!QTest::qWaitFor([&] { return Exists("/native") && Exists("/sink.fifo"); }, 20000))
            return Fail(why, "pulseaudio made no socket and no sink: " + Read("pulse.log"));
        if (!sink_.Start(d + "/sink.fifo")) return Fail(why, "cannot read the sink's pipe");

        QDir().mkpath(d + "/conf/modules");
        QString conf = "LogLevel 3\nLogDir \"" + d + "\"\nAudioOutputMethod \"pulse\"\n";
        if (module_ == Module::Recorder) {
            conf += "AddModule \"recorder\" \"sd_generic\" \"recorder.conf\"\nDefaultModule recorder\n";
            Write("conf/modules/recorder.conf",
                  "GenericExecuteSynth \"echo \\\"$(date +%s%3N)\\\" \\'$DATA\\' >> " + d + "/said.txt; sleep 2\"\n"
                  "AddVoice \"en\" \"MALE1\" \"en\"\n"
                  "GenericLanguage \"en\" \"en\" \"utf-8\"\n");
        } else {
            conf += "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\nDefaultModule espeak-ng\n";
            Write("conf/modules/espeak-ng.conf", "");
        }
        Write("conf/speechd.conf", conf);
        if (!speechd_.Start({"speech-dispatcher", "-s", "-t", "60", "-c", "unix_socket", "-S", Path("/speechd.sock"),
                             "-C", Path("/conf")},
                            env))
            return Fail(why, "speech-dispatcher did not start");
        if (!QTest::qWaitFor([&] { return Connectable(Path("/speechd.sock")); }, 30000))
            return Fail(why, "speech-dispatcher took no clients: " + Read("speech-dispatcher.log"));
        return true;
    }

    // The speech service goes, as a crashed or stopped one does; the sound server stays.
    void StopSpeech() { speechd_.Stop(); }

    // What a client sets SPEECHD_ADDRESS to.
    QByteArray Address() const { return QByteArray("unix_socket:") + dir_.path().toLocal8Bit() + "/speechd.sock"; }

    struct Line {
        std::int64_t ms;
        QString words;
    };
    // Each text the recording module was given, in order.
    std::vector<Line> Said() const {
        std::vector<Line> lines;
        for (const QString& l : Read("said.txt").split('\n', Qt::SkipEmptyParts)) {
            const qsizetype space = l.indexOf(' ');
            lines.push_back({l.left(space).toLongLong(), l.mid(space + 1)});
        }
        return lines;
    }
    SinkListener& Sink() { return sink_; }

private:
    bool Fail(QString* why, const QString& text) {
        if (why) *why = text;
        return false;
    }
    std::string Path(const char* rel) const { return (dir_.path() + rel).toStdString(); }
    bool Exists(const char* rel) const { return QFile::exists(dir_.path() + rel); }
    bool Write(const QString& rel, const QString& text) {
        QFile f(dir_.path() + "/" + rel);
        return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0;
    }
    QString Read(const QString& rel) const {
        QFile f(dir_.path() + "/" + rel);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    static bool Connectable(const std::string& path) {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
        const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(s);
        return ok;
    }

    Module module_;
    QTemporaryDir dir_;
    // Declared in the order they start; ended the other way round.
    Process pulse_;
    SinkListener sink_;
    Process speechd_;
};

}  // namespace ossiby::speechtest

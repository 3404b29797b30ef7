// Progress kept by the real window: the file it appends to in a private
// data folder, the progress window after a set, forgetting, and a file that
// cannot be written.
#include <QDir>
#include <algorithm>
#include <numeric>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>

#include "core/progress.h"
#include "core/progress_dialog.h"
#include "core/review.h"
#include "tests/core/game_peer.h"
#include "tests/ui/harness.h"
#include "ui/progress_window.h"

using namespace ossiby;
using namespace ossiby::uitest;

namespace {

// With no argument the key is "1"; a null pointer leaves keepProgress unset, which is how
// nothingIsWrittenUnlessAskedFor covers the absent key. The first field, 5, reappears later as the
// table's second column and as the one-term timer's interval.
TSettings Keeping(const char* keep = "1") {
    TSettings s{std::string("5"), std::nullopt};
    if (keep) s.keepProgress = keep;
    return s;
}

// Answers the problem on screen once its question is asked.
bool AnswerRight(TGameForm& form) {
    // The answer box only takes the focus once every term has been shown. A ten-second wait that
    // runs out returns false, so the caller's QVERIFY2 can name the problem that stalled instead
    // of typing into the wrong widget.
    if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == form.Widget(Control::eAns); }, 10000)) return false;
    Type(form, Sum(form));
    return true;
}

// A file that cannot be opened reads as an empty array. The later startsWith, count and
// ReadProgress checks then fail as comparisons rather than on an error.
QByteArray FileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// /proc/self/maps lists every file mapped into this process, so a plug-in counts as loaded once
// its path text appears there.
bool Loaded(const char* library) { return FileText(QStringLiteral("/proc/self/maps")).contains(library); }

// Looks at the progress view each time it opens; act must close it.
using ViewWatcher = ModalWatcher<TProgressWindow>;

}  // namespace

class ProgressTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test slot. XDG_DATA_HOME points at the temporary folder, so the progress
    // the form keeps lands under data_, at Path().
    void init() {
        QVERIFY(data_.isValid());
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
    }
    // Runs after each test slot. data_ lives as long as the test object and is shared by every
    // test, so the ossiby folder and the blocker file must go for the next test to start with no
    // progress.
    void cleanup() {
        QDir(data_.path() + QStringLiteral("/ossiby")).removeRecursively();
        QFile::remove(data_.path() + QStringLiteral("/blocker"));
    }

    void aSetIsKeptAndShownThenForgotten();
    void aFileThatCannotBeWrittenSaysSoOnce();
    void aTornLastLineStaysALineOfItsOwn();
    void nothingIsWrittenUnlessAskedFor();
    void theSettingsFileChoosesThem();
    void aFileThatCannotBeReadOrRemovedSaysSoAndWhere();
    void theReviewAndPractisingItAgain();
    void aSetLeftInTheMiddleIsReviewedWithItsSlip();

private:
    // The file every test reads, writes or blocks: ossiby/progress.csv under the XDG_DATA_HOME set
    // in init.
    QString Path() const { return data_.path() + QStringLiteral("/ossiby/progress.csv"); }
    QTemporaryDir data_;
};

void ProgressTest::aSetIsKeptAndShownThenForgotten() {
    BoxCloser closer;
    auto form = ShowForm(Keeping());
    // The SVG image plug-in waits for the view: not even the window's icon loads it.
    QTRY_VERIFY(!form->windowIcon().isNull());
    // Checked again inside the view's act, so the plug-in is shown to arrive only with the
    // progress view.
    QVERIFY(!Loaded("imageformats/libqsvg.so"));

    // What the view shows while the game waits on it, read from the event loop.
    struct Seen {
        QString title, trend, description, secondTries, lastBox;
        bool transient = false, pictured = false, svgLoaded = false;
        QStringList row;  // the table's first row
        int rows = 0;
    } seen;
    ViewWatcher watcher;
    // Runs while the modal view is open. It records what is shown and then must click close, or
    // the game would wait on the view forever.
    watcher.act = [&](TProgressWindow* view) {
        seen.title = view->windowTitle();
        seen.transient = view->parentWidget() == form.get();
        seen.svgLoaded = Loaded("imageformats/libqsvg.so");
        // Reads the closer's latest box at the moment the view opens, which shows which box came
        // just before it.
        seen.lastBox = closer.seen.empty() ? QString() : closer.seen.back().text;
        auto* chart = view->findChild<QLabel*>(QStringLiteral("chart"));
        seen.pictured = chart && !chart->pixmap().isNull();
        seen.description = chart ? chart->accessibleDescription() : QString();
        seen.trend = view->findChild<QLabel*>(QStringLiteral("trend"))->text();
        seen.secondTries = view->findChild<QLabel*>(QStringLiteral("secondTries"))->text();
        if (auto* table = view->findChild<QTableWidget*>(QStringLiteral("sets"))) {
            seen.rows = table->rowCount();
            for (int c = 0; c < table->columnCount(); ++c) seen.row << table->item(0, c)->text();
        }
        view->findChild<QPushButton*>(QStringLiteral("close"))->click();
    };
    // Space on the focused Start button begins a set of twenty problems, each answered right at
    // the first try.
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    for (int i = 0; i < 20; ++i) QVERIFY2(AnswerRight(*form), qPrintable(QString::number(i)));
    // Only after the twentieth answer does the view open, exactly once.
    QTRY_COMPARE(watcher.opened, 1);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::bStart));
    QVERIFY(form->Widget(Control::bStart)->isEnabled());

    QCOMPARE(seen.lastBox, QString::fromUtf8(kSetComplete));  // after the end-of-set box
    QCOMPARE(seen.title, QStringLiteral("Progress"));
    QVERIFY(seen.transient);
    QVERIFY(seen.svgLoaded);
    QVERIFY(seen.pictured);
    // The trend sentence is built from the form's own percentage label. If it reads 100, the trend
    // must be "The last set: 100 %.", and the chart's accessible description must be that same
    // sentence.
    const QString percent = Label(*form, Control::lPerSoFar)->text();
    const QString trend = QStringLiteral("The last set: %1 %.").arg(percent);
    QCOMPARE(seen.trend, trend);
    QCOMPARE(seen.description, trend);
    QCOMPARE(seen.rows, 1);
    // Columns 1 to 4 of the single row: the first settings field (5), the points label, the same
    // percentage and the problems done out of twenty. Column 0 is not compared.
    QCOMPARE(seen.row.mid(1, 4),
             QStringList({QStringLiteral("5"), Label(*form, Control::lPtsSoFar)->text(), percent, QStringLiteral("20 / 20")}));
    QCOMPARE(seen.secondTries, QStringLiteral("None"));

    // The file: its header, twenty problems and the set, each line whole.
    const QByteArray text = FileText(Path());
    // Every line ends in CRLF. Each of the twenty problem lines follows the previous line's CRLF,
    // so counting "\r\nproblem," gives 20. The set's own line closes the file with ",finished,".
    QVERIFY(text.startsWith(QByteArray(kProgressHeader) + "\r\n"));
    QCOMPARE(text.count("\r\nproblem,"), 20);
    QVERIFY(text.endsWith(",finished,\r\n"));
    const TProgress kept = ReadProgress(text.toStdString());
    // skipped counts lines ReadProgress could not read; a whole file must have none.
    QCOMPARE(kept.skipped, 0);
    QCOMPARE(kept.sets.size(), std::size_t{1});

    // Forgetting asks first: No (the default, Enter) keeps the file, Yes removes it.
    bool keptAfterNo = false, goneAfterYes = false, tableAfterYes = true;
    QString question, defaultButton, trendAfterYes;
    // The first click on forget meets the closer's default handling, which leaves the file in
    // place. The closer is then switched to click Yes, so the second click removes the file while
    // the view stays open.
    watcher.act = [&](TProgressWindow* view) {
        QPushButton* forget = view->findChild<QPushButton*>(QStringLiteral("forget"));
        forget->click();
        question = closer.seen.back().text;
        defaultButton = closer.seen.back().defaultButton;
        keptAfterNo = QFile::exists(Path());
        // Replaced inside act, so it stays in force for any box after this point in the test.
        closer.close = [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); };
        forget->click();
        goneAfterYes = !QFile::exists(Path());
        trendAfterYes = view->findChild<QLabel*>(QStringLiteral("trend"))->text();
        tableAfterYes = view->findChild<QTableWidget*>(QStringLiteral("sets")) != nullptr;
        view->findChild<QPushButton*>(QStringLiteral("close"))->click();
    };
    // ShowProgress opens the view directly. Since watcher.opened is compared without QTRY, the
    // view has run and closed before ShowProgress returns.
    form->ShowProgress();
    QCOMPARE(watcher.opened, 2);
    QCOMPARE(question, QStringLiteral("This removes every set kept on this computer. Do you want to forget all progress?"));
    QCOMPARE(defaultButton, QStringLiteral("&No"));
    QVERIFY(keptAfterNo);
    QVERIFY(goneAfterYes);
    // Once forgotten, the open view updates at once: its table is removed and the trend reports no
    // recent set.
    QCOMPARE(trendAfterYes, QStringLiteral("No set was finished in the last eight weeks."));
    QVERIFY(!tableAfterYes);
}

void ProgressTest::aFileThatCannotBeWrittenSaysSoOnce() {
    // The data folder is a file: no folder can be made in it, even by root.
    QFile blocker(data_.path() + QStringLiteral("/blocker"));
    // A plain file set as XDG_DATA_HOME means the ossiby folder can never be made beneath it.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", blocker.fileName().toUtf8());
    BoxCloser closer;
    auto form = ShowForm(Keeping());
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    QVERIFY(AnswerRight(*form));
    QVERIFY(AnswerRight(*form));
    QTRY_COMPARE(form->Game().State().problemsDone, std::uint8_t{2});
    // Three boxes for two problems: the not-kept message once, then one verdict per answer. The
    // failed write is reported on the first problem only.
    QTRY_COMPARE(closer.seen.size(), std::size_t{3});
    QCOMPARE(closer.seen[0].text, QString::fromUtf8(Tr(kProgressNotKept)));
    QVERIFY(closer.seen[1].text.startsWith(QStringLiteral("Right ! ")));
    QVERIFY(closer.seen[2].text.startsWith(QStringLiteral("Right ! ")));
    // Start stays disabled, so the failure to keep progress does not end the set.
    QVERIFY(!form->Widget(Control::bStart)->isEnabled());  // the set goes on
}

void ProgressTest::aTornLastLineStaysALineOfItsOwn() {
    QVERIFY(QDir().mkpath(data_.path() + QStringLiteral("/ossiby")));
    QFile file(Path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The header, then a problem line with no line ending, as a crash mid-write would leave it.
    file.write(QByteArray(kProgressHeader) + "\r\nproblem,2025-12-16T18:00:00.000+01:00,2025-12-1");  // cut short by a crash
    file.close();
    BoxCloser closer;
    auto form = ShowForm(Keeping());
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    // Taken before answering, so it can be compared with the problem read back from the file.
    const std::int32_t sum = form->Game().State().expectedAnswer;
    QVERIFY(AnswerRight(*form));
    QTRY_COMPARE(form->Game().State().problemsDone, std::uint8_t{1});
    const QByteArray text = FileText(Path());
    // The next write begins with a CRLF after the cut text. The torn line stays on its own, and
    // ReadProgress skips it (skipped 1) while still reading the new problem as a set of one.
    QVERIFY(text.contains("2025-12-1\r\nproblem,"));
    const TProgress kept = ReadProgress(text.toStdString());
    QCOMPARE(kept.skipped, 1);
    QCOMPARE(kept.sets.size(), std::size_t{1});
    QCOMPARE(kept.sets[0].problems.size(), std::size_t{1});
    QCOMPARE(kept.sets[0].problems[0].total, sum);
    // A right answer at the first try is kept as a single answer equal to the total.
    QCOMPARE(kept.sets[0].problems[0].answers, std::vector<std::int32_t>{sum});
    // The torn line raises no message; the one box is the verdict.
    QCOMPARE(closer.seen.size(), std::size_t{1});  // the verdict, and no message
}

void ProgressTest::nothingIsWrittenUnlessAskedFor() {
    // Both an absent key and "0" must keep nothing.
    for (const char* keep : {static_cast<const char*>(nullptr), "0"}) {
        BoxCloser closer;
        auto form = ShowForm(Keeping(keep));
        QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
        QVERIFY(AnswerRight(*form));
        QTRY_COMPARE(form->Game().State().problemsDone, std::uint8_t{1});
        form.reset();  // closing in the middle of a set writes nothing either
        // Any entry at all, hidden ones included, fails the check, and the joined names show what
        // was written.
        QCOMPARE(QDir(data_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(QLatin1Char(' ')), QString());
    }
}

// The keys as a parent writes them in the settings file.
void ProgressTest::theSettingsFileChoosesThem() {
    const QString ini = data_.path() + QStringLiteral("/ossiby.ini");
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // pace is written but not checked here; the three keys compared below are.
    file.write("seed=$2A\nadaptivePace=1\nkeepProgress=1\npace=1500\n");
    file.close();
    const TSettings settings = LoadSettings(ini);
    QCOMPARE(settings.seed.value_or("absent"), std::string("$2A"));
    QCOMPARE(settings.adaptivePace.value_or("absent"), std::string("1"));
    QCOMPARE(settings.keepProgress.value_or("absent"), std::string("1"));
    BoxCloser closer;
    auto form = ShowForm(settings, 999);
    // ShowForm is handed 999 as the clock, yet the seed read from $2A must win, giving 42.
    QCOMPARE(TGamePeer::Random(form->Game()).Seed(), 42u);  // the seed, not the clock's 999
    QVERIFY(form->Game().State().adaptivePace);
    QVERIFY(form->Game().State().keepProgress);
    // Settings that are all valid raise no box.
    QVERIFY(closer.seen.empty());
    // cleanup only removes the ossiby folder and blocker, so the ini is removed here.
    QFile::remove(ini);
}

// progress.csv a folder with something in it: no one, root neither, can
// read it as a file or remove it as one.
void ProgressTest::aFileThatCannotBeReadOrRemovedSaysSoAndWhere() {
    // progress.csv becomes a folder with a child. It can be neither read as a file nor removed as
    // one, so both the view and forgetting must fail.
    QVERIFY(QDir().mkpath(Path() + QStringLiteral("/inside")));
    BoxCloser closer;
    // Confirms the forget question with Yes. The failure box that follows has no Yes button, so
    // Return dismisses it.
    closer.close = [](QMessageBox* box) {
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
        else QTest::keyClick(box, Qt::Key_Return);
    };
    auto form = ShowForm(Keeping());
    QString noRows, noRowsAfter;
    ViewWatcher watcher;
    watcher.act = [&](TProgressWindow* view) {
        noRows = view->findChild<QLabel*>(QStringLiteral("noRows"))->text();
        view->findChild<QPushButton*>(QStringLiteral("forget"))->click();
        noRowsAfter = view->findChild<QLabel*>(QStringLiteral("noRows"))->text();
        view->findChild<QPushButton*>(QStringLiteral("close"))->click();
    };
    form->ShowProgress();
    QCOMPARE(watcher.opened, 1);
    const QString cannotRead = QStringLiteral("The progress kept cannot be shown: %1 cannot be read.").arg(Path());
    QCOMPARE(noRows, cannotRead);
    // A removal that fails leaves the view's message as it was.
    QCOMPARE(noRowsAfter, cannotRead);
    QCOMPARE(closer.seen.size(), std::size_t{2});  // the question, then the removal that failed
    QCOMPARE(closer.seen[0].icon, QMessageBox::Question);
    QCOMPARE(closer.seen[1].text, QStringLiteral("The progress could not be forgotten: %1 could not be removed. "
                                                 "It is kept as it was.").arg(Path()));
    // The folder and its content survive the failed forgetting.
    QVERIFY(QFileInfo::exists(Path() + QStringLiteral("/inside")));
}

void ProgressTest::theReviewAndPractisingItAgain() {
    BoxCloser closer;
    auto form = ShowForm(Keeping());
    TChain missed;
    std::int32_t firstAnswer = 0;
    QString review, reviewAfter;
    bool buttonAfter = true;
    ViewWatcher watcher;
    watcher.act = [&](TProgressWindow* view) {
        // The first opening comes at the end of the set. If there is no practise button, it
        // closes, so the test fails on comparisons rather than hanging.
        if (watcher.opened == 1) {
            review = view->findChild<QLabel*>(QStringLiteral("secondTries"))->text();
            auto* practise = view->findChild<QPushButton*>(QStringLiteral("practise"));
            if (practise) QTest::mouseClick(practise, Qt::LeftButton);
            else view->findChild<QPushButton*>(QStringLiteral("close"))->click();
            return;
        }
        reviewAfter = view->findChild<QLabel*>(QStringLiteral("secondTries"))->text();
        buttonAfter = view->findChild<QPushButton*>(QStringLiteral("practise")) != nullptr;
        view->findChild<QPushButton*>(QStringLiteral("close"))->click();
    };
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    for (int i = 0; i < 20; ++i) {
        // The fourth problem is answered 10 over its sum at the first try and then answered right,
        // leaving one second try to review.
        if (i == 3) {  // ten too many at the first try
            QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
            missed = form->Game().State().terms;
            firstAnswer = form->Game().State().expectedAnswer + 10;
            Type(*form, QString::number(firstAnswer));
            QTRY_COMPARE(form->Game().State().firstAttempt, false);
        }
        QVERIFY2(AnswerRight(*form), qPrintable(QString::number(i)));
    }

    QTRY_COMPARE(watcher.opened, 1);
    // If that sum were 37, firstAnswer is 47, and the label must read the reviewed chain followed
    // by "first answer: 47, ten too many".
    const TReview r = Review(missed, firstAnswer);
    QCOMPARE(review, QString::fromStdString(r.chain + "\n    first answer: " + std::to_string(firstAnswer) +
                                           ", ten too many"));

    // The round of that one problem, at the set's pace, then its own box and the view again.
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    // The practice round runs as a set of its own, with Start disabled until it ends.
    QVERIFY(!form->Widget(Control::bStart)->isEnabled());
    QCOMPARE(form->Game().State().terms, missed);
    // The same interval of 5 as the first settings field, so the practice keeps the set's pace.
    QCOMPARE(TGamePeer::Timer(form->Game(), TimerId::tOneTerm).Interval(), 5u);
    QVERIFY(AnswerRight(*form));
    QTRY_COMPARE(watcher.opened, 2);
    QVERIFY(std::any_of(closer.seen.begin(), closer.seen.end(),
                        [](const SeenBox& b) { return b.text == QString::fromUtf8(kPracticeComplete); }));
    // After the practice nothing is left to review, so the label reads None and the practise
    // button is gone.
    QCOMPARE(reviewAfter, QStringLiteral("None"));
    QVERIFY(!buttonAfter);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::bStart));
    const TProgress kept = ReadProgress(FileText(Path()).toStdString());
    QCOMPARE(kept.sets.size(), std::size_t{2});
    // The practice round is kept as a second set, marked as practice and finished.
    QVERIFY(kept.sets[1].end && kept.sets[1].end->practice && kept.sets[1].end->finished);

    // The window on its own (ossiby --progress) shows the review and offers no practice.
    // A file whose last set is that one's.
    form.reset();
    // The form is gone and the file removed, so the standalone view reads only the one set written
    // below.
    QVERIFY(QFile::remove(Path()));
    TProgressFile store(Path());
    // The problem's total is the sum of the missed terms, starting from an int 0.
    const std::int32_t total = std::accumulate(missed.begin(), missed.end(), 0);
    // The answers list the wrong first try and then the right total, matching the slip reviewed in
    // the game.
    QVERIFY(store.Append(ProblemLine({"2025-12-16T17:00:00.000+01:00", {1765900800000, 60}, 3000, missed, total,
                                      {firstAnswer, total}, 12, 4000, 1}) +
                         SetLine({"2025-12-16T17:00:00.000+01:00", {1765900900000, 60}, 3000, 12, true})));
    TProgressAlone alone;
    QString aloneReview;
    bool aloneButton = true;
    watcher.act = [&](TProgressWindow* view) {
        aloneReview = view->findChild<QLabel*>(QStringLiteral("secondTries"))->text();
        aloneButton = view->findChild<QPushButton*>(QStringLiteral("practise")) != nullptr;
        view->findChild<QPushButton*>(QStringLiteral("close"))->click();
    };
    // RunProgressView shows the view and returns only after act closes it, so opened is already 3.
    RunProgressView(alone, store, TWallClock());
    QCOMPARE(watcher.opened, 3);
    QCOMPARE(aloneReview, review);
    // Shown on its own, the view repeats the game's review word for word but offers no practice.
    QVERIFY(!aloneButton);
}

// Two problems, the second ten too many at the first try, then the window
// closed: the next game's Progress window names that set and its slip, and
// practises its problem.
void ProgressTest::aSetLeftInTheMiddleIsReviewedWithItsSlip() {
    // Declared outside the block, so it also handles boxes raised by the second form.
    BoxCloser closer;
    TChain missed;
    std::int32_t firstAnswer = 0;
    {
        auto form = ShowForm(Keeping());
        QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
        QVERIFY(AnswerRight(*form));
        QTRY_COMPARE(form->Game().State().problemsDone, std::uint8_t{1});
        QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
        missed = form->Game().State().terms;
        firstAnswer = form->Game().State().expectedAnswer + 10;
        Type(*form, QString::number(firstAnswer));
        QTRY_COMPARE(form->Game().State().firstAttempt, false);
        QVERIFY(AnswerRight(*form));
        QTRY_COMPARE(form->Game().State().problemsDone, std::uint8_t{2});
    }
    const QByteArray text = FileText(Path());
    QVERIFY2(text.endsWith(",left,\r\n"), text.right(60).constData());
    // The first set's id is its start time, used to build the heading checked below.
    const std::string began = ReadProgress(text.toStdString()).sets.at(0).id;  // "2026-12-18T09:15:00.000+01:00"

    QString reviewedSet, review;
    ViewWatcher watcher;
    watcher.act = [&](TProgressWindow* view) {
        // Later openings come after the practice round and only close the view.
        if (watcher.opened > 1) {  // the view after the practice round
            view->findChild<QPushButton*>(QStringLiteral("close"))->click();
            return;
        }
        if (auto* which = view->findChild<QLabel*>(QStringLiteral("reviewedSet"))) reviewedSet = which->text();
        review = view->findChild<QLabel*>(QStringLiteral("secondTries"))->text();
        if (auto* practise = view->findChild<QPushButton*>(QStringLiteral("practise"))) QTest::mouseClick(practise, Qt::LeftButton);
        else view->findChild<QPushButton*>(QStringLiteral("close"))->click();
    };
    auto form = ShowForm(Keeping());
    form->ShowProgress();
    QCOMPARE(watcher.opened, 1);
    // From the example id "2026-12-18T09:15:00.000+01:00", substr(0,10) and substr(11,5) give "The
    // set of 2026-12-18 09:15, left after 2 problems."
    QCOMPARE(reviewedSet, QString::fromStdString("The set of " + began.substr(0, 10) + " " + began.substr(11, 5) +
                                                 ", left after 2 problems."));
    QCOMPARE(review, QString::fromStdString(Review(missed, firstAnswer).chain + "\n    first answer: " +
                                            std::to_string(firstAnswer) + ", ten too many"));
    // "Practise these again" plays that problem.
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    // The practice plays the exact chain answered wrongly in the earlier game.
    QCOMPARE(form->Game().State().terms, missed);
    QVERIFY(AnswerRight(*form));
    QTRY_COMPARE(watcher.opened, 2);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::bStart));
}

// Builds main around a QApplication and runs each private slot in turn, with init before it and
// cleanup after it.
QTEST_MAIN(ProgressTest)
#include "progress_test.moc"

// Every text the window shows measured against what is behind it, with and
// without high contrast: the ratio of the palette's colours the widget draws
// it in, and of the pixels a grab of it shows (each pixel the text changes
// against the same pixel with the text taken away). In high contrast every
// text is at least 7:1 and the focus indicator 3:1; without it the window
// draws as it always has, and its texts are held to 4.5:1. A disabled
// control is left aside.
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QtTest>
#include <functional>
#include <optional>

#include "core/contrast.h"
#include "tests/ui/harness.h"
#include "tests/ui/settings_window_controls.h"
#include "ui/contrast.h"
#include "ui/settings_window.h"

namespace ossiby::uitest {
namespace {

TRgb Rgb(QRgb c) { return {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
                           static_cast<std::uint8_t>(qBlue(c))}; }
TRgb Rgb(const QColor& c) { return Rgb(c.rgb()); }

// The text a widget shows, and how to put another in its place.
struct TShownText {
    QString text;
    std::function<void(const QString&)> set;
};

std::optional<TShownText> ShownText(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return TShownText{l->text(), [l](const QString& t) { l->setText(t); }};
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return TShownText{b->text(), [b](const QString& t) { b->setText(t); }};
    if (auto* e = qobject_cast<QLineEdit*>(w)) return TShownText{e->text(), [e](const QString& t) { e->setText(t); }};
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return TShownText{m->toPlainText(), [m](const QString& t) { m->setPlainText(t); }};
    if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable())
        return TShownText{c->currentText(), [c](const QString& t) { c->setItemText(c->currentIndex(), t); }};
    return std::nullopt;
}

// The greatest ratio between a pixel of with and the same pixel of without,
// among the pixels that differ; 0 where none does.
double GreatestChange(const QImage& with, const QImage& without) {
    double most = 0;
    const QImage a = with.convertToFormat(QImage::Format_RGB32), b = without.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size()) return 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) most = std::max(most, ContrastRatio(Rgb(a.pixel(x, y)), Rgb(b.pixel(x, y))));
    return most;
}

struct TMeasure {
    QString what;
    double palette = 0, pixels = 0;
};

// Each visible, enabled widget under top with a text, measured.
std::vector<TMeasure> MeasureTexts(QWidget* top) {
    std::vector<TMeasure> measured;
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : widgets) {
        if (!w->isVisible() || !w->isEnabled()) continue;
        const std::optional<TShownText> shown = ShownText(w);
        if (!shown || shown->text.trimmed().isEmpty()) continue;
        const QPalette& p = w->palette();
        TMeasure m{w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) + ' ' + shown->text
                                             : w->objectName()};
        m.palette = ContrastRatio(Rgb(p.color(w->foregroundRole())), Rgb(p.color(w->backgroundRole())));
        const QImage with = w->grab().toImage();
        shown->set(QString());
        const QImage without = w->grab().toImage();
        shown->set(shown->text);
        m.pixels = GreatestChange(with, without);
        measured.push_back(m);
    }
    return measured;
}

class ContrastTest : public QObject {
    Q_OBJECT

private:
    static TSettings Settings(bool high, int pace) {
        TSettings s{std::to_string(pace), std::nullopt};
        if (high) s.highContrast = "1";
        return s;
    }
    static void Check(const std::vector<TMeasure>& measured, double least, const char* where) {
        QVERIFY2(!measured.empty(), where);
        double worst = 21;
        for (const TMeasure& m : measured) {
            const QByteArray what = (QString::fromLatin1(where) + ": " + m.what + " palette " +
                                     QString::number(m.palette, 'f', 2) + ", pixels " + QString::number(m.pixels, 'f', 2))
                                        .toUtf8();
            QVERIFY2(m.palette >= least, what.constData());
            QVERIFY2(m.pixels >= least, what.constData());
            worst = std::min({worst, m.palette, m.pixels});
        }
        qInfo("%s: %zu texts, the least %.2f:1", where, measured.size(), worst);
    }

private slots:
    void cleanup() { UseContrast(TSettings{}); }

    void everyTextOfTheWindow_data() {
        QTest::addColumn<bool>("high");
        QTest::addColumn<double>("least");
        QTest::newRow("own colours") << false << 4.5;
        QTest::newRow("high contrast") << true << kLeastTextContrast;
    }
    void everyTextOfTheWindow() {
        QFETCH(bool, high);
        QFETCH(double, least);
        const TSettings slow = Settings(high, 100000);
        QCOMPARE(UseContrast(slow), high);
        auto form = ShowForm(slow);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        Check(MeasureTexts(form.get()), least, "idle");
        if (QTest::currentTestFailed()) return;
        // A term on show, and the question with an answer typed.
        QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
        QTRY_VERIFY(form->Widget(Control::lTerm1)->isVisible());
        Check(MeasureTexts(form.get()), least, "a term");
        if (QTest::currentTestFailed()) return;
        form.reset();
        const TSettings quick = Settings(high, 20);
        form = ShowForm(quick);
        QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
        QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
        QTest::keyClicks(AnswerBox(*form), QStringLiteral("17"));
        Check(MeasureTexts(form.get()), least, "the question");
        if (QTest::currentTestFailed()) return;
        // The verdict's box, measured while it is open.
        std::vector<TMeasure> box;
        BoxCloser boxes;
        boxes.whileOpen = [&](QMessageBox* b) { box = MeasureTexts(b); };
        QTest::keyClick(AnswerBox(*form), Qt::Key_Return);
        QTRY_COMPARE(boxes.seen.size(), std::size_t{1});
        Check(box, least, "the verdict's box");
    }

    void everyTextOfTheSettingsWindow_data() { everyTextOfTheWindow_data(); }
    void everyTextOfTheSettingsWindow() {
        QFETCH(bool, high);
        QFETCH(double, least);
        UseContrast(Settings(high, 3000));
        QTemporaryDir dir;
        TSettingsWindow window(dir.filePath(QStringLiteral("ossiby.ini")), nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Check(MeasureTexts(&window), least, "Settings");
    }

    // Saved from the Settings window between rounds, high contrast applies at
    // once to the game's window, and goes again once it is turned off.
    void savedFromTheSettingsWindowItAppliesAtOnce() {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        auto form = ShowForm();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        const QColor own = form->palette().color(QPalette::Window);
        const QColor white = QColor(kHighContrast.background.r, kHighContrast.background.g, kHighContrast.background.b);
        QVERIFY(own != white);
        for (const bool on : {true, false}) {
            ModalWatcher<TSettingsWindow> watcher;
            watcher.act = [on](TSettingsWindow* w) {
                static_cast<QCheckBox*>(ControlOf(*w, "highContrast"))->setChecked(on);
                ButtonOf(*w, "save")->click();
            };
            QTest::keyClick(form.get(), Qt::Key_Comma, Qt::ControlModifier);
            QTRY_COMPARE(watcher.opened, 1);
            QTRY_COMPARE(form->Widget(Control::lWelcome)->palette().color(QPalette::Window), on ? white : own);
        }
        qunsetenv("XDG_CONFIG_HOME");
    }

    // The focus indicator: each pixel a button's focus changes, against the
    // same pixel without it.
    void theFocusIndicator() {
        UseContrast(Settings(true, 3000));
        auto form = ShowForm(Settings(true, 3000));
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QWidget* start = form->Widget(Control::bStart);
        form->Widget(Control::bHow)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!start->hasFocus());
        const QImage without = start->grab().toImage();
        start->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(start->hasFocus());
        const double ratio = GreatestChange(start->grab().toImage(), without);
        qInfo("the focus indicator: %.2f:1", ratio);
        QVERIFY2(ratio >= kLeastFocusContrast, QByteArray::number(ratio).constData());
    }
};

}  // namespace
}  // namespace ossiby::uitest

QTEST_MAIN(ossiby::uitest::ContrastTest)
#include "contrast_test.moc"

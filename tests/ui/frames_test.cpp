// The game's window and a verdict box as a real window manager sees them,
// read from outside with xprop and xwininfo: the box belongs to the game's
// window and its frame sits where the game puts it.
#include <QProcess>
#include <QRegularExpression>

#include "core/design.h"
#include "runtime/translate.h"
#include "tests/ui/harness.h"

using namespace ossiby;
using namespace ossiby::uitest;

namespace {

QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString Property(WId window, const char* name) {
    return Run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QStringLiteral("-notype"),
                                         QString::fromLatin1(name)});
}

QList<int> Numbers(const QString& text) {
    QList<int> n;
    for (const auto& m : QRegularExpression(QStringLiteral("-?\\d+")).globalMatch(text)) n << m.captured().toInt();
    return n;
}

// The outer corner of a window's frame on the screen: its client area's
// corner as the X server has it, less the frame the window manager reports.
// Null until the window manager has framed the window.
std::optional<QPoint> FrameCorner(WId window) {
    const QList<int> extents = Numbers(Property(window, "_NET_FRAME_EXTENTS").section(QLatin1Char('='), 1));
    if (extents.size() != 4) return std::nullopt;
    const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    const QRegularExpressionMatch x = QRegularExpression(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)")).match(info);
    const QRegularExpressionMatch y = QRegularExpression(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)")).match(info);
    if (!x.hasMatch() || !y.hasMatch()) return std::nullopt;
    return QPoint(x.captured(1).toInt() - extents[0], y.captured(1).toInt() - extents[2]);
}

QString WindowId(WId window) { return QStringLiteral("0x%1").arg(window, 0, 16); }

}  // namespace

class FramesTest : public QObject {
    Q_OBJECT
private slots:
    void aVerdictBelongsToTheGameWindowWhereItStood();
    void aPaceMessageAtStartUpBelongsToTheWindowToCome();
    void aZoomedWindowIsItsClientAreaTimesTheScaleInsideItsFrame();
    void aMirroredWindowIsMirroredAcrossTheClientAreaInsideItsFrame();
};

void FramesTest::aVerdictBelongsToTheGameWindowWhereItStood() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    BoxCloser boxes;
    auto form = AtTheQuestion();
    QVERIFY(form);
    const WId game = form->winId();
    std::optional<QPoint> gameCorner;
    QTRY_VERIFY((gameCorner = FrameCorner(game)) && *gameCorner == QPoint(67, 98));
    // The game's own window is the one a task bar lists.
    QVERIFY(Property(game, "WM_TRANSIENT_FOR").contains(QStringLiteral("not found")));
    QVERIFY(Property(game, "_NET_WM_WINDOW_TYPE").contains(QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL")));

    QString transientFor, type;
    std::optional<QPoint> boxCorner;
    boxes.whileOpen = [&](QMessageBox* box) {
        const WId id = box->winId();
        (void)QTest::qWaitFor([&] { return (boxCorner = FrameCorner(id)).has_value(); });
        transientFor = Property(id, "WM_TRANSIENT_FOR");
        type = Property(id, "_NET_WM_WINDOW_TYPE");
    };
    Type(*form, QStringLiteral("99"));
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    // A dialog transient for the game's window: it stays above the game, and
    // task bars give it no entry of its own.
    QCOMPARE(transientFor.trimmed(), QStringLiteral("WM_TRANSIENT_FOR: window id # ") + WindowId(game));
    QVERIFY2(type.contains(QStringLiteral("= _NET_WM_WINDOW_TYPE_DIALOG")), qPrintable(type));
    QVERIFY(boxCorner);
    QCOMPARE(*boxCorner, *gameCorner + QPoint(155, 60));
}

void FramesTest::aPaceMessageAtStartUpBelongsToTheWindowToCome() {
    BoxCloser boxes;
    QString transientFor;
    boxes.whileOpen = [&](QMessageBox* box) { transientFor = Property(box->winId(), "WM_TRANSIENT_FOR"); };
    auto form = ShowForm(TSettings{"abc", std::nullopt});
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QCOMPARE(transientFor.trimmed(), QStringLiteral("WM_TRANSIENT_FOR: window id # ") + WindowId(form->winId()));
    // Made before it was shown, the game's window is framed where it always is.
    std::optional<QPoint> corner;
    QTRY_VERIFY((corner = FrameCorner(form->winId())) && *corner == QPoint(67, 98));
    QCOMPARE(form->frameGeometry().size(), QSize(473, 306));
}

// The frame stays the window manager's size; what is zoomed is the client
// area the window has at its own size, so the design is drawn at exactly the
// zoom, and the verdict stands beside the larger window.
void FramesTest::aZoomedWindowIsItsClientAreaTimesTheScaleInsideItsFrame() {
    BoxCloser boxes;
    TSettings settings{std::string("20"), std::nullopt};
    settings.zoom = "200";
    auto form = ShowForm(settings);
    std::optional<QPoint> corner;
    QTRY_VERIFY((corner = FrameCorner(form->winId())) && *corner == QPoint(67, 98));
    QTRY_VERIFY(!form->windowHandle()->frameMargins().isNull());
    const QMargins m = form->windowHandle()->frameMargins();
    const QSize own(473 - m.left() - m.right(), 306 - m.top() - m.bottom());
    QTRY_COMPARE(form->size(), own * 2);
    QCOMPARE(form->Layout(), (TLayout{2, 0, 0}));
    QCOMPARE(form->Widget(Control::lTerm6)->geometry(), QRect(758, 256, 90, 44));

    std::optional<QPoint> boxCorner;
    boxes.whileOpen = [&](QMessageBox* box) {
        (void)QTest::qWaitFor([&] { return (boxCorner = FrameCorner(box->winId())).has_value(); });
    };
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    Type(*form, QStringLiteral("99"));
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QVERIFY(boxCorner);
    QCOMPARE(*boxCorner, *corner + QPoint(310, 120));
}

// Under a window manager the client area is the design's width less the
// frame's: in Arabic each control on the window stands as far from the client
// area's right edge as it stands from its left edge in English.
void FramesTest::aMirroredWindowIsMirroredAcrossTheClientAreaInsideItsFrame() {
    SetLanguage("ar");
    auto form = ShowForm();
    QTRY_VERIFY(!form->windowHandle()->frameMargins().isNull());
    const QMargins m = form->windowHandle()->frameMargins();
    QTRY_COMPARE(form->width(), 473 - m.left() - m.right());
    for (const ControlDesign& d : TheDesign()) {
        // The About text is laid over the whole window, whichever way it runs.
        if (d.kind == ControlKind::Form || d.parent != Control::Form || d.autoSize || d.control == Control::meAbout) continue;
        const QRect place = form->Widget(d.control)->geometry();
        QCOMPARE(form->width() - (place.x() + place.width()), d.left);
        QCOMPARE(place.top(), d.top);
    }
    form.reset();
    SetLanguage("en");
}

QTEST_MAIN(FramesTest)
#include "frames_test.moc"

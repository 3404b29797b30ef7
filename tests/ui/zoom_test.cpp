// The window drawn larger, on real widgets: every control at the design's
// place, size and font times the scale, by the zoom setting, by the keys
// during a round, and in a window resized by its frame.
#include <QPlainTextEdit>
#include <QTimer>

#include "core/design.h"
#include "tests/ui/harness.h"

using namespace ossiby;
using namespace ossiby::uitest;

namespace {

TSettings Zoomed(const QString& zoom, const char* pace = nullptr) {
    TSettings s;
    if (pace) s.pace = pace;
    if (!zoom.isEmpty()) s.zoom = zoom.toStdString();
    return s;
}

// Every control's geometry and font pixel size, with the window's size (its
// place on the screen is the window manager's once it is shown).
QStringList Drawn(TGameForm& form) {
    QStringList d{QStringLiteral("window %1 x %2").arg(form.width()).arg(form.height())};
    for (const ControlDesign& c : TheDesign()) {
        QWidget* w = form.Widget(c.control);
        const QRect g = c.kind == ControlKind::Form ? QRect() : w->geometry();
        d << QStringLiteral("%1 %2,%3 %4 x %5 font %6").arg(QString::fromUtf8(c.name)).arg(g.x()).arg(g.y())
                 .arg(g.width()).arg(g.height()).arg(w->font().pixelSize());
    }
    return d;
}

// The design as the core scales it for a layout: what the window must show.
// An auto-sized label has its place from the design and its size from its text;
// the About memo fills the client area.
QStringList Expected(TGameForm& form, const TLayout& layout, int width, int height) {
    QStringList d{QStringLiteral("window %1 x %2").arg(width).arg(height)};
    for (const ControlDesign& design : TheDesign()) {
        const ControlDesign c = Scaled(design, layout);
        QRect g(c.left, c.top, c.width, c.height);
        if (c.kind == ControlKind::Form) g = QRect();
        if (c.control == Control::meAbout) g = QRect(0, 0, width, height);
        if (c.autoSize) g.setSize(form.Widget(c.control)->sizeHint());
        d << QStringLiteral("%1 %2,%3 %4 x %5 font %6").arg(QString::fromUtf8(c.name)).arg(g.x()).arg(g.y())
                 .arg(g.width()).arg(g.height()).arg(c.font.pixelSize);
    }
    return d;
}

// The client area at the window's own size, inside the frame the platform puts round it.
TSize OwnArea(TGameForm& form) {
    const QMargins m = form.windowHandle()->frameMargins();
    return GameArea(m.left() + m.right(), m.top() + m.bottom());
}

// A key pressed where the keyboard's focus is: the focused control, else the window.
void Press(TGameForm& form, Qt::Key key, Qt::KeyboardModifiers more = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &form, key, Qt::ControlModifier | more);
}

}  // namespace

class ZoomTest : public QObject {
    Q_OBJECT
private slots:
    void theSettingDrawsEveryControlAtTheScale_data();
    void theSettingDrawsEveryControlAtTheScale();
    void keysStepTheSizeWithinItsLimitsWithoutDisturbingTheRound();
    void aResizedWindowFitsTheDesignKeepingItsProportions();
    void theVerdictStandsBesideTheZoomedWindow();
};

void ZoomTest::theSettingDrawsEveryControlAtTheScale_data() {
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<double>("scale");
    QTest::newRow("no key") << QString() << 1.0;
    QTest::newRow("100") << QStringLiteral("100") << 1.0;
    QTest::newRow("125") << QStringLiteral("125") << 1.25;
    QTest::newRow("200") << QStringLiteral("200") << 2.0;
    QTest::newRow("300") << QStringLiteral("300") << 3.0;
    QTest::newRow("not a step") << QStringLiteral("110") << 1.0;
}

void ZoomTest::theSettingDrawsEveryControlAtTheScale() {
    QFETCH(QString, zoom);
    QFETCH(double, scale);
    BoxCloser boxes;
    auto form = ShowForm(Zoomed(zoom));
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The client area is the one at the window's own size times the scale.
    QTRY_VERIFY(!form->windowHandle()->frameMargins().isNull());
    const TSize area = OwnArea(*form);
    const int width = ScaledLength(area.width, scale), height = ScaledLength(area.height, scale);
    QCOMPARE(Drawn(*form), Expected(*form, {scale, 0, 0}, width, height));
    QCOMPARE(form->Layout(), (TLayout{scale, 0, 0}));
    // Spot checks against the design's numbers themselves.
    QCOMPARE(form->Widget(Control::lTerm6)->geometry(),
             QRect(ScaledLength(379, scale), ScaledLength(128, scale), ScaledLength(424, scale) - ScaledLength(379, scale),
                   ScaledLength(150, scale) - ScaledLength(128, scale)));
    QCOMPARE(form->Widget(Control::lTerm6)->font().pixelSize(), ScaledLength(19, scale));
    QCOMPARE(form->Widget(Control::lCaPtsSoFar)->font().pixelSize(), ScaledLength(13, scale));
    QCOMPARE(form->Widget(Control::lCaPtsSoFar)->font().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(form->Widget(Control::eAns)->font().bold(), true);
    QCOMPARE(boxes.seen.size(), std::size_t{zoom == QStringLiteral("110") ? 1u : 0u});
}

void ZoomTest::keysStepTheSizeWithinItsLimitsWithoutDisturbingTheRound() {
    BoxCloser boxes;
    auto form = ShowFormWithPace(1000);
    QVERIFY(QTest::qWaitForWindowActive(form.get()));  // keys go to the active window
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    QTRY_COMPARE(VisibleTerms(*form), QList<int>{1});
    QWidget* focused = QApplication::focusWidget();
    const TSize area = OwnArea(*form);
    const QStringList ownSize = Drawn(*form);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers more;
        double scale;
    } steps[] = {
        {Qt::Key_Plus, Qt::NoModifier, 1.25}, {Qt::Key_Equal, Qt::NoModifier, 1.5}, {Qt::Key_Plus, Qt::KeypadModifier, 1.75},
        {Qt::Key_Minus, Qt::NoModifier, 1.5}, {Qt::Key_Minus, Qt::KeypadModifier, 1.25}, {Qt::Key_0, Qt::NoModifier, 1},
    };
    for (const auto& s : steps) {
        Press(*form, s.key, s.more);
        QCOMPARE(form->Layout().scale, s.scale);
        QCOMPARE(form->size(), QSize(ScaledLength(area.width, s.scale), ScaledLength(area.height, s.scale)));
        QCOMPARE(QApplication::focusWidget(), focused);
    }
    QCOMPARE(Drawn(*form), ownSize);

    // No step past three times or below its own size.
    for (int i = 0; i < 12; ++i) Press(*form, Qt::Key_Plus);
    QCOMPARE(form->Layout().scale, 3.0);
    QCOMPARE(form->size(), QSize(3 * area.width, 3 * area.height));
    for (int i = 0; i < 12; ++i) Press(*form, Qt::Key_Minus);
    QCOMPARE(form->Layout().scale, 1.0);
    QCOMPARE(Drawn(*form), ownSize);

    // The terms ran on meanwhile, and the question takes the focus as ever.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), form->Widget(Control::eAns), 15000);
    Press(*form, Qt::Key_Plus);
    QCOMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    QCOMPARE(AnswerBox(*form)->text(), QString());  // the key typed nothing
    QCOMPARE(form->Layout().scale, 1.25);
    QVERIFY(boxes.seen.empty());
}

void ZoomTest::aResizedWindowFitsTheDesignKeepingItsProportions() {
    auto form = ShowForm();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const TSize area = OwnArea(*form);
    const QStringList ownSize = Drawn(*form);
    // Twice as wide as its own size and a third higher: the height decides, centred across.
    form->resize(2 * area.width, area.height * 4 / 3);
    const double scale = static_cast<double>(area.height * 4 / 3) / area.height;
    const int x = (2 * area.width - ScaledLength(area.width, scale)) / 2;
    QTRY_COMPARE(form->Layout(), (TLayout{scale, x, 0}));
    QCOMPARE(Drawn(*form), Expected(*form, {scale, x, 0}, 2 * area.width, area.height * 4 / 3));
    QCOMPARE(form->Widget(Control::lTerm1)->geometry().topLeft(),
             QPoint(x + ScaledLength(19, scale), ScaledLength(128, scale)));
    QCOMPARE(form->Widget(Control::lTerm1)->font().pixelSize(), ScaledLength(19, scale));

    // Maximised, and its own size again at Ctrl+0.
    form->showMaximized();
    QTRY_VERIFY(form->isMaximized() && form->size() != QSize(2 * area.width, area.height * 4 / 3));
    const QSize screen = form->size();
    const TLayout fitted = LayoutIn(area, 100, {screen.width(), screen.height()});
    QTRY_COMPARE(form->Layout(), fitted);
    QVERIFY(fitted.scale > 1);
    QCOMPARE(Drawn(*form), Expected(*form, fitted, screen.width(), screen.height()));
    Press(*form, Qt::Key_0);
    QTRY_COMPARE(form->size(), QSize(area.width, area.height));
    QCOMPARE(Drawn(*form), ownSize);
}

void ZoomTest::theVerdictStandsBesideTheZoomedWindow() {
    BoxCloser boxes;
    auto form = ShowForm(Zoomed(QStringLiteral("200"), "20"));
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    Type(*form, Sum(*form));
    QTRY_COMPARE(boxes.seen.size(), std::size_t{1});
    QVERIFY(boxes.seen[0].text.startsWith(QStringLiteral("Right ! ")));
    QCOMPARE(form->Layout(), (TLayout{2, 0, 0}));
    QCOMPARE(boxes.seen[0].frame.topLeft(), form->frameGeometry().topLeft() + QPoint(310, 120));
}

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"

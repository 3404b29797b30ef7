// The window in a language written from right to left: every control at the
// mirror of its English place, Qt mirroring nothing a second time, the texts
// aligned from the right, the numbers left to right, the first term at the
// right, the Tab order from the right and the verdict on the mirrored side;
// a path, a number or a term inside a sentence in the order it reads alone,
// and the digits 0 to 9 in the Settings window as in the game.
#include <QDoubleSpinBox>
#include <QGlyphRun>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <array>

#include "core/design.h"
#include "core/review.h"
#include "core/settings_rows.h"
#include "runtime/translate.h"
#include "tests/ui/harness.h"
#include "tests/ui/settings_window_controls.h"
#include "ui/qt_text.h"
#include "ui/settings.h"

using namespace ossiby;
using namespace ossiby::uitest;

class MirrorTest : public QObject {
    Q_OBJECT
private slots:
    void init() { SetLanguage("en"); }
    void cleanup() { SetLanguage("en"); }
    void everyPlaceIsTheMirrorOfTheEnglishOne_data();
    void everyPlaceIsTheMirrorOfTheEnglishOne();
    void termsVerdictAndTabOrderRunFromTheRight_data();
    void termsVerdictAndTabOrderRunFromTheRight();
    void pathsNumbersAndTermsReadAsTheyDoAlone_data();
    void pathsNumbersAndTermsReadAsTheyDoAlone();
};

static void RightToLeftRows() {
    QTest::addColumn<QString>("language");
    QTest::newRow("ar") << QStringLiteral("ar");
    QTest::newRow("he") << QStringLiteral("he");
}

// Where a text stands in its control as it is drawn, Qt's own turning included.
static Qt::Alignment Drawn(QWidget* w) {
    const auto* label = qobject_cast<QLabel*>(w);
    const Qt::Alignment a = label ? label->alignment() : qobject_cast<QLineEdit*>(w)->alignment();
    return QStyle::visualAlignment(w->layoutDirection(), a) & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter);
}

static Qt::Alignment MirroredAlignment(Qt::Alignment a) {
    return a == Qt::AlignLeft ? Qt::AlignRight : a == Qt::AlignRight ? Qt::AlignLeft : a;
}

void MirrorTest::everyPlaceIsTheMirrorOfTheEnglishOne_data() { RightToLeftRows(); }
void MirrorTest::everyPlaceIsTheMirrorOfTheEnglishOne() {
    QFETCH(QString, language);
    struct Seen {
        QRect place;
        Qt::Alignment drawn;
    };
    std::array<Seen, kControlCount> english{};
    {
        auto form = ShowForm();
        for (const ControlDesign& d : TheDesign())
            if (d.kind == ControlKind::Label || d.kind == ControlKind::Edit)
                english[static_cast<int>(d.control)] = {form->Widget(d.control)->geometry(), Drawn(form->Widget(d.control))};
            else if (d.kind != ControlKind::Form)
                english[static_cast<int>(d.control)] = {form->Widget(d.control)->geometry(), {}};
    }
    SetLanguage(language.toStdString());
    auto form = ShowForm();
    QCOMPARE(form->frameGeometry().topLeft(), QPoint(Design(Control::Form).left, Design(Control::Form).top));
    QCOMPARE(form->layoutDirection(), Qt::RightToLeft);
    for (const ControlDesign& d : TheDesign()) {
        if (d.kind == ControlKind::Form || d.control == Control::meAbout) continue;  // the memo fills the window
        QWidget* w = form->Widget(d.control);
        const QRect en = english[static_cast<int>(d.control)].place;
        // Across the client area the child sees, the frame's part of the design left out.
        const int across = d.parent == Control::Form ? form->width() : Design(d.parent).width;
        if (d.autoSize) {
            // Sized to its own text: its right edge stands where the English text begins.
            QCOMPARE(w->x() + w->width(), across - en.x());
            QCOMPARE(w->y(), en.y());
            QCOMPARE(w->size(), w->sizeHint());
        } else {
            QCOMPARE(w->geometry(), QRect(across - en.x() - en.width(), en.y(), en.width(), en.height()));
        }
        if (d.kind == ControlKind::Label || d.kind == ControlKind::Edit)
            QVERIFY2(Drawn(w) == MirroredAlignment(english[static_cast<int>(d.control)].drawn), d.name);
        QCOMPARE(w->layoutDirection(), ShowsNumber(d.control) ? Qt::LeftToRight : Qt::RightToLeft);
    }
    // The About text, from the right.
    auto* memo = static_cast<QPlainTextEdit*>(form->Widget(Control::meAbout));
    QCOMPARE(memo->document()->defaultTextOption().alignment() & Qt::AlignRight, Qt::AlignRight);
}

void MirrorTest::termsVerdictAndTabOrderRunFromTheRight_data() { RightToLeftRows(); }
void MirrorTest::termsVerdictAndTabOrderRunFromTheRight() {
    QFETCH(QString, language);
    SetLanguage(language.toStdString());
    BoxCloser boxes;
    auto form = AtTheQuestion();
    QVERIFY(form);
    Type(*form, QStringLiteral("-99999"));  // wrong: every term is shown again
    QTRY_COMPARE(boxes.seen.size(), std::size_t{1});
    const QRect window = form->frameGeometry();
    // The verdict's right edge as far inside the window's right edge as the English box's left edge is inside its left.
    QCOMPARE(boxes.seen[0].frame.x() + boxes.seen[0].frame.width(), window.x() + window.width() - 155);
    QCOMPARE(boxes.seen[0].frame.y(), window.y() + 60);
    QTRY_COMPARE(VisibleTerms(*form), (QList<int>{1, 2, 3, 4, 5, 6}));
    const int right = form->width();  // mirrored across the client area
    QCOMPARE(form->Widget(Control::lTerm1)->geometry().right(), right - 1 - Design(Control::lTerm1).left);
    for (int i = 2; i <= 6; ++i)
        QVERIFY(form->Widget(TermLabel(i))->x() < form->Widget(TermLabel(i - 1))->x());
    // A term reads as the game writes it, its sign first.
    QVERIFY(Label(*form, Control::lTerm1)->text().startsWith(QLatin1Char('+')) ||
            Label(*form, Control::lTerm1)->text().startsWith(QLatin1Char('-')) ||
            Label(*form, Control::lTerm1)->text().front().isDigit());
    QCOMPARE(form->Widget(Control::lTerm1)->layoutDirection(), Qt::LeftToRight);

    form.reset();
    auto fresh = ShowForm();
    QTRY_COMPARE(QApplication::focusWidget(), fresh->Widget(Control::bStart));
    int before = fresh->Widget(Control::bStart)->x();
    for (Control c : {Control::bHow, Control::bAbout, Control::bQuit}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fresh->Widget(c));
        QVERIFY2(fresh->Widget(c)->x() < before, Design(c).name);  // each Tab one button further left
        before = fresh->Widget(c)->x();
    }
}

// A text's characters from left to right as Qt draws it in a paragraph of the
// given direction, each at the place of its glyph; the marks that draw nothing
// left out.
static QString DrawnOrder(const QString& text, const QFont& font, Qt::LayoutDirection direction) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(100000);
    layout.endLayout();
    std::vector<std::pair<qreal, QChar>> placed;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i].category() == QChar::Other_Format) continue;
        qreal left = 1e9;
        for (const QGlyphRun& run : layout.glyphRuns(i, 1))
            for (const QPointF& at : run.positions()) left = std::min(left, at.x());
        placed.emplace_back(left, text[i]);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QString order;
    for (const auto& [x, c] : placed) order += c;
    return order;
}

void MirrorTest::pathsNumbersAndTermsReadAsTheyDoAlone_data() { RightToLeftRows(); }
void MirrorTest::pathsNumbersAndTermsReadAsTheyDoAlone() {
    QFETCH(QString, language);
    SetLanguage(language.toStdString());
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    struct LeftToRightAgain {
        ~LeftToRightAgain() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
    } again;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    qputenv("XDG_CONFIG_HOME", (folder.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (folder.path() + QStringLiteral("/data")).toUtf8());

    // The Settings window: the progress file's place with its first slash at
    // its left, and the pace in the digits the terms are written in.
    TSettingsWindow window(DefaultSettingsPath(), nullptr);
    auto* where = window.findChild<QLabel*>(QStringLiteral("progressFile"));
    QVERIFY(where);
    QCOMPARE(where->layoutDirection(), Qt::RightToLeft);
    QVERIFY2(DrawnOrder(where->text(), where->font(), where->layoutDirection()).contains(DefaultProgressPath()),
             qPrintable(DrawnOrder(where->text(), where->font(), where->layoutDirection())));
    auto* pace = static_cast<QDoubleSpinBox*>(ControlOf(window, "pace"));
    QCOMPARE(pace->text(), QStringLiteral("3.0"));
    QTest::keyClick(pace, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pace, QStringLiteral("2.5"));
    pace->interpretText();
    QCOMPARE(pace->value(), 2.5);

    // The Progress window's review and the Settings window's box, each a line
    // from the right: a term, a chain and an answer below 0 read as alone.
    const QFont font = where->font();
    const TReview slip = Review({5, -2, 4, 0, 10, -8}, 5), below = Review({10, -50, -50, -50, 10, 3}, -721);
    const struct {
        std::string text;
        QString reads;
    } lines[] = {
        {slip.chain, QStringLiteral("+ 5 -2 + 4 + 0 + 10 -8: 5, 3, 7, 7, 17, 9")},
        {slip.answer, QStringLiteral("+ 4")},
        {below.answer, QStringLiteral("-721")},
        {NotSavedText("/etc/ossiby.ini", "Permission denied"), QStringLiteral("/etc/ossiby.ini")},
    };
    for (const auto& line : lines) {
        const QString drawn = DrawnOrder(ToQt(line.text), font, Qt::RightToLeft);
        QVERIFY2(drawn.contains(line.reads), qPrintable(drawn));
    }
}

QTEST_MAIN(MirrorTest)
#include "mirror_test.moc"

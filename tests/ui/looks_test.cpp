// Every text the window can show fits its control, measured in the fonts the
// set-up installs: nothing is clipped at either end or cut at the bottom.
// CTest runs it once per language, named by OSSIBY_TEST_LANGUAGE (English when
// unset), and again with the window zoomed to OSSIBY_TEST_ZOOM percent.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QPlainTextEdit>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>

#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>

#include "core/progress.h"
#include "runtime/record_file.h"
#include "core/design.h"
#include "core/ladder.h"
#include "core/texts.h"
#include "tests/ui/harness.h"
#include "core/progress_view.h"
#include "ui/progress_window.h"
#include "tests/ui/settings_window_controls.h"
#include "ui/settings_window.h"

using namespace ossiby;
using namespace ossiby::uitest;

namespace {

// Empty when text, in w's font, fits area; otherwise what it needs and what it has.
// Measured as Qt lays it out: where the font lacks a script, the fallback font
// that draws it gives the width and the line's height (Japanese in VL Gothic
// stands 12 px high at the 12 px that DejaVu Sans needs 14 for).
QString Misfit(QWidget* w, const QString& text, const QRect& area) {
    QTextLayout layout(text, w->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const int width = qRound(line.naturalTextWidth()), height = qCeil(line.height());
    if (width <= area.width() && height <= area.height()) return {};
    return QStringLiteral("\"%1\" needs %2 x %3 px in %4 %5 px, has %6 x %7")
        .arg(text)
        .arg(width)
        .arg(height)
        .arg(QFontInfo(w->font()).family())
        .arg(QFontInfo(w->font()).pixelSize())
        .arg(area.width())
        .arg(area.height());
}

// The game's window, at the zoom the run asks for.
std::unique_ptr<TGameForm> Shown(TSettings settings = {}) {
    if (qEnvironmentVariableIsSet("OSSIBY_TEST_ZOOM")) settings.zoom = qEnvironmentVariable("OSSIBY_TEST_ZOOM").toStdString();
    auto form = ShowForm(settings);
    // A zoom that was not taken would measure the window at its own size.
    if (settings.zoom && form->Layout().scale != std::stoi(*settings.zoom) / 100.0) return nullptr;
    return form;
}

#define VERIFY_FITS(w, text, area)                         \
    do {                                                   \
        const QString misfit = Misfit((w), (text), (area)); \
        QVERIFY2(misfit.isEmpty(), qPrintable(misfit));    \
    } while (false)

}  // namespace

class LooksTest : public QObject {
    Q_OBJECT
private slots:
    void measuredInTheInstalledFonts();
    void everyTextIsDrawnInAFontTheSetUpInstalls();
    void labelsHoldEveryTextTheyShow();
    void autoSizedCaptionsStayClearOfTheirNeighbours();
    void buttonCaptionsFit();
    void theAnswerBoxHoldsAsMuchAsItTakes();
    void theAboutTextFitsTheMemo();
    void theProgressWindowShowsEveryTextWhole();
    void theSettingsWindowShowsEveryTextWhole();
};

// Against a fallback font the measurements below would prove nothing.
void LooksTest::measuredInTheInstalledFonts() {
    auto form = Shown();
    QVERIFY(form);
    QCOMPARE(QFontInfo(form->Widget(Control::lTerm1)->font()).family(), QStringLiteral("Liberation Sans"));
    // The answer box takes its font once the window has painted.
    QTRY_COMPARE(QFontInfo(form->Widget(Control::eAns)->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(form->Widget(Control::lWelcome)->font()).family(), QStringLiteral("DejaVu Sans"));
}

// Every translation of the language, laid out in the window's font as Qt
// draws it, falling back font by font: no glyph is missing (drawn as a box),
// and every fallback is one of the fonts the set-up installs, so the widths
// measured below are the ones a child sees.
void LooksTest::everyTextIsDrawnInAFontTheSetUpInstalls() {
    auto form = Shown();
    QVERIFY(form);
    const QStringList installed = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                   QStringLiteral("VL Gothic"), QStringLiteral("VL PGothic"),
                                   QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Lohit Devanagari")};
    std::vector<std::string> texts = CurrentTranslations();
    QCOMPARE(texts.empty(), CurrentLanguage() == "en");
    for (const ControlDesign& d : TheDesign()) texts.push_back(DesignCaption(d.control));
    for (const std::string& text : texts) {
        QTextLayout layout(QString::fromStdString(text).replace(QLatin1Char('\n'), QChar::LineSeparator),
                           form->Widget(Control::lWelcome)->font());
        layout.beginLayout();
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QString family = run.rawFont().familyName();
            QVERIFY2(installed.contains(family), qPrintable(family + QStringLiteral(" draws ") + QString::fromStdString(text)));
            for (quint32 glyph : run.glyphIndexes())
                QVERIFY2(glyph != 0, qPrintable(QStringLiteral("a glyph missing in ") + QString::fromStdString(text)));
        }
    }
}

void LooksTest::labelsHoldEveryTextTheyShow() {
    // At every kind of problem its widest terms; kind 1's run from -8 to + 14.
    // A chain of more than six shows two terms in a label after a wrong answer.
    for (int run = 0; run < 2 * kHighestKind; ++run) {
        const int kind = run % kHighestKind + 1;
        const bool pairs = run >= kHighestKind;
        TSettings settings{std::nullopt, std::to_string(kind)};
        if (pairs) settings.terms = "12";
        auto form = Shown(settings);
        QVERIFY(form);
        QStringList terms;
        if (kind == 1) {
            for (int n = -8; n <= 14; ++n) terms << QString::fromStdString(TermText(n));
        } else {
            const TKindRule& rule = KindRule(kind);
            for (const std::int32_t n : {rule.lowest, rule.highest, -rule.lowest, -rule.highest})
                terms << QString::fromStdString(TermText(n));
        }
        if (pairs)
            for (const QString& term : QStringList(terms)) terms << term + QLatin1Char(' ') + term;
        // The scores at their widest: 20 right answers of 25 points make a set.
        const std::vector<std::pair<Control, QStringList>> table = {
            {Control::lWelcome, {Label(*form, Control::lWelcome)->text()}},
            {Control::lTerm1, terms},
            {Control::lTerm2, terms},
            {Control::lTerm3, terms},
            {Control::lTerm4, terms},
            {Control::lTerm5, terms},
            {Control::lTerm6, terms},
            {Control::lPtsSoFar, {"0", "500"}},
            {Control::lProbsDone, {"0", "20"}},
            {Control::lPerSoFar, {"- - -", "100"}},
            {Control::lPts4Prev, {"- -", "25"}},
        };
        for (const auto& [c, texts] : table) {
            QLabel* label = Label(*form, c);
            for (const QString& text : texts) {
                form->SetCaption(c, text.toStdString());
                QVERIFY2(Misfit(label, label->text(), label->contentsRect()).isEmpty(),
                         qPrintable(QStringLiteral("kind %1%2: ").arg(kind).arg(pairs ? " of 12" : "") + Misfit(label, label->text(), label->contentsRect())));
            }
        }
        // The term labels stay clear of each other and inside the window.
        for (int i = 1; i <= 6; ++i) {
            const QRect place = form->Widget(TermLabel(i))->geometry();
            QVERIFY2(form->rect().contains(place), qPrintable(QStringLiteral("kind %1, term %2").arg(kind).arg(i)));
            if (i > 1) QVERIFY(!place.intersects(form->Widget(TermLabel(i - 1))->geometry()));
        }
    }
}

void LooksTest::autoSizedCaptionsStayClearOfTheirNeighbours() {
    auto form = Shown();
    QVERIFY(form);
    // Each auto-sized label with its design text and, for the caption beside
    // the last answer's points, the two it takes in play.
    std::vector<std::pair<Control, QString>> table;
    for (const ControlDesign& d : TheDesign())
        if (d.autoSize) table.emplace_back(d.control, QString::fromStdString(DesignCaption(d.control)));
    for (const char* text : {"Pts For Previous", "Pts For That"}) table.emplace_back(Control::lCaPts4Prev, Tr(text));
    QCOMPARE(table.size(), std::size_t{8});
    for (const auto& [c, text] : table) {
        form->SetCaption(c, text.toStdString());
        QWidget* w = form->Widget(c);
        VERIFY_FITS(w, text, w->contentsRect());
        QWidget* parent = w->parentWidget();
        QVERIFY2(parent->contentsRect().contains(w->geometry()), qPrintable(text));  // inside the parent's frame
        // Clear of every neighbour shown with it: the question and "What
        // does...." stand in one place by turns.
        for (QObject* o : parent->children()) {
            auto* other = qobject_cast<QWidget*>(o);
            const bool byTurns = (c == Control::lEqual && other == form->Widget(Control::lWhatDoes)) ||
                                 (c == Control::lWhatDoes && other == form->Widget(Control::lEqual));
            if (other && other != w && !byTurns && other != form->Widget(Control::meAbout))
                QVERIFY2(!other->geometry().intersects(w->geometry()), qPrintable(text));
        }
    }
}

void LooksTest::buttonCaptionsFit() {
    auto form = Shown();
    QVERIFY(form);
    for (const ControlDesign& d : TheDesign()) {
        if (d.kind != ControlKind::Button) continue;
        QPushButton* b = Button(*form, d.control);
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        option.features = QStyleOptionButton::AutoDefaultButton;
        // Where the style draws the caption, inside the bevel and the default ring.
        const QRect area = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        VERIFY_FITS(b, b->text(), area);
    }
}

// Five characters, the most it takes, stay in view without scrolling.
void LooksTest::theAnswerBoxHoldsAsMuchAsItTakes() {
    auto form = Shown();
    QVERIFY(form);
    QLineEdit* edit = AnswerBox(*form);
    QVERIFY(QFontInfo(edit->font()).bold());  // measured in its own font
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    // QLineEdit keeps 2 px of the contents either side of its text and 1 px above and below.
    const QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).adjusted(2, 1, -2, -1);
    QCOMPARE(edit->maxLength(), 5);
    for (const char* text : {"99999", "-9999", "34"}) VERIFY_FITS(edit, QString::fromUtf8(text), area);
}

void LooksTest::theAboutTextFitsTheMemo() {
    auto form = Shown();
    QVERIFY(form);
    form->Game().bAboutClick();
    auto* memo = static_cast<QPlainTextEdit*>(form->Widget(Control::meAbout));
    QVERIFY(memo->isVisible());
    const int margin = qCeil(memo->document()->documentMargin());
    const QRect page = memo->viewport()->rect().adjusted(margin, margin, -margin, -margin);
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    for (const QString& line : lines) VERIFY_FITS(memo, line, QRect(0, 0, page.width(), page.height()));
    QVERIFY(lines.size() * QFontMetrics(memo->font()).lineSpacing() <= page.height());
}

// The progress window from a file with every part filled in: headings,
// a full table, second tries and a line left out.
void LooksTest::theProgressWindowShowsEveryTextWhole() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("progress.csv"));
    const TWallTime now = WallNow();
    std::string text = "not a record\r\n";
    for (int s = 0; s < 12; ++s) {
        const std::int64_t began = now.unixMs - (12 - s) * 86400000LL;
        const std::string id = IsoTime({began, now.offsetMinutes});
        for (int i = 0; i < 20; ++i)
            text += ProblemLine({id, {began + i * 20000, now.offsetMinutes}, 2500, {{8, -2, 4, -4, 14, -8}}, 12,
                                 i < 3 ? std::vector<std::int32_t>{-99, 12} : std::vector<std::int32_t>{12}, 25, 12345});
        text += SetLine({id, {began + 500000, now.offsetMinutes}, 2500, 412, true});
    }
    QVERIFY(AppendRecords(path.toStdString(), kProgressHeader, text));
    TProgressFile store(path);
    TProgressWindow view(nullptr);
    view.Draw(StoredProgressView(store, TWallClock()));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QList<QLabel*> labels = view.findChildren<QLabel*>();
    // Three headings, the chart, the trend, the set the review is of, the second tries and the line left out.
    QCOMPARE(labels.size(), 8);
    for (QLabel* l : labels)
        for (const QString& line : l->text().split(QLatin1Char('\n'))) VERIFY_FITS(l, line, l->contentsRect());
    for (QPushButton* b : view.findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        VERIFY_FITS(b, b->text(), b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b));
    }
    auto* table = view.findChild<QTableWidget*>();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 10);
    QHeaderView* header = table->horizontalHeader();
    for (int c = 0; c < table->columnCount(); ++c) {
        const QString heading = table->horizontalHeaderItem(c)->text();
        // Where the style draws the heading: its section inside the style's margins.
        QStyleOptionHeader option;
        option.initFrom(header);
        option.orientation = Qt::Horizontal;
        option.section = c;
        option.text = heading;
        option.rect = QRect(header->sectionViewportPosition(c), 0, header->sectionSize(c), header->height());
        VERIFY_FITS(header, heading, header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header));
        for (int r = 0; r < table->rowCount(); ++r)
            VERIFY_FITS(table, table->item(r, c)->text(), table->visualItemRect(table->item(r, c)));
    }
    // All of it, without scrolling, on the smallest screen a school laptop has.
    QVERIFY2(view.frameGeometry().width() <= 1024 && view.frameGeometry().height() <= 768,
             qPrintable(QStringLiteral("%1 x %2").arg(view.frameGeometry().width()).arg(view.frameGeometry().height())));
}

// The Settings window, with every explanation and the notes beside and under
// the controls: each text whole in its control, every entry of each list
// within the list, and all of it on a school laptop's screen.
void LooksTest::theSettingsWindowShowsEveryTextWhole() {
    QTemporaryDir folder;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.path().toUtf8());  // no speech service: its note shows too
    TSettingsWindow w(folder.filePath(QStringLiteral("ossiby.ini")), nullptr);
    qputenv("PATH", path);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.findChild<QLabel*>(QStringLiteral("noSpeechService")));
    const QList<QLabel*> labels = w.findChildren<QLabel*>();
    QVERIFY(labels.size() >= 12);  // four labels, seven explanations, the two notes
    for (QLabel* l : labels) VERIFY_FITS(l, l->text(), l->contentsRect());
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const bool check = qobject_cast<QCheckBox*>(b) != nullptr;
        const QRect area = b->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents,
                                                      &option, b);
        VERIFY_FITS(b, b->text(), area);
    }
    for (QComboBox* list : w.findChildren<QComboBox*>()) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect area = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i) VERIFY_FITS(list, list->itemText(i), area);
    }
    auto* seconds = qobject_cast<QDoubleSpinBox*>(ControlOf(w, "pace"));
    QVERIFY(seconds);
    QStyleOptionSpinBox option;
    option.initFrom(seconds);
    const QRect field = seconds->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, seconds);
    VERIFY_FITS(seconds, seconds->textFromValue(seconds->maximum()), field);
    QVERIFY2(w.frameGeometry().width() <= 1024 && w.frameGeometry().height() <= 768,
             qPrintable(QStringLiteral("%1 x %2").arg(w.frameGeometry().width()).arg(w.frameGeometry().height())));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetLanguage(qEnvironmentVariable("OSSIBY_TEST_LANGUAGE").toStdString());
    LooksTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "looks_test.moc"

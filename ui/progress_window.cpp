// The progress view on the desktop. The chart is the core's SVG, drawn by
// Qt's SVG image plug-in (libqt6svg6), which Qt loads only when the first
// chart is read; the table is real widgets, so a screen reader reads it.
#include "ui/progress_window.h"

#include <QBuffer>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "core/game.h"
#include "core/progress_view.h"
#include "core/texts.h"
#include "runtime/record_file.h"
#include "ui/message_boxes.h"
#include "runtime/translate.h"
#include "ui/qt_text.h"
#include "ui/settings.h"
#include "ui/settings_window.h"

namespace ossiby {
namespace {

QLabel* Heading(const std::string& text, QWidget* parent) {
    auto* l = new QLabel(ToQt(text), parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

// The offset is handed on in minutes: offsetFromUtc gives seconds, so at UTC+2 it gives 7200 and
// the core gets 120.
TWallTime WallNow() {
    const QDateTime now = QDateTime::currentDateTime();
    return {now.toMSecsSinceEpoch(), now.offsetFromUtc() / 60};
}

// The path is passed to AppendRecords together with kProgressHeader. The result is whatever
// AppendRecords reports.
bool TProgressFile::Append(const std::string& records) {
    return AppendRecords(path_.toStdString(), kProgressHeader, records);
}

// When ReadRecords yields text, that text is the answer. Otherwise the file's existence decides
// between "nothing kept yet" and "kept but unreadable".
std::optional<std::string> TProgressFile::Read() {
    if (std::optional<std::string> text = ReadRecords(path_.toStdString())) return text;
    // Nothing kept yet, or a file the game may not read.
    std::error_code error;
    // If exists fails, it returns false and sets error. Counting that error as "there" makes a
    // file that cannot be checked report a failure rather than no progress.
    const bool there = std::filesystem::exists(path_.toStdString(), error) || error;
    // Returns nullopt when a file is present but could not be read. An empty string means no
    // progress has been kept yet.
    return there ? std::nullopt : std::optional<std::string>("");
}

bool TProgressFile::Remove() { return RemoveRecords(path_.toStdString()); }

std::string TProgressFile::Where() const { return FromQt(path_); }

// Only the outer layout is made here. Draw inserts the content above it and adds the buttons on
// its first call.
TProgressWindow::TProgressWindow(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("progress"));
    layout_ = new QVBoxLayout(this);
}

// forget_ is held only while exec runs, so the Forget button does nothing outside Run. practise_
// is reset first so one Run's answer does not carry into the next. The Practise button sets it and
// accepts.
bool TProgressWindow::Run(const TProgressView& view, const IGameBoxes::TForget& forget) {
    forget_ = forget;
    practise_ = false;
    Draw(view);
    exec();
    forget_ = nullptr;
    return practise_;
}

void TProgressWindow::Draw(const TProgressView& v) {
    setWindowTitle(ToQt(v.title));

    // Draw is also called again from the Forget button. Deleting the old content removes its
    // layout item, and inserting the new content at index 0 keeps the buttons below it. On the
    // first call content_ is null and the delete does nothing.
    delete content_;
    content_ = new QWidget(this);
    auto* box = new QVBoxLayout(content_);
    box->setContentsMargins(0, 0, 0, 0);
    layout_->insertWidget(0, content_);

    box->addWidget(Heading(v.chartHeading, content_));
    auto* chart = new QLabel(content_);
    chart->setObjectName(QStringLiteral("chart"));
    QByteArray svg = QByteArray::fromStdString(v.chartSvg);
    QBuffer buffer(&svg);
    // The SVG is decoded through Qt's image plug-in with the format named explicitly. A null image
    // leaves the label blank, but the fixed size still holds the chart's room, and the trend text
    // below says the same in words.
    QImageReader reader(&buffer, "svg");
    const QImage picture = reader.read();
    if (!picture.isNull()) chart->setPixmap(QPixmap::fromImage(picture));
    chart->setFixedSize(kChartWidth, kChartHeight);
    chart->setAccessibleName(ToQt(v.chartHeading));
    chart->setAccessibleDescription(ToQt(v.chartText));
    box->addWidget(chart);
    auto* trend = new QLabel(ToQt(v.chartText), content_);  // the chart in words, for every player
    trend->setObjectName(QStringLiteral("trend"));
    box->addWidget(trend);

    box->addWidget(Heading(v.tableHeading, content_));
    if (v.rows.empty()) {
        auto* none = new QLabel(ToQt(v.noRows), content_);
        none->setObjectName(QStringLiteral("noRows"));
        box->addWidget(none);
    } else {
        // Each row gives seven cells, indexed by column, so v.columns may hold at most seven
        // headings. Column 0, the date, is left-aligned and the numbers are right-aligned.
        const int columns = static_cast<int>(v.columns.size());
        auto* table = new QTableWidget(static_cast<int>(v.rows.size()), columns, content_);
        table->setObjectName(QStringLiteral("sets"));
        table->setAccessibleName(ToQt(v.tableHeading));
        QStringList headings;
        for (const std::string& c : v.columns) headings << ToQt(c);
        table->setHorizontalHeaderLabels(headings);
        table->verticalHeader()->hide();
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Rows are read-only, and Tab leaves the table instead of walking through its cells.
        table->setTabKeyNavigation(false);  // Tab leaves the table for the buttons
        for (int r = 0; r < static_cast<int>(v.rows.size()); ++r) {
            const TProgressRow& row = v.rows[r];
            const std::string cells[] = {row.date,     row.pace,          row.points, row.percent,
                                         row.firstTry, row.medianSeconds, row.kind};
            for (int c = 0; c < columns; ++c) {
                auto* item = new QTableWidgetItem(ToQt(cells[c]));
                item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
                table->setItem(r, c, item);
            }
        }
        table->resizeColumnsToContents();
        table->resizeRowsToContents();
        // The table is sized to show every row and column with no scroll bars. For example, a
        // frame of 1 with columns of 80 and 50 gives a width of 2 + 130 = 132. The height is the
        // header's height plus each row's height plus the two frames.
        int width = 2 * table->frameWidth(), height = 2 * table->frameWidth() + table->horizontalHeader()->height();
        for (int c = 0; c < columns; ++c) width += table->columnWidth(c);
        for (int r = 0; r < table->rowCount(); ++r) height += table->rowHeight(r);
        table->setFixedSize(width, height);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->addWidget(table);
    }

    box->addWidget(Heading(v.secondTryHeading, content_));
    if (!v.reviewedSet.empty()) {
        auto* which = new QLabel(ToQt(v.reviewedSet), content_);
        which->setObjectName(QStringLiteral("reviewedSet"));
        box->addWidget(which);
    }
    // Each chain with its running totals, then the first answer and the slip it fits, indented.
    QStringList tries;
    for (const TReview& r : v.review)
        tries << ToQt(r.chain) + QLatin1Char('\n') + QStringLiteral("    ") + ToQt(r.answer);
    // With no reviews, the view's "none" text is shown instead of an empty label.
    auto* second = new QLabel(tries.isEmpty() ? ToQt(v.none) : tries.join(QLatin1Char('\n')), content_);
    second->setObjectName(QStringLiteral("secondTries"));
    // Plain text, so a chain or answer holding characters such as "<" is never read as markup.
    second->setTextFormat(Qt::PlainText);
    box->addWidget(second);
    if (!v.practise.empty()) {
        auto* practise = new QPushButton(ToQt(v.practise), content_);
        practise->setObjectName(QStringLiteral("practise"));
        // Not auto-default, so Enter still goes to Close, which is the default button.
        practise->setAutoDefault(false);
        connect(practise, &QPushButton::clicked, this, [this] {
            practise_ = true;
            accept();
        });
        box->addWidget(practise, 0, Qt::AlignLeft);
    }
    if (!v.skipped.empty()) {
        auto* skipped = new QLabel(ToQt(v.skipped), content_);
        skipped->setObjectName(QStringLiteral("skipped"));
        box->addWidget(skipped);
    }

    // The count is 1 only on the first Draw, when the freshly inserted content is the layout's
    // only item. Later redraws find the buttons already there, so they are made once.
    if (layout_->count() == 1) {
        auto* buttons = new QDialogButtonBox(this);
        auto* forget = buttons->addButton(ToQt(v.forget), QDialogButtonBox::DestructiveRole);
        forget->setObjectName(QStringLiteral("forget"));
        // TRANSLATORS: the Progress window's button that opens the Settings window.
        auto* settings = buttons->addButton(QString::fromUtf8(Tr("Settings")), QDialogButtonBox::ActionRole);
        settings->setObjectName(QStringLiteral("settings"));
        settings->setAutoDefault(false);
        connect(settings, &QPushButton::clicked, this, [this] {
            // settingsSaved is called only when the Settings window reports a save and a callback
            // has been set.
            if (OpenSettingsWindow(DefaultSettingsPath(), this) && settingsSaved) settingsSaved();
        });
        auto* close = buttons->addButton(ToQt(v.close), QDialogButtonBox::AcceptRole);
        close->setObjectName(QStringLiteral("close"));
        close->setDefault(true);
        connect(forget, &QPushButton::clicked, this, [this] {
            if (!forget_) return;
            // When forget_ returns nothing, the view stays as it was. Otherwise the returned view
            // is drawn in place.
            if (const std::optional<TProgressView> after = forget_()) Draw(*after);
        });
        connect(close, &QPushButton::clicked, this, &QDialog::accept);
        layout_->addWidget(buttons);
    }
    // A fixed size constraint makes the dialog follow its content, so it shrinks or grows after
    // each redraw.
    layout_->setSizeConstraint(QLayout::SetFixedSize);
}

// The window has no owner, so it stands alone. Boxes use the application title as their caption.
TProgressAlone::TProgressAlone() : window_(nullptr), title_(QString::fromUtf8(kApplicationTitle)) {}

// No game window for it to stand beside: centred, as every box of the view alone.
void TProgressAlone::ShowMessageAt(const std::string& text, const TBoxPlace&) { ShowMessage(text); }

void TProgressAlone::ShowMessage(const std::string& text) { ShowMessagePosBox(window_, title_, ToQt(text), -1, -1); }

ModalResult TProgressAlone::MessageDlg(const std::string& text, MsgDlgType kind, MsgDlgButtons buttons) {
    return MessageDlgBox(window_, title_, ToQt(text), kind, buttons);
}

ModalResult TProgressAlone::Confirm(const std::string& caption, const std::string& text) {
    // The caption comes from the core rather than title_. The box is named "forgetQuestion" so it
    // can be found by name.
    return ConfirmBox(window_, ToQt(caption), ToQt(text), "forgetQuestion");
}

void TProgressAlone::ShowErrorBox(const std::string& text) { ossiby::ShowErrorBox(window_, title_, ToQt(text)); }

bool TProgressAlone::ShowProgressView(const TProgressView& view, const TForget& forget) {
    // Returns true only when "Practise these again" closed the window.
    return window_.Run(view, forget);
}

}  // namespace ossiby

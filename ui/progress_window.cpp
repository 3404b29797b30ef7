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
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/progress_view.h"
#include "core/texts.h"
#include "runtime/record_file.h"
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

TWallTime WallNow() {
    const QDateTime now = QDateTime::currentDateTime();
    return {now.toMSecsSinceEpoch(), now.offsetFromUtc() / 60};
}

TProgressWindow::TProgressWindow(const QString& path, QWidget* owner) : QDialog(owner), path_(path) {
    setObjectName(QStringLiteral("progress"));
    layout_ = new QVBoxLayout(this);
    Build();
}

void TProgressWindow::Build() {
    const TProgress progress = ReadProgress(ReadRecords(path_.toStdString()).value_or(""));
    const TProgressView v = BuildProgressView(progress, WallNow());
    setWindowTitle(ToQt(v.title));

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
        box->addWidget(new QLabel(ToQt(v.none), content_));
    } else {
        auto* table = new QTableWidget(static_cast<int>(v.rows.size()), 6, content_);
        table->setObjectName(QStringLiteral("sets"));
        table->setAccessibleName(ToQt(v.tableHeading));
        QStringList headings;
        for (const std::string& c : v.columns) headings << ToQt(c);
        table->setHorizontalHeaderLabels(headings);
        table->verticalHeader()->hide();
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setTabKeyNavigation(false);  // Tab leaves the table for the buttons
        for (int r = 0; r < static_cast<int>(v.rows.size()); ++r) {
            const TProgressRow& row = v.rows[r];
            const std::string cells[] = {row.date, row.pace, row.points, row.percent, row.firstTry, row.medianSeconds};
            for (int c = 0; c < 6; ++c) {
                auto* item = new QTableWidgetItem(ToQt(cells[c]));
                item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
                table->setItem(r, c, item);
            }
        }
        table->resizeColumnsToContents();
        table->resizeRowsToContents();
        int width = 2 * table->frameWidth(), height = 2 * table->frameWidth() + table->horizontalHeader()->height();
        for (int c = 0; c < 6; ++c) width += table->columnWidth(c);
        for (int r = 0; r < table->rowCount(); ++r) height += table->rowHeight(r);
        table->setFixedSize(width, height);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->addWidget(table);
    }

    box->addWidget(Heading(v.secondTryHeading, content_));
    QStringList tries;
    for (const std::string& t : v.secondTries) tries << ToQt(t);
    auto* second = new QLabel(tries.isEmpty() ? ToQt(v.none) : tries.join(QLatin1Char('\n')), content_);
    second->setObjectName(QStringLiteral("secondTries"));
    box->addWidget(second);
    if (!v.skipped.empty()) {
        auto* skipped = new QLabel(ToQt(v.skipped), content_);
        skipped->setObjectName(QStringLiteral("skipped"));
        box->addWidget(skipped);
    }

    if (layout_->count() == 1) {
        auto* buttons = new QDialogButtonBox(this);
        auto* forget = buttons->addButton(ToQt(v.forget), QDialogButtonBox::DestructiveRole);
        forget->setObjectName(QStringLiteral("forget"));
        // TRANSLATORS: the Progress window's button that opens the Settings window.
        auto* settings = buttons->addButton(QString::fromUtf8(Tr("Settings")), QDialogButtonBox::ActionRole);
        settings->setObjectName(QStringLiteral("settings"));
        settings->setAutoDefault(false);
        connect(settings, &QPushButton::clicked, this, [this] {
            if (OpenSettingsWindow(DefaultSettingsPath(), this) && settingsSaved) settingsSaved();
        });
        auto* close = buttons->addButton(ToQt(v.close), QDialogButtonBox::AcceptRole);
        close->setObjectName(QStringLiteral("close"));
        close->setDefault(true);
        connect(forget, &QPushButton::clicked, this, [this] { Forget(); });
        connect(close, &QPushButton::clicked, this, &QDialog::accept);
        layout_->addWidget(buttons);
        forgetQuestion_ = ToQt(v.forgetQuestion);
    }
    layout_->setSizeConstraint(QLayout::SetFixedSize);
}

void TProgressWindow::Forget() {
    QMessageBox ask(QMessageBox::Question, windowTitle(), forgetQuestion_, QMessageBox::Yes | QMessageBox::No, this);
    // Forgetting cannot be undone: Enter and Escape keep the progress.
    ask.setDefaultButton(QMessageBox::No);
    ask.setEscapeButton(QMessageBox::No);
    ask.setObjectName(QStringLiteral("forgetQuestion"));
    const BoxWords words = TheBoxWords();
    ask.button(QMessageBox::Yes)->setText(ToQt(words.yes));
    ask.button(QMessageBox::No)->setText(ToQt(words.no));
    if (ask.exec() != QMessageBox::Yes) return;
    RemoveRecords(path_.toStdString());
    Build();
}

}  // namespace ossiby

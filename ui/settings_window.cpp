// The Settings window on the desktop, built from the core's settings table
// only when it is opened.
#include "ui/settings_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/settings_rows.h"
#include "core/texts.h"
#include "core/words.h"
#include "runtime/translate.h"
#include "ui/message_boxes.h"
#include "ui/qt_text.h"
#include "ui/settings.h"
#include "ui/settings_file.h"
#include "ui/voice.h"

namespace ossiby {
namespace {

// Seconds with one decimal; a value the file holds with more (1.25 s) is
// shown with as many as it needs, never rounded.
class TSecondsBox : public QDoubleSpinBox {
public:
    explicit TSecondsBox(QWidget* parent) : QDoubleSpinBox(parent) {
        // The language's own way of writing a number (1,5 in German), but in
        // the digits 0 to 9 where its own are others: then as English writes it.
        QLocale l(ToQt(OtherDigits(CurrentLanguage()) ? std::string("en") : CurrentLanguage()));
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        setLocale(l);
        setDecimals(3);  // whole milliseconds
    }
    std::int64_t Milliseconds() const { return std::llround(value() * 1000); }

protected:
    QString textFromValue(double v) const override {
        return locale().toString(v, 'f', SecondsDecimals(std::llround(v * 1000)));
    }
};

// The text of the row's default as its control writes it; none for a row without one.
std::optional<std::string> DefaultText(const TSettingRow& row) {
    if (!row.byDefault || !*row.byDefault) return std::nullopt;
    return std::string(row.byDefault);
}

QString Translated(const char* english) { return QString::fromUtf8(Tr(english)); }

// One box over the window with the game's own OK.
void Tell(QWidget* over, const QString& text, const char* name) {
    QMessageBox box(QMessageBox::Warning, over->windowTitle(), text, QMessageBox::Ok, over);
    box.setObjectName(QString::fromLatin1(name));
    box.button(QMessageBox::Ok)->setText(ToQt(TheBoxWords().ok));
    box.exec();
}

}  // namespace

bool OpenSettingsWindow(const QString& path, QWidget* owner) {
    TSettingsWindow window(path, owner);
    return window.exec() == QDialog::Accepted;
}

TSettingsWindow::TSettingsWindow(const QString& path, QWidget* owner) : QDialog(owner), path_(path) {
    setObjectName(QStringLiteral("settings"));
    // TRANSLATORS: the Settings window's caption.
    setWindowTitle(Translated(N_("Ossiby Settings")));
    Build();
    const TSettings settings = LoadSettings(path_);
    for (const TSettingRow* row : ShownSettings()) {
        Show(*row, settings);
        opened_[row->key] = Chosen(*row);
    }
}

void TSettingsWindow::Build() {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setVerticalSpacing(1);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);  // each label over its control: room in every language
    layout->addLayout(form);
    for (const TSettingRow* row : ShownSettings()) {
        const TShownRow shown = ShownRow(*row, TSettings{});
        const QString label = ToQt(shown.label);
        // Every widget a child of the window itself, so that a label and its
        // control are siblings: a screen reader finds the label by its buddy.
        QWidget* field = this;
        auto* column = new QVBoxLayout;
        column->setSpacing(1);
        // Room between one setting and the next, small enough that every
        // row fits a 768-pixel screen in the tallest script.
        column->setContentsMargins(0, 0, 0, 4);
        auto* line = new QHBoxLayout;
        column->addLayout(line);
        QWidget* control = nullptr;
        switch (row->shown.control) {
            case SettingControl::Seconds: control = new TSecondsBox(field); break;
            case SettingControl::Choice: {
                auto* list = new QComboBox(field);
                for (const TSettingChoice& c : shown.choices) list->addItem(ToQt(c.text), ToQt(c.value));
                control = list;
                break;
            }
            case SettingControl::OnOff: control = new QCheckBox(label, field); break;
            case SettingControl::ClassNumber: control = new QLineEdit(field); break;
            case SettingControl::None: continue;
        }
        control->setObjectName(QString::fromLatin1(row->key));
        control->setAccessibleName(label);
        line->addWidget(control);
        const std::string key = row->key;
        if (row->shown.control == SettingControl::ClassNumber) {
            auto* draw = new QPushButton(Translated(N_("New number")), field);
            draw->setObjectName(QStringLiteral("newNumber"));
            draw->setAutoDefault(false);
            connect(draw, &QPushButton::clicked, this, [this] { NewNumber(); });
            line->addWidget(draw);
        }
        if (row->shown.note == SettingNote::NeedsSpeechService && !SpeechServiceInstalled()) {
            // TRANSLATORS: beside "Read the numbers aloud" where the voice cannot start.
            auto* missing = new QLabel(Translated(N_("The speech service (speech-dispatcher) is not installed.")), field);
            missing->setObjectName(QStringLiteral("noSpeechService"));
            line->addWidget(missing);
        }
        line->addStretch();
        const QString explanation = ToQt(shown.explanation);
        control->setAccessibleDescription(explanation);
        auto* under = new QLabel(explanation, field);
        under->setObjectName(QString::fromLatin1(row->key) + QStringLiteral("Explanation"));
        column->addWidget(under);
        if (row->shown.note == SettingNote::WhereKept) {
            auto* where =
                new QLabel(ToQt(WhereKeptText(FromQt(QDir::toNativeSeparators(DefaultProgressPath())))), field);
            where->setObjectName(QStringLiteral("progressFile"));
            where->setTextInteractionFlags(Qt::TextSelectableByMouse);
            column->addWidget(where);
        }
        controls_[key] = control;
        if (row->shown.control == SettingControl::OnOff) {
            form->addRow(QString(), column);
        } else {
            auto* name = new QLabel(label, this);
            name->setObjectName(QString::fromLatin1(row->key) + QStringLiteral("Label"));
            name->setBuddy(control);
            form->addRow(name, column);
        }
    }
    auto* buttons = new QDialogButtonBox(this);
    const auto add = [&](const char* text, QDialogButtonBox::ButtonRole role, const char* name) {
        QPushButton* b = buttons->addButton(Translated(text), role);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    // TRANSLATORS: the Settings window's buttons.
    QPushButton* save = add(N_("Save"), QDialogButtonBox::AcceptRole, "save");
    add(N_("Cancel"), QDialogButtonBox::RejectRole, "cancel");
    QPushButton* defaults = add(N_("Back to the defaults"), QDialogButtonBox::ResetRole, "defaults");
    save->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(defaults, &QPushButton::clicked, this, [this] { BackToTheDefaults(); });
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TSettingsWindow::Show(const TSettingRow& row, const TSettings& settings) {
    QWidget* control = controls_.at(row.key);
    const TShownRow shown = ShownRow(row, settings);
    switch (shown.control) {
        case SettingControl::Seconds: {
            // A value the file holds outside what the box offers is shown as it is.
            auto* box = static_cast<TSecondsBox*>(control);
            const double seconds = static_cast<double>(shown.value.empty() ? 0 : std::stoll(shown.value)) / 1000;
            box->setRange(std::min(static_cast<double>(shown.least) / 1000, seconds),
                          std::max(static_cast<double>(shown.most) / 1000, seconds));
            box->setSingleStep(static_cast<double>(shown.step) / 1000);
            box->setValue(seconds);
            break;
        }
        case SettingControl::Choice: {
            auto* list = static_cast<QComboBox*>(control);
            int at = list->findData(ToQt(shown.value));
            if (at < 0) {
                list->addItem(ToQt(shown.valueText), ToQt(shown.value));
                at = list->count() - 1;
            }
            list->setCurrentIndex(at);
            break;
        }
        case SettingControl::OnOff: static_cast<QCheckBox*>(control)->setChecked(shown.value == "1"); break;
        case SettingControl::ClassNumber: static_cast<QLineEdit*>(control)->setText(ToQt(shown.written)); break;
        case SettingControl::None: break;
    }
}

std::optional<std::string> TSettingsWindow::Chosen(const TSettingRow& row) const {
    QWidget* control = controls_.at(row.key);
    std::string value;
    switch (row.shown.control) {
        case SettingControl::Seconds: value = std::to_string(static_cast<TSecondsBox*>(control)->Milliseconds()); break;
        case SettingControl::Choice: value = FromQt(static_cast<QComboBox*>(control)->currentData().toString()); break;
        case SettingControl::OnOff: value = static_cast<QCheckBox*>(control)->isChecked() ? "1" : "0"; break;
        case SettingControl::ClassNumber: value = FromQt(static_cast<QLineEdit*>(control)->text().trimmed()); break;
        case SettingControl::None: break;
    }
    if (value.empty()) return std::nullopt;
    return value;
}

void TSettingsWindow::NewNumber() {
    const TSettingRow* row = ClassNumberRow();
    static_cast<QLineEdit*>(controls_.at(row->key))->setText(ToQt(NewClassNumber(QRandomGenerator::system()->generate())));
}

void TSettingsWindow::BackToTheDefaults() {
    // TRANSLATORS: asked before "Back to the defaults" changes the Settings window's choices.
    const QString question =
        Translated(N_("Put every setting back to the game's own? Nothing changes until you press Save."));
    if (ConfirmBox(*this, windowTitle(), question, "defaultsQuestion") != ModalResult::mrYes) return;
    for (const TSettingRow* row : ShownSettings()) Show(*row, TSettings{});
    backToDefaults_ = true;
}

void TSettingsWindow::accept() {
    TSettingChanges changes;
    for (const TSettingRow* row : ShownSettings()) {
        std::optional<std::string> value = Chosen(*row);
        if (!backToDefaults_ && value == opened_[row->key]) continue;
        // Back to the defaults: a key at the game's own value leaves the file.
        if (backToDefaults_ && value == DefaultText(*row)) value = std::nullopt;
        TSettings check;
        check.*row->text = value;
        if (value && ReadSetting(*row, check).refused) {
            Tell(this, Translated(ReadSetting(*row, check).refused), "notAllowed");
            controls_.at(row->key)->setFocus();
            return;
        }
        changes.emplace_back(row->key, value);
    }
    if (changes.empty()) return QDialog::accept();

    QString error;
    QFile old(path_);
    QByteArray text;
    if (old.exists() && !old.open(QIODevice::ReadOnly)) error = old.errorString();  // the file is kept, not lost
    else if (old.isOpen()) text = old.readAll();
    if (error.isEmpty() && old.exists() && !QFileInfo(path_).isWritable()) error = Translated(N_("the file is read-only"));
    if (error.isEmpty() && !QDir().mkpath(QFileInfo(path_).absolutePath()))
        error = Translated(N_("the folder cannot be made"));
    if (error.isEmpty()) {
        // A new file renamed over the old one: a crash never leaves half a file.
        QSaveFile file(path_);
        if (!file.open(QIODevice::WriteOnly) || file.write(WithChanges(text, changes)) < 0 || !file.commit())
            error = file.errorString();
    }
    if (!error.isEmpty()) {
        Tell(this, ToQt(NotSavedText(FromQt(QDir::toNativeSeparators(path_)), FromQt(error))), "notSaved");
        return;
    }
    QDialog::accept();
}

}  // namespace ossiby

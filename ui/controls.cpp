// The controls of the design table as Qt widgets, built in the order that
// gives their stacking.
#include "ui/controls.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <vector>

#include "core/texts.h"
#include "ui/announcer.h"
#include "ui/qt_text.h"

namespace ossiby {
namespace {

// A raised panel whose caption is drawn in its middle.
class TPanel : public QFrame {
public:
    explicit TPanel(QWidget* parent) : QFrame(parent) { setFrameStyle(QFrame::Panel | QFrame::Raised); }
    void SetCaption(const QString& c) {
        caption_ = c;
        update();
    }
    QString Caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        if (caption_.isEmpty()) return;
        QPainter p(this);
        p.drawText(contentsRect(), Qt::AlignCenter, caption_);
    }

private:
    QString caption_;
};

// As the design says it, never turned about by Qt in a right-to-left window:
// the design's places and alignments are mirrored already.
Qt::Alignment AlignmentOf(TextAlign a) {
    const Qt::Alignment across =
        a == TextAlign::Right ? Qt::AlignRight : a == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    return RightToLeft() ? across | Qt::AlignAbsolute : across;
}


void MakeBlack(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    w->setPalette(p);
}

QWidget* CreateControl(const ControlDesign& d, QWidget& form, const TControlWidgets& widgets) {
    QWidget* parent = widgets[static_cast<int>(d.parent)];
    const QString text = ToQt(DesignCaption(d.control));
    QWidget* w = nullptr;
    switch (d.kind) {
        case ControlKind::Label: {
            auto* l = new QLabel;
            if (d.announced) TAnnouncer::Mark(l);
            l->setParent(parent);
            l->setText(text);
            l->setGeometry(d.left, d.top, d.width, d.height);
            l->setAlignment(AlignmentOf(d.align) | Qt::AlignTop);
            w = l;
            break;
        }
        case ControlKind::Button: {
            auto* b = new QPushButton(text, parent);
            b->setGeometry(d.left, d.top, d.width, d.height);
            b->setAutoDefault(true);  // a focused button clicks on Enter as well as on Space
            return b;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(text, parent);
            edit->setGeometry(d.left, d.top, d.width, d.height);
            if (d.maxLength > 0) edit->setMaxLength(d.maxLength);
            if (RightToLeft()) edit->setAlignment(AlignmentOf(d.align) | Qt::AlignVCenter);
            w = edit;
            break;
        }
        case ControlKind::Memo: {
            auto* memo = new QPlainTextEdit(parent);
            memo->setGeometry(d.left, d.top, d.width, d.height);
            memo->setLineWrapMode(QPlainTextEdit::NoWrap);
            memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            memo->setTabChangesFocus(true);  // Tab leaves the memo for the next control
            memo->setPlainText(text);
            if (RightToLeft()) {
                QTextOption option = memo->document()->defaultTextOption();
                option.setAlignment(AlignmentOf(d.align));
                memo->document()->setDefaultTextOption(option);
            }
            w = memo;
            break;
        }
        case ControlKind::Panel: {
            auto* panel = new TPanel(parent);
            panel->setGeometry(d.left, d.top, d.width, d.height);
            panel->SetCaption(text);
            w = panel;
            break;
        }
        case ControlKind::Form: return &form;
    }
    if (d.font != Design(d.parent).font) w->setFont(FontOf(d.font));
    if (d.font.black) MakeBlack(w);
    if (ShowsNumber(d.control) && RightToLeft()) w->setLayoutDirection(Qt::LeftToRight);
    // The answer box's text is the player's, the memo's the About text, the
    // panel's caption blank in play: none of them is the control's name.
    if (const std::string name = AccessibleName(d.control); !name.empty()) w->setAccessibleName(ToQt(name));
    if (!d.visible) w->hide();
    return w;
}

}  // namespace

// An auto-sized label fitted to its text: growing to the right from its left
// edge, or in a right-to-left window to the left from its right edge.
void FitToText(QWidget* w) {
    const QSize size = w->sizeHint();
    if (!RightToLeft()) {
        w->resize(size);
        return;
    }
    const QRect g = w->geometry();
    w->setGeometry(g.x() + g.width() - size.width(), g.y(), size.width(), size.height());
}

QFont FontOf(const FontDesign& d) {
    QFont f(QString::fromUtf8(d.family));
    f.setPixelSize(d.pixelSize);
    if (d.bold) f.setBold(true);
    return f;
}

void CreateControls(QWidget& form, const WindowDesign& design, TControlWidgets& widgets) {
    const ControlDesign& window = Design(Control::Form);
    form.setFont(FontOf(window.font));
    form.setFocusPolicy(Qt::NoFocus);
    form.resize(window.width, window.height);
    form.move(window.left, window.top);
    widgets[static_cast<int>(Control::Form)] = &form;
    // Mirrored: its texts run from the right, and so do its boxes' and its
    // progress view's. The places come mirrored from the design; Qt leaves
    // the places of controls placed by hand as they are.
    if (RightToLeft()) form.setLayoutDirection(Qt::RightToLeft);

    // Built in the design's stacking order: a later sibling lies on top.
    std::vector<const ControlDesign*> order;
    for (const ControlDesign& d : design)
        if (d.kind != ControlKind::Form) order.push_back(&d);
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->stack < b->stack; });

    for (const ControlDesign* d : order) widgets[static_cast<int>(d->control)] = CreateControl(*d, form, widgets);

    auto widget = [&](Control c) { return widgets[static_cast<int>(c)]; };
    // Auto-sized labels fit their text in their own font from the start.
    for (const ControlDesign& d : TheDesign())
        if (d.autoSize) FitToText(widget(d.control));

    std::vector<const ControlDesign*> tab;
    for (const ControlDesign& d : TheDesign())
        if (d.tab >= 0 && widget(d.control)->focusPolicy() != Qt::NoFocus) tab.push_back(&d);
    std::sort(tab.begin(), tab.end(), [](auto* a, auto* b) { return a->tab < b->tab; });
    for (std::size_t i = 1; i < tab.size(); ++i)
        QWidget::setTabOrder(widget(tab[i - 1]->control), widget(tab[i]->control));
}

void SetControlCaption(QWidget& w, Control c, const QString& text) {
    if (c == Control::Form) w.setWindowTitle(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(&w)) edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(&w)) {
        label->setText(text);
        if (Design(c).autoSize) FitToText(label);
    } else if (c == Control::pScores) static_cast<TPanel&>(w).SetCaption(text);
    else if (auto* button = qobject_cast<QPushButton*>(&w)) button->setText(text);
}

QString ControlCaption(const QWidget& w, Control c) {
    if (c == Control::Form) return w.windowTitle();
    if (auto* edit = qobject_cast<const QLineEdit*>(&w)) return edit->text();
    if (auto* label = qobject_cast<const QLabel*>(&w)) return label->text();
    if (c == Control::pScores) return static_cast<const TPanel&>(w).Caption();
    if (auto* button = qobject_cast<const QPushButton*>(&w)) return button->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(&w)) return memo->toPlainText();
    return {};
}

}  // namespace ossiby

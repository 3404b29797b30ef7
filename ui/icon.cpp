// A window manager shows the window's own icon in the title bar, the task bar
// and the switcher, also where the desktop never looks up the menu entry.
#include "ui/icon.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace ossiby {
namespace {

// Draws the built-in SVG at whatever size is asked for, only when it is asked:
// Qt loads no image plug-in for it.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QByteArray svg) : svg_(std::move(svg)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        QSvgRenderer(svg_).render(painter, rect);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, pm.rect(), mode, state);
        return pm;
    }
    QIconEngine* clone() const override { return new SvgIconEngine(svg_); }
    QString key() const override { return QStringLiteral("ossiby-svg"); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    }

private:
    QByteArray svg_;
};

}  // namespace

QIcon GameIcon() {
    QIcon themed = QIcon::fromTheme(QStringLiteral(OSSIBY_APP_ID));
    if (!themed.isNull()) return themed;
    QFile file(QStringLiteral(":/icons/" OSSIBY_APP_ID ".svg"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QIcon(new SvgIconEngine(file.readAll()));
}

}  // namespace ossiby

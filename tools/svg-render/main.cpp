// beamdesk-svg-render SIZE FILE.svg... : writes FILE.png beside each drawing,
// SIZE x SIZE pixels, transparent background.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>

// One bad drawing does not stop the run: it is reported on stderr and counted, and the rest are
// still rendered.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    bool ok = false;
    // With no arguments value(0) gives an empty string, which toInt rejects through ok, so the
    // usage check also covers that case.
    const int size = args.value(0).toInt(&ok);
    if (!ok || size <= 0 || args.size() < 2) {
        std::fprintf(stderr, "usage: beamdesk-svg-render SIZE FILE.svg...\n");
        return 2;
    }
    int failures = 0;
    for (const QString &file : args.mid(1)) {
        QSvgRenderer renderer(file);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
            ++failures;
            continue;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without a target rectangle the drawing fills the whole image, so one of 200 x 100 is
        // stretched to the square.
        renderer.render(&painter);
        painter.end();
        QString out = file;
        // Only the ending is replaced: "a.svg.svg" becomes "a.svg.png".
        out.replace(QRegularExpression(QStringLiteral("\\.svg$")), QStringLiteral(".png"));
        if (!image.save(out, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}

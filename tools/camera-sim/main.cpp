// beamdesk-camera-sim: plays the calibration's network camera on a loopback
// address, looking at the screen lit by simulated projectors.
#include "CameraServer.h"
#include "EndWithStarter.h"
#include "PictureSources.h"
#include "ProjectorPoller.h"
#include "SimRenderer.h"
#include "common/ProgramDefaults.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTextStream>

#include <opencv2/imgcodecs.hpp>

namespace {

// Splits text at the colons and converts it into out, which must have room for count doubles. It
// succeeds only when the number of parts is exactly count and every part is a number: "1:2" fails
// for a count of 3, and so does "1:2:", whose third part is empty. A failure half way leaves the
// earlier numbers already written, so callers use out only after true.
bool parseNumbers(const QString &text, int count, double *out)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != count)
        return false;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        out[i] = parts.at(i).toDouble(&ok);
        if (!ok)
            return false;
    }
    return true;
}

bool isLoopback(const QString &address)
{
    QHostAddress a;
    return a.setAddress(address) && a.protocol() == QAbstractSocket::IPv4Protocol && a.isLoopback();
}

// "ADDR[:PORT][,model=M][,output=WxH+X+Y][,quad=8 numbers][,homography=9 numbers]
//  [,curve=K][,source=S][,shutter-key=K][,brightness=B][,black=B][,shutter=closed]
//  [,colour=R:G:B][,gains=r:g:b:c:m:y]"
bool parseProjector(const QString &entry, CameraSim::ProjectorSetup *p, bool *closed, QString *error)
{
    // The caller fills *p with its defaults first, and only the fields named in the entry are
    // overwritten here. The address is positional and comes first; the name=value fields after it
    // may stand in any order. As commas separate the fields, a value such as a picture path cannot
    // contain one. After false, *p may be partly changed and is to be dropped.
    const QStringList parts = entry.split(QLatin1Char(','));
    const QString host = parts.value(0).section(QLatin1Char(':'), 0, 0);
    if (!isLoopback(host)) {
        *error = QStringLiteral("not a loopback address: ") + host;
        return false;
    }
    p->address = host;
    if (parts.value(0).contains(QLatin1Char(':')))
        p->port = quint16(parts.value(0).section(QLatin1Char(':'), 1).toUInt());
    // The quad is only collected in the loop and turned into a homography after it. So quad= wins
    // over homography= in the same entry, whichever of the two comes first.
    bool haveQuad = false;
    double quad[8] = {};
    for (int i = 1; i < parts.size(); ++i) {
        const QString name = parts.at(i).section(QLatin1Char('='), 0, 0).trimmed();
        // Takes everything after the first equals sign, so a value may hold further ones:
        // "source=image:/tmp/a=b.png" gives "image:/tmp/a=b.png".
        const QString value = parts.at(i).section(QLatin1Char('='), 1).trimmed();
        // One buffer for the number lists of three, six and nine values; nine is the longest.
        double h[9];
        if (name == QLatin1String("model")) {
            p->model = value;
        } else if (name == QLatin1String("output")) {
            // Both offsets need their sign, which is also what separates them from the size.
            // "1920x1080+1920+0" gives the captures 1920, 1080, +1920 and +0, and so QRect(1920,
            // 0, 1920, 1080): the offsets come last in the text but first in the rectangle.
            static const QRegularExpression geometry(QStringLiteral("^(\\d+)x(\\d+)([+-]\\d+)([+-]\\d+)$"));
            const auto m = geometry.match(value);
            if (!m.hasMatch()) {
                *error = QStringLiteral("output is WIDTHxHEIGHT+X+Y: ") + value;
                return false;
            }
            p->output = QRect(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
        } else if (name == QLatin1String("quad") && parseNumbers(value, 8, quad)) {
            // parseNumbers() is part of the condition for the list fields. A list that is too
            // short or not numeric makes the condition false, matches none of the later names and
            // ends in the last branch as a malformed field.
            haveQuad = true;
        } else if (name == QLatin1String("homography") && parseNumbers(value, 9, h)) {
            for (int k = 0; k < 9; ++k)
                p->homography.val[k] = h[k];
        } else if (name == QLatin1String("curve")) {
            p->curve = value.toDouble();
        } else if (name == QLatin1String("source")) {
            p->source = value;
        } else if (name == QLatin1String("shutter-key")) {
            p->shutterKey = value;
        } else if (name == QLatin1String("brightness")) {
            p->brightness = value.toDouble();
        } else if (name == QLatin1String("black")) {
            p->blackLevel = value.toDouble();
        } else if (name == QLatin1String("colour") && parseNumbers(value, 3, h)) {
            for (int k = 0; k < 3; ++k)
                p->colourError[size_t(k)] = h[k];
        } else if (name == QLatin1String("gains") && parseNumbers(value, 6, h)) {
            for (int k = 0; k < 6; ++k)
                p->colourGainError[size_t(k)] = h[k];
        } else if (name == QLatin1String("shutter")) {
            *closed = value == QLatin1String("closed");
        } else {
            *error = QStringLiteral("unknown or malformed projector field: ") + parts.at(i);
            return false;
        }
    }
    if (haveQuad) {
        // The eight numbers are x and y in turn for top left, top right, bottom right and bottom
        // left. "0:0:100:0:100:50:0:50" becomes the corners (0,0), (100,0), (100,50) and (0,50).
        // Another corner order would twist or mirror the picture.
        const cv::Point2d q[4] = {{quad[0], quad[1]}, {quad[2], quad[3]}, {quad[4], quad[5]}, {quad[6], quad[7]}};
        p->homography = CameraSim::Scene::homographyFromQuad(p->panel, q);
    }
    return true;
}

} // namespace

// Builds the scene from the options first, then takes one of two ways: --render writes a single
// frame and ends without touching the network, otherwise the server and the projector poller run
// in the event loop. It returns 2 for an unusable option value and 1 when a file cannot be written
// or the server cannot listen.
int main(int argc, char *argv[])
{
    endWithStarter();
    // Pictures of the X display need the xcb platform; without a display the
    // simulator runs on the offscreen platform.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin in this constructor, so the environment variable has to be set
    // before it.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("beamdesk-camera-sim"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Plays the calibration's network camera on a loopback address: TCP commands on its port\n"
        "(default 9191), JPEG pictures over UDP to port 55555 of the host that sent \"Connect\".\n"
        "It renders the screen lit by simulated projectors (their pictures from the X display or\n"
        "a file, their shutters read from beamdesk-projector-sim) through known homographies.\n"
        "Prints \"ready ADDRESS:PORT\" once it listens, then one line per command and event."));
    p.addHelpOption();
    p.addOptions({
        {QStringLiteral("address"), QStringLiteral("The camera's address (loopback; default 127.0.0.50)."), QStringLiteral("address")},
        {QStringLiteral("port"), QStringLiteral("TCP command port (default 9191)."), QStringLiteral("port")},
        {QStringLiteral("image-port"), QStringLiteral("UDP port the pictures go to (default 55555)."), QStringLiteral("port")},
        {QStringLiteral("count"), QStringLiteral("Projectors side by side (default 2), from --first-projector on."), QStringLiteral("n")},
        {QStringLiteral("first-projector"), QStringLiteral("Address of the first projector simulator (default 127.0.0.2)."), QStringLiteral("address")},
        {QStringLiteral("projector-port"), QStringLiteral("Command port of the projector simulators (default 7000)."), QStringLiteral("port")},
        {QStringLiteral("projector"), QStringLiteral("One projector, ADDR[:PORT][,model=M][,output=WxH+X+Y][,quad=x:y:x:y:x:y:x:y (TL TR BR BL)][,homography=h00:..:h22][,curve=K][,source=S][,shutter-key=K][,brightness=B][,black=B][,shutter=closed][,colour=R:G:B (white balance error)][,gains=r:g:b:c:m:y (colour gain errors)]; repeatable, replaces --count."), QStringLiteral("entry")},
        {QStringLiteral("colour-model"), QStringLiteral("Read the projectors' white gains and colour gains too; they change the light of what each shows.")},
        {QStringLiteral("sum-fault"), QStringLiteral("Faulty \"sum=\" answers: extra (a triple too many), short (one too few), range (a level beyond 255)."), QStringLiteral("fault")},
        {QStringLiteral("source"), QStringLiteral("Picture of every projector: x11, image:PATH, black, white, grid (default: x11 with a display, else black)."), QStringLiteral("source")},
        {QStringLiteral("ambient"), QStringLiteral("Room light 0..255 (default 10)."), QStringLiteral("level")},
        {QStringLiteral("blur"), QStringLiteral("Blur sigma in camera pixels (default 1.2)."), QStringLiteral("sigma")},
        {QStringLiteral("noise"), QStringLiteral("Noise sigma 0..255 (default 2)."), QStringLiteral("sigma")},
        {QStringLiteral("seed"), QStringLiteral("Noise seed (default 1)."), QStringLiteral("n")},
        {QStringLiteral("vignetting"), QStringLiteral("Light lost in the corners, 0..1 (default 0.25)."), QStringLiteral("share")},
        {QStringLiteral("colour-matrix"), QStringLiteral("Sensor colour matrix, nine numbers m00:..:m22 on RGB (default identity)."), QStringLiteral("matrix")},
        {QStringLiteral("exposure"), QStringLiteral("Exposure in Hz at start (default 60)."), QStringLiteral("hz")},
        {QStringLiteral("iso"), QStringLiteral("ISO at start (default 100)."), QStringLiteral("iso")},
        {QStringLiteral("fps"), QStringLiteral("Pictures per second while streaming (default 5)."), QStringLiteral("n")},
        {QStringLiteral("chunk"), QStringLiteral("Picture bytes per datagram (default 60000)."), QStringLiteral("bytes")},
        {QStringLiteral("quality"), QStringLiteral("JPEG quality (default 85)."), QStringLiteral("n")},
        {QStringLiteral("silent"), QStringLiteral("Take no command and answer nothing.")},
        {QStringLiteral("split-answers"), QStringLiteral("Write each answer in two parts, MS apart."), QStringLiteral("ms")},
        {QStringLiteral("poll"), QStringLiteral("Read the projectors' shutters every MS (default 300; 0: never)."), QStringLiteral("ms")},
        {QStringLiteral("warp-dir"), QStringLiteral("Folder of the projector simulators' files (their --tftp-dir): each projector's picture is moved by the warp it shows."), QStringLiteral("dir")},
        {QStringLiteral("plugin-dir"), QStringLiteral("Folder of the catalogue files (default: pluginPJ beside the simulator)."), QStringLiteral("dir")},
        {QStringLiteral("truth"), QStringLiteral("Write the truth (homographies, corners, camera) as JSON to FILE."), QStringLiteral("file")},
        {QStringLiteral("render"), QStringLiteral("Render one frame to FILE (PNG) and end; no network."), QStringLiteral("file")},
        {QStringLiteral("frame-index"), QStringLiteral("Frame number for --render (noise seed; default 0)."), QStringLiteral("n")},
    });
    // Ends the program itself on --help and on an unknown option, so the code below sees only
    // declared names.
    p.process(app);

    // Returns the fallback only when the option is absent from the command line. This lets the
    // code below pass the present value of a setting as its own fallback.
    const auto intOpt = [&p](const char *name, int fallback) {
        return p.isSet(QLatin1String(name)) ? p.value(QLatin1String(name)).toInt() : fallback;
    };
    const auto doubleOpt = [&p](const char *name, double fallback) {
        return p.isSet(QLatin1String(name)) ? p.value(QLatin1String(name)).toDouble() : fallback;
    };

    const quint16 projectorPort = quint16(intOpt("projector-port", Defaults::CommandPort));
    const QString firstProjector = p.isSet(QStringLiteral("first-projector")) ? p.value(QStringLiteral("first-projector"))
                                                                              : QStringLiteral("127.0.0.2");
    // Checked even when --projector is given, because that way also lays out its defaults from
    // this address.
    if (!isLoopback(firstProjector)) {
        err << "not a loopback address: " << firstProjector << "\n";
        return 2;
    }
    // This scene supplies the camera in both cases below; --projector replaces only its list of
    // projectors.
    CameraSim::Scene scene = CameraSim::Scene::sideBySide(intOpt("count", 2), firstProjector, projectorPort);
    const QString defaultSource = p.isSet(QStringLiteral("source"))
                                      ? p.value(QStringLiteral("source"))
                                      : (qEnvironmentVariableIsEmpty("DISPLAY") ? QStringLiteral("black")
                                                                                : QStringLiteral("x11"));
    // Runs parallel to scene.projectors: state i belongs to projector i. The renderer gets these
    // states for --render and when polling is off.
    std::vector<CameraSim::ProjectorState> fixedStates;
    if (p.isSet(QStringLiteral("projector"))) {
        const QStringList entries = p.values(QStringLiteral("projector"));
        // Lays out as many projectors as there are entries, so entry i starts from the i-th place
        // of a row of that length. An entry that gives only an address thus still has a position,
        // and its fields change just what they name.
        CameraSim::Scene laidOut = CameraSim::Scene::sideBySide(entries.size(), firstProjector, projectorPort);
        scene.projectors.clear();
        for (int i = 0; i < entries.size(); ++i) {
            CameraSim::ProjectorSetup setup = laidOut.projectors.at(i);
            // Port and source are set before parseProjector() so that a port or a source= in the
            // entry can replace them.
            setup.port = projectorPort;
            setup.source = defaultSource;
            bool closed = false;
            QString error;
            if (!parseProjector(entries.at(i), &setup, &closed, &error)) {
                err << error << "\n";
                return 2;
            }
            // Setup and state are appended in the same pass, which keeps the two lists equally
            // long and in the same order.
            scene.projectors << setup;
            CameraSim::ProjectorState state;
            state.shutterClosed = closed;
            fixedStates.push_back(state);
        }
    } else {
        for (CameraSim::ProjectorSetup &setup : scene.projectors)
            setup.source = defaultSource;
        // Without --projector each projector gets a default-constructed state.
        fixedStates.resize(size_t(scene.projectors.size()));
    }

    // A reference, so the options change the scene itself. They must all be applied before the
    // truth is written and the renderer is built from the scene.
    CameraSim::CameraSetup &cam = scene.camera;
    cam.ambient = doubleOpt("ambient", cam.ambient);
    cam.blurSigma = doubleOpt("blur", cam.blurSigma);
    cam.noiseSigma = doubleOpt("noise", cam.noiseSigma);
    // Read as 64 unsigned bits rather than through intOpt: a seed of 5000000000 does not fit an
    // int, and toInt() would turn it into 0.
    cam.seed = p.isSet(QStringLiteral("seed")) ? p.value(QStringLiteral("seed")).toULongLong() : cam.seed;
    cam.vignetting = doubleOpt("vignetting", cam.vignetting);
    cam.exposureHz = intOpt("exposure", cam.exposureHz);
    cam.iso = intOpt("iso", cam.iso);
    if (p.isSet(QStringLiteral("colour-matrix"))) {
        double m[9];
        if (!parseNumbers(p.value(QStringLiteral("colour-matrix")), 9, m)) {
            err << "--colour-matrix needs nine numbers\n";
            return 2;
        }
        for (int k = 0; k < 9; ++k)
            cam.colourMatrix.val[k] = m[k];
    }

    if (p.isSet(QStringLiteral("truth"))) {
        // Written once all options are applied, so it describes the scene that is really rendered,
        // and before the --render branch, so both options can be combined. The file is closed at
        // the end of this block, well before "ready" is printed: a program waiting for that line
        // finds it complete.
        QFile truth(p.value(QStringLiteral("truth")));
        if (!truth.open(QIODevice::WriteOnly) || truth.write(QJsonDocument(scene.truth()).toJson()) < 0) {
            err << "cannot write " << truth.fileName() << "\n";
            return 1;
        }
    }

    CameraSim::SceneRenderer renderer(scene);
    PictureSources sources(scene.projectors);
    // Problems with picture sources are reported but do not end the program.
    for (const QString &problem : sources.problems())
        err << problem << "\n";

    if (p.isSet(QStringLiteral("render"))) {
        // Nothing is polled here. A shutter is closed only if its entry says shutter=closed, and
        // the frame index is passed on so that a chosen frame can be asked for again.
        const cv::Mat frame = renderer.render(sources.pictures(), fixedStates, quint64(intOpt("frame-index", 0)));
        if (!cv::imwrite(p.value(QStringLiteral("render")).toStdString(), frame)) {
            err << "cannot write " << p.value(QStringLiteral("render")) << "\n";
            return 1;
        }
        return 0;
    }

    // The default is looked up beside the executable, not in the working directory, so it does not
    // depend on where the program is started from.
    const QString pluginDir = p.isSet(QStringLiteral("plugin-dir"))
                                  ? p.value(QStringLiteral("plugin-dir"))
                                  : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pluginPJ"));
    // Built even when polling is off, because the connections and the lambdas below refer to it.
    // It is then simply not started.
    ProjectorPoller poller(scene.projectors, pluginDir, intOpt("poll", 300), p.isSet(QStringLiteral("colour-model")));
    poller.setWarpDir(p.value(QStringLiteral("warp-dir")));
    // Zero or a negative interval turns polling off. When it is on, the states read by the poller
    // replace fixedStates, so shutter=closed in an entry counts only with --poll 0 or --render.
    const bool polling = intOpt("poll", 300) > 0;

    CameraServer::Options options;
    const QString address = p.isSet(QStringLiteral("address")) ? p.value(QStringLiteral("address"))
                                                               : QStringLiteral("127.0.0.50");
    if (!isLoopback(address)) {
        err << "not a loopback address: " << address << "\n";
        return 2;
    }
    options.address = QHostAddress(address);
    options.commandPort = quint16(intOpt("port", 9191));
    options.imagePort = quint16(intOpt("image-port", 55555));
    options.fps = intOpt("fps", options.fps);
    options.chunk = intOpt("chunk", options.chunk);
    options.quality = intOpt("quality", options.quality);
    options.silent = p.isSet(QStringLiteral("silent"));
    // -1 stands for "not given" and so differs from an explicit 0 ms.
    options.splitMs = intOpt("split-answers", -1);
    options.sumFault = p.value(QStringLiteral("sum-fault"));

    // The server calls this whenever it needs the inputs for a frame, so it gets the pictures and
    // states of that moment. The lambda holds references to sources, poller, fixedStates and
    // polling: they are declared before the server and therefore outlive it.
    CameraServer server(options, &renderer, [&] {
        return CameraServer::FrameInputs{sources.pictures(), polling ? poller.states() : fixedStates};
    });
    // Lets the server wait for a new read of the projectors, with done as the continuation. With
    // polling off there is nothing to wait for and the hook stays unset.
    if (polling)
        server.setFreshStates([&poller](std::function<void()> done) { poller.afterFreshRead(std::move(done)); });
    // Flushed after each line: output to a pipe would otherwise sit in the buffer, and a program
    // waiting for "ready" or an event would not see it in time.
    const auto print = [&out](const QString &line) {
        out << line << "\n";
        out.flush();
    };
    // Connected before listen() and start(), so lines they emit are printed too.
    QObject::connect(&server, &CameraServer::line, &app, print);
    QObject::connect(&poller, &ProjectorPoller::line, &app, print);
    QString error;
    if (!server.listen(&error)) {
        err << error << "\n";
        return 1;
    }
    // Polling begins only once the port is open, so a failed listen() ends the program without
    // having contacted a projector.
    if (polling)
        poller.start();
    // Printed after listen() has succeeded, so whoever reads this line can connect at once.
    print(QStringLiteral("ready %1:%2").arg(address).arg(options.commandPort));
    return app.exec();
}

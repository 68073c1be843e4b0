// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// What a window costs the machine while a rip goes on: the CPU time of the app's real window
// with the backend it chooses on this display ("tolvane"), the same window made to draw with
// Qt Quick on OpenGL ("glx": GLX on Xvfb, which Mesa draws with llvmpipe) and with Qt Quick's
// software backend ("software"), optionally an earlier build's window ("before", its own
// default), and a minimal Qt Quick window (one ProgressBar, one focused TextField, its default
// backend) fed by the same simulated extractor. Each window runs in a process of
// its own on an Xvfb of its own; only one works at a time, their order turning every round.
// For each contender C it prints min / median / max over the rounds of
//   SCENE_C_cpu_s_per_min, SCENE_C_fps   for the scenes idle (the text field focused 11 s before),
//                                        rip_1, rip_10, rip_100 (lines a second), log_10,
//                                        log_100 (unrecognised lines of 500 characters a
//                                        second, the raw messages closed), log_open_10,
//                                        log_open_100 (the same, opened), stall, and
//                                        hidden_rip_10 (the window off the screen)
//   frame_WxH_C_cpu_ms, frame_WxH_C_fps  a frame of the whole window asked for after every
//                                        frame, at two sizes
//   queue_C_cpu_s, queue_C_seconds, queue_C_frames   a queue of short rips, start to end
// and for the Tolvane contenders the median of the per-round ratios to the minimal window
// (SCENE_C_over_minimal) and to the earlier build (SCENE_C_over_before).
// SCENES and CONTENDERS, lists split by commas, pick some of them (all when not given or "all").
//   bench_ui_cpu TOLVANE_HOST MINIMAL_HOST SIMULATOR [ROUNDS] [SECONDS] [QUEUE_ITEMS] [SCENES]
//                [CONTENDERS] [BEFORE_HOST]
#include "spread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Figures {
    double cpu = 0;
    double wall = 0;
    double frames = 0;
};

// One window process on an Xvfb of its own, answering the commands of windowhost.h.
class Contender {
public:
    Contender(std::string name, const QString &host, const QString &simulator,
              const QStringList &environment)
        : name(std::move(name)) {
        // It tries display numbers from 0 up and complains of each one taken.
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1920x1200x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        const QByteArray display = readLine(m_server, 10000);
        if (display.isEmpty()) {
            std::fprintf(stderr, "Xvfb did not start\n");
            return;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromUtf8(display));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        for (const QString &pair : environment)
            env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        m_window.setProcessEnvironment(env);
        m_window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_window.start(host, {simulator});
        m_ready = readLine(m_window, 30000) == "ready";
        if (!m_ready)
            std::fprintf(stderr, "%s: the window showed no frame\n", this->name.c_str());
    }
    ~Contender() {
        for (QProcess *process : {&m_window, &m_server}) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(5000);
        }
    }

    bool isReady() const { return m_ready; }

    // Sends a command and waits for its answer; "ok" or the figures.
    QByteArray send(const QByteArray &command, int timeoutMs = 600000) {
        m_window.write(command + '\n');
        const QByteArray reply = readLine(m_window, timeoutMs);
        if (reply != "ok" && !reply.contains(' '))
            std::fprintf(stderr, "%s: %s: %s\n", name.c_str(), command.constData(),
                         reply.isEmpty() ? "no answer" : reply.constData());
        return reply;
    }
    Figures measure(double seconds) {
        return figures(send("measure " + QByteArray::number(seconds)));
    }
    static Figures figures(const QByteArray &reply) {
        const QList<QByteArray> words = reply.split(' ');
        if (words.size() != 3)
            return {};
        return {words[0].toDouble(), words[1].toDouble(), words[2].toDouble()};
    }

    const std::string name;

private:
    static QByteArray readLine(QProcess &process, int timeoutMs) {
        QElapsedTimer clock;
        clock.start();
        while (!process.canReadLine()) {
            if (process.state() == QProcess::NotRunning || clock.elapsed() > timeoutMs)
                return {};
            process.waitForReadyRead(100);
        }
        return process.readLine().trimmed();
    }

    QProcess m_server;
    QProcess m_window;
    bool m_ready = false;
};

// A rip that prints LINES_PER_SECOND progress lines a second for SECONDS, then waits: the
// file's percentage and the disc's take turns, each a line the extractor rewrites (CR).
QByteArray ripScript(int linesPerSecond, int seconds) {
    QByteArray script = "out Processing [01 - Track.dsf] (1/5)\\n\n";
    const int pause = 1000 / linesPerSecond;
    for (int line = 0; line < linesPerSecond * seconds; ++line) {
        const int second = line / linesPerSecond;
        if (line % 2)
            script += "out Total: " + QByteArray::number(second / 5) + "%\\r\n";
        else
            script += "out Completed: " + QByteArray::number(second % 100) + "%\\r\n";
        script += "sleep " + QByteArray::number(pause) + "\n";
    }
    return script + "sleep 3600000\nexit 0\n";
}

// A rip whose every line is one the parser does not know, 500 characters long (the longest
// the log keeps), LINES_PER_SECOND of them a second for SECONDS, then waits.
QByteArray logScript(int linesPerSecond, int seconds) {
    QByteArray script;
    const int pause = 1000 / linesPerSecond;
    for (int line = 0; line < linesPerSecond * seconds; ++line) {
        const QByteArray number = QByteArray::number(line);
        script += "out note " + number + ' ' + QByteArray(494 - number.size(), 'x') + "\\n\n";
        script += "sleep " + QByteArray::number(pause) + "\n";
    }
    return script + "sleep 3600000\nexit 0\n";
}

// A rip that says what it starts on and then nothing.
QByteArray stallScript() {
    return "out Processing [01 - Track.dsf] (1/5)\\n\nout Completed: 3%\\r\nsleep 3600000\nexit "
           "0\n";
}

// A short rip: one track through in a few lines.
QByteArray shortRipScript() {
    return "out Processing [01 - Track.dsf] (1/1)\\n\nout Completed: 50%\\r\n"
           "out Completed: 100%\\r\\n\nexit 0\n";
}

QString writeScript(const QTemporaryDir &dir, const QString &name, const QByteArray &text) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return file.fileName();
}

// Figures of every round by name, in the order first met.
class Table {
public:
    void add(const std::string &name, double value) {
        if (!m_values.count(name))
            m_order.push_back(name);
        m_values[name].push_back(value);
    }
    void print() const {
        for (const std::string &name : m_order) {
            const std::vector<double> &values = m_values.at(name);
            if (name.find("_over_") != std::string::npos) {
                std::printf("%s: %.2f\n", name.c_str(), median(values));
                continue;
            }
            const auto [low, high] = std::minmax_element(values.begin(), values.end());
            std::printf("%s: %.3f / %.3f / %.3f\n", name.c_str(), *low, median(values), *high);
        }
    }

private:
    std::vector<std::string> m_order;
    std::map<std::string, std::vector<double>> m_values;
};

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_ui_cpu TOLVANE_HOST MINIMAL_HOST SIMULATOR [ROUNDS] "
                             "[SECONDS] [QUEUE_ITEMS] [SCENES] [CONTENDERS]\n");
        return 2;
    }
    const QString tolvaneHost = QString::fromLocal8Bit(argv[1]);
    const QString minimalHost = QString::fromLocal8Bit(argv[2]);
    const QString simulator = QString::fromLocal8Bit(argv[3]);
    const int rounds = argc > 4 ? std::max(1, std::atoi(argv[4])) : 3;
    const double seconds = argc > 5 ? std::max(1.0, std::atof(argv[5])) : 10;
    const int queueItems = argc > 6 ? std::max(1, std::atoi(argv[6])) : 500;
    const auto picked = [&](int index) {
        const QString list = argc > index ? QString::fromLocal8Bit(argv[index]) : QString();
        return list.isEmpty() || list == u"all" ? QStringList() : list.split(u',');
    };
    const QString beforeHost = argc > 9 ? QString::fromLocal8Bit(argv[9]) : QString();
    const QStringList scenes = picked(7);
    const QStringList names = picked(8);
    const auto wants = [&](const std::string &scene) {
        return scenes.isEmpty() || scenes.contains(QString::fromStdString(scene));
    };
    const double warmUp = 1.5;

    QTemporaryDir scratch;
    std::map<std::string, QString> scripts;
    for (const int rate : {1, 10, 100})
        scripts["rip_" + std::to_string(rate)] = writeScript(
            scratch, QStringLiteral("rip-%1.script").arg(rate), ripScript(rate, int(seconds + 30)));
    for (const int rate : {10, 100}) {
        const QString log = writeScript(scratch, QStringLiteral("log-%1.script").arg(rate),
                                        logScript(rate, int(seconds + 30)));
        scripts["log_" + std::to_string(rate)] = log;
        scripts["log_open_" + std::to_string(rate)] = log;
    }
    scripts["stall"] = writeScript(scratch, QStringLiteral("stall.script"), stallScript());
    const QString queueScript =
        writeScript(scratch, QStringLiteral("short.script"), shortRipScript());

    // OpenGL goes through GLX: on Xvfb, Mesa draws it with llvmpipe.
    const QString glx = QStringLiteral("QT_XCB_GL_INTEGRATION=xcb_glx");
    const std::vector<std::tuple<std::string, QString, QStringList>> plans{
        {"before", beforeHost, {glx}},
        {"tolvane", tolvaneHost, {glx}},
        {"glx", tolvaneHost, {glx, QStringLiteral("QSG_RHI_BACKEND=opengl")}},
        {"software", tolvaneHost, {glx, QStringLiteral("QT_QUICK_BACKEND=software")}},
        {"minimal", minimalHost, {glx}},
    };
    std::vector<std::unique_ptr<Contender>> contenders;
    for (const auto &[name, host, environment] : plans)
        if (!host.isEmpty() && (names.isEmpty() || names.contains(QString::fromStdString(name))))
            contenders.push_back(std::make_unique<Contender>(name, host, simulator, environment));
    for (const auto &contender : contenders)
        if (!contender->isReady())
            return 1;

    Table table;
    const auto perMinute = [&](const std::string &scene, const Contender &contender,
                               const Figures &f, std::map<std::string, double> &round) {
        const double cpuPerMinute = f.wall > 0 ? f.cpu / f.wall * 60 : 0;
        table.add(scene + "_" + contender.name + "_cpu_s_per_min", cpuPerMinute);
        table.add(scene + "_" + contender.name + "_fps", f.wall > 0 ? f.frames / f.wall : 0);
        round[scene + "_" + contender.name] = cpuPerMinute;
    };
    for (int r = 0; r < rounds; ++r) {
        std::vector<Contender *> order;
        for (std::size_t i = 0; i < contenders.size(); ++i)
            order.push_back(contenders[(i + r) % contenders.size()].get());
        std::map<std::string, double> round;
        for (Contender *c : order) {
            // Every scene finds the text field focused and left waiting: GNOME's fields, and
            // Tolvane's, stop blinking 10 s after the last edit.
            c->send("size 1040 760");
            c->send("focus");
            c->measure(11);
            if (wants("idle"))
                perMinute("idle", *c, c->measure(seconds), round);
        }
        for (const std::string scene : {"rip_1", "rip_10", "rip_100", "log_10", "log_100",
                                        "log_open_10", "log_open_100", "stall", "hidden_rip_10"}) {
            if (!wants(scene))
                continue;
            const bool hidden = scene.starts_with("hidden_");
            const bool open = scene.starts_with("log_open_");
            for (Contender *c : order) {
                c->send("rip " + scripts[hidden ? scene.substr(7) : scene].toUtf8());
                if (hidden)
                    c->send("hide");
                if (open)
                    c->send("details on");
                // A stall is one once the threshold of 2 s has passed.
                c->measure(scene == "stall" ? 3 : warmUp);
                perMinute(scene, *c, c->measure(seconds), round);
                c->send("stop");
                if (hidden)
                    c->send("show");
                if (open)
                    c->send("details off");
            }
        }
        for (const auto &[width, height] : {std::pair{1600, 1000}, std::pair{800, 600}}) {
            const std::string scene =
                "frame_" + std::to_string(width) + "x" + std::to_string(height);
            if (!wants(scene))
                continue;
            for (Contender *c : order) {
                c->send("size " + QByteArray::number(width) + ' ' + QByteArray::number(height));
                c->send("redraw");
                c->measure(0.5);
                const Figures f = c->measure(std::min(seconds, 4.0));
                c->send("stop");
                const double msPerFrame = f.frames > 0 ? f.cpu / f.frames * 1000 : 0;
                table.add(scene + "_" + c->name + "_cpu_ms", msPerFrame);
                table.add(scene + "_" + c->name + "_fps", f.wall > 0 ? f.frames / f.wall : 0);
                round[scene + "_" + c->name] = msPerFrame;
                c->send("size 1040 760");
            }
        }
        for (Contender *c : order) {
            if (!wants("queue"))
                break;
            const Figures f = Contender::figures(
                c->send("queue " + QByteArray::number(queueItems) + ' ' + queueScript.toUtf8()));
            table.add("queue_" + c->name + "_cpu_s", f.cpu);
            table.add("queue_" + c->name + "_seconds", f.wall);
            table.add("queue_" + c->name + "_frames", f.frames);
            round["queue_" + c->name] = f.cpu;
        }
        for (const std::string scene : {"idle", "rip_1", "rip_10", "rip_100", "log_10", "log_100",
                                        "log_open_10", "log_open_100", "stall", "hidden_rip_10",
                                        "frame_1600x1000", "frame_800x600", "queue"}) {
            for (const std::string name : {"before", "tolvane", "glx", "software"}) {
                for (const std::string base : {"minimal", "before"}) {
                    if (name != base && round.count(scene + "_" + name) &&
                        round[scene + "_" + base] > 0)
                        table.add(scene + "_" + name + "_over_" + base,
                                  round[scene + "_" + name] / round[scene + "_" + base]);
                }
            }
        }
        std::fprintf(stderr, "round %d of %d done\n", r + 1, rounds);
    }
    table.print();
    return 0;
}

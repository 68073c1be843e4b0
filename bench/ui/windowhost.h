// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

// A window that a benchmark driver steers from another process, so each window's CPU time is
// its own process's. It says "ready" after its first frame. Commands come one a line on standard
// input; each is answered with one line on standard output once done:
//   size W H          the window resized, answered after its next frame
//   focus             the window's text field takes the focus (the cursor blinks)
//   rip SCRIPT        a rip started that plays this simulator script
//   queue N SCRIPT    N rips one after the other, each playing the script; answered at the end
//                     with the figures of "measure" over the whole queue
//   details on|off    the raw extractor messages opened or closed (a window without them
//                     answers at once)
//   redraw            a frame of the whole window asked for after every frame, until "stop":
//                     the window's height changes by one pixel each time, as when its edge is
//                     dragged, so a backend that draws only what changed draws it all too
//   hide, show        the window taken off the screen and put back, answered at once
//   stop              any rip stopped and redrawing ended, answered when the rip has ended
//   measure SECONDS   "CPU_SECONDS WALL_SECONDS FRAMES": this process's CPU time (all its
//                     threads) and the frames swapped over the next SECONDS
//   quit
// A failed command is answered "error: TEXT".

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

// What a window does for the commands that differ between windows.
struct WindowFeeder {
    std::function<void()> focus;
    std::function<bool(const QString &script)> rip;
    // Starts COUNT rips and calls the callback once the last has ended.
    std::function<bool(int count, const QString &script, std::function<void()> ended)> queue;
    // Stops a running rip and calls the callback once it has ended (at once when none runs).
    std::function<void(std::function<void()> ended)> stop;
    // Opens or closes the raw extractor messages; empty for a window without them.
    std::function<void(bool open)> showDetails;
};

inline double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class WindowHost : public QObject {
public:
    WindowHost(QQuickWindow *window, WindowFeeder feeder)
        : m_window(window)
        , m_feeder(std::move(feeder))
        , m_input(STDIN_FILENO, QSocketNotifier::Read) {
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            if (m_frames++ == 0)
                answer("ready");
            if (m_redrawing)
                redrawWhole();
            if (m_answerAtFrame) {
                m_answerAtFrame = false;
                answer("ok");
            }
        });
        connect(&m_input, &QSocketNotifier::activated, this, &WindowHost::readCommand);
    }

private:
    void answer(const QByteArray &line) {
        std::fputs(line.constData(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

    void readCommand() {
        char buffer[4096];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            QCoreApplication::quit();
            return;
        }
        m_pending.append(buffer, count);
        for (qsizetype end; (end = m_pending.indexOf('\n')) >= 0;) {
            const QString line = QString::fromUtf8(m_pending.left(end)).trimmed();
            m_pending.remove(0, end + 1);
            run(line.split(u' ', Qt::SkipEmptyParts));
        }
    }

    void run(const QStringList &words) {
        const QString command = words.value(0);
        if (command == u"size" && words.size() == 3) {
            m_window->resize(words[1].toInt(), words[2].toInt());
            m_answerAtFrame = true;
            m_window->update();
        } else if (command == u"focus") {
            m_feeder.focus();
            answer("ok");
        } else if (command == u"rip" && words.size() == 2) {
            answer(m_feeder.rip(words[1]) ? "ok" : "error: the rip did not start");
        } else if (command == u"queue" && words.size() == 3) {
            const Mark mark = markNow();
            if (!m_feeder.queue(words[1].toInt(), words[2], [this, mark] { answer(since(mark)); }))
                answer("error: the queue did not start");
        } else if (command == u"details" && words.size() == 2) {
            if (m_feeder.showDetails)
                m_feeder.showDetails(words[1] == u"on");
            answer("ok");
        } else if (command == u"hide" || command == u"show") {
            m_window->setVisible(command == u"show");
            answer("ok");
        } else if (command == u"redraw") {
            m_redrawing = true;
            m_redrawSize = m_window->size();
            redrawWhole();
            answer("ok");
        } else if (command == u"stop") {
            if (std::exchange(m_redrawing, false))
                m_window->resize(m_redrawSize);
            m_feeder.stop([this] { answer("ok"); });
        } else if (command == u"measure" && words.size() == 2) {
            const Mark mark = markNow();
            QTimer::singleShot(int(words[1].toDouble() * 1000), Qt::PreciseTimer, this,
                               [this, mark] { answer(since(mark)); });
        } else if (command == u"quit") {
            QCoreApplication::quit();
        } else {
            answer("error: unknown command " + words.join(u' ').toUtf8());
        }
    }

    void redrawWhole() {
        const bool whole = m_window->size() == m_redrawSize;
        m_window->resize(m_redrawSize.width(), m_redrawSize.height() - (whole ? 1 : 0));
        m_window->update();
    }

    struct Mark {
        double cpu;
        qint64 frames;
        QElapsedTimer wall;
    };
    Mark markNow() const {
        Mark mark{processCpuSeconds(), m_frames, {}};
        mark.wall.start();
        return mark;
    }
    QByteArray since(const Mark &mark) const {
        return QByteArray::number(processCpuSeconds() - mark.cpu, 'f', 4) + ' ' +
               QByteArray::number(mark.wall.nsecsElapsed() / 1e9, 'f', 4) + ' ' +
               QByteArray::number(m_frames - mark.frames);
    }

    QQuickWindow *m_window;
    WindowFeeder m_feeder;
    QSocketNotifier m_input;
    QByteArray m_pending;
    qint64 m_frames = 0;
    bool m_redrawing = false;
    QSize m_redrawSize;
    bool m_answerAtFrame = false;
};

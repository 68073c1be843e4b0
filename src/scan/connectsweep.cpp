// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "scan/connectsweep.h"

#include "common/filedescriptor.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

namespace NetworkScanner {
namespace {

using Clock = std::chrono::steady_clock;

// Descriptors left to the rest of the application: a rip or a source probe may start while a
// sweep runs.
constexpr long reservedDescriptors = 64;
// Pause before trying again when no descriptor is free and none of ours will free one.
constexpr std::chrono::milliseconds shortageRetryDelay{20};
// Marks the wake-up descriptor among the epoll events; probes carry their target index.
constexpr std::uint64_t wakeMark = UINT64_MAX;

// Errors that mean "not now" (out of descriptors, buffers or epoll watches), not "no player".
bool isShortage(int error) {
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM ||
           error == ENOSPC || error == EAGAIN;
}

// Sleeps for `delay` unless `stop` comes first; true when it did.
bool pauseUnlessStopped(std::chrono::milliseconds delay, const std::stop_token &stop) {
    std::mutex mutex;
    std::condition_variable_any stopped;
    std::unique_lock lock(mutex);
    return stopped.wait_for(lock, stop, delay, [&stop] { return stop.stop_requested(); });
}

long descriptorsInUse() {
    std::error_code error;
    const std::filesystem::directory_iterator entries("/proc/self/fd", error);
    return error ? 0 : long(std::distance(begin(entries), end(entries)));
}

// How many probes may be in flight at once without starving the rest of the process.
std::size_t inFlightBudget(std::size_t targetCount) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return targetCount;
    const long softLimit = long(std::min<rlim_t>(limit.rlim_cur, LONG_MAX));
    const long spare = softLimit - descriptorsInUse() - reservedDescriptors;
    return std::clamp<std::size_t>(std::size_t(std::max(spare, 1L)), 1, targetCount);
}

class Sweep {
public:
    Sweep(const std::vector<sockaddr_in> &targets, std::chrono::milliseconds timeout,
          const ConnectOutcome &onOutcome, const std::stop_token &stop)
        : m_targets(targets)
        , m_timeout(timeout)
        , m_onOutcome(onOutcome)
        , m_stop(stop)
        , m_probes(targets.size())
        , m_maxInFlight(inFlightBudget(targets.size())) {}

    ~Sweep() {
        for (const std::size_t index : m_startOrder) {
            if (m_probes[index].socket >= 0)
                ::close(m_probes[index].socket);
        }
    }

    Sweep(const Sweep &) = delete;
    Sweep &operator=(const Sweep &) = delete;

    // 0 when the sweep's own descriptors could be had, else the errno of the shortage.
    int openError() const { return m_openError; }

    // 0 once every target is reported or the sweep is stopped, else the errno of a shortage
    // that let no probe start for stallLimit.
    int run() {
        const std::stop_callback wakeOnStop(m_stop, [this] {
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = ::write(m_wake.get(), &one, sizeof one);
        });
        while (m_reported < m_targets.size() && !m_stop.stop_requested()) {
            const bool shortOfDescriptors = !startPending();
            if (stalled(shortOfDescriptors))
                return m_shortage;
            waitForEvents(shortOfDescriptors);
            expireOverdue();
        }
        return 0;
    }

private:
    struct Probe {
        int socket = -1;
        Clock::time_point deadline;
    };

    int watchWake() {
        if (!m_epoll.isOpen() || !m_wake.isOpen())
            return errno;
        epoll_event wakeEvent{};
        wakeEvent.events = EPOLLIN;
        wakeEvent.data.u64 = wakeMark;
        return ::epoll_ctl(m_epoll.get(), EPOLL_CTL_ADD, m_wake.get(), &wakeEvent) == 0 ? 0 : errno;
    }

    // True once no probe could start for stallLimit while none was in flight to free a
    // descriptor.
    bool stalled(bool shortOfDescriptors) {
        if (!shortOfDescriptors || m_inFlight > 0) {
            m_stalledSince.reset();
            return false;
        }
        const auto now = Clock::now();
        if (!m_stalledSince)
            m_stalledSince = now;
        return now - *m_stalledSince >= stallLimit;
    }

    // Starts probes up to the budget; false when the system ran short of descriptors.
    bool startPending() {
        while (m_nextTarget < m_targets.size() && m_inFlight < m_maxInFlight &&
               !m_stop.stop_requested()) {
            // Someone else holds the descriptors we counted on, perhaps only for a moment:
            // try again once a probe has finished or after a short pause.
            if (!start(m_nextTarget))
                return false;
            ++m_nextTarget;
        }
        return true;
    }

    // False when the target must wait for a free descriptor.
    bool start(std::size_t index) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return failToStart(index, errno);
        const sockaddr_in &target = m_targets[index];
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&target), sizeof target) == 0) {
            ::close(fd);
            report(index, true);
            return true;
        }
        if (errno != EINPROGRESS) {
            const int error = errno;
            ::close(fd);
            return failToStart(index, error);
        }
        epoll_event event{};
        event.events = EPOLLOUT;
        event.data.u64 = index;
        if (::epoll_ctl(m_epoll.get(), EPOLL_CTL_ADD, fd, &event) != 0) {
            m_shortage = errno;
            ::close(fd);
            return false;
        }
        m_probes[index] = {fd, Clock::now() + m_timeout};
        m_startOrder.push_back(index);
        ++m_inFlight;
        return true;
    }

    // A shortage keeps the target waiting (false); any other error reports it refused.
    bool failToStart(std::size_t index, int error) {
        if (isShortage(error)) {
            m_shortage = error;
            return false;
        }
        report(index, false);
        return true;
    }

    void waitForEvents(bool shortOfDescriptors) {
        std::array<epoll_event, 256> events{};
        const int count = ::epoll_wait(m_epoll.get(), events.data(), int(events.size()),
                                       waitMilliseconds(shortOfDescriptors));
        for (int i = 0; i < count && !m_stop.stop_requested(); ++i) {
            const std::uint64_t index = events[i].data.u64;
            if (index == wakeMark || m_probes[index].socket < 0)
                continue;
            int error = 0;
            socklen_t length = sizeof error;
            const bool answered =
                ::getsockopt(m_probes[index].socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0;
            finish(index, answered && error == 0 && (events[i].events & EPOLLOUT));
        }
    }

    int waitMilliseconds(bool shortOfDescriptors) {
        dropFinishedFromFront();
        if (m_startOrder.empty())
            return shortOfDescriptors ? int(shortageRetryDelay.count()) : 0;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            m_probes[m_startOrder.front()].deadline - Clock::now());
        return int(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
    }

    // Every probe has the same timeout, so start order is deadline order.
    void expireOverdue() {
        const auto now = Clock::now();
        dropFinishedFromFront();
        while (!m_startOrder.empty() && m_probes[m_startOrder.front()].deadline <= now &&
               !m_stop.stop_requested()) {
            finish(m_startOrder.front(), false);
            m_startOrder.pop_front();
            dropFinishedFromFront();
        }
    }

    void dropFinishedFromFront() {
        while (!m_startOrder.empty() && m_probes[m_startOrder.front()].socket < 0)
            m_startOrder.pop_front();
    }

    void finish(std::size_t index, bool accepted) {
        ::close(m_probes[index].socket);
        m_probes[index].socket = -1;
        --m_inFlight;
        report(index, accepted);
    }

    void report(std::size_t index, bool accepted) {
        ++m_reported;
        m_onOutcome(index, accepted);
    }

    const std::vector<sockaddr_in> &m_targets;
    const std::chrono::milliseconds m_timeout;
    const ConnectOutcome &m_onOutcome;
    const std::stop_token &m_stop;
    std::vector<Probe> m_probes;
    std::deque<std::size_t> m_startOrder; // probes in flight (and some finished), oldest first
    std::size_t m_nextTarget = 0;
    std::size_t m_inFlight = 0;
    std::size_t m_reported = 0;
    int m_shortage = 0;                              // errno of the latest shortage
    std::optional<Clock::time_point> m_stalledSince; // since when none could start or end
    const std::size_t m_maxInFlight;
    FileDescriptor m_epoll{::epoll_create1(EPOLL_CLOEXEC)};
    FileDescriptor m_wake{::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};
    const int m_openError = watchWake();
};

} // namespace

int connectToAll(const std::vector<sockaddr_in> &targets, std::chrono::milliseconds timeout,
                 const ConnectOutcome &onOutcome, std::stop_token stop) {
    if (targets.empty())
        return 0;
    // The sweep's own descriptors may be short too: a wait like that for a probe's, as bounded.
    const auto giveUpAt = Clock::now() + stallLimit;
    auto sweep = std::make_unique<Sweep>(targets, timeout, onOutcome, stop);
    while (const int error = sweep->openError()) {
        sweep.reset(); // gives back the one of the two it may have had
        if (Clock::now() >= giveUpAt)
            return error;
        if (pauseUnlessStopped(shortageRetryDelay, stop))
            return 0;
        sweep = std::make_unique<Sweep>(targets, timeout, onOutcome, stop);
    }
    return sweep->run();
}

} // namespace NetworkScanner

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "isofix/fixisocontroller.h"

#include "common/setifchanged.h"
#include "common/tildeexpansion.h"

#include <QFileInfo>
#include <QMetaObject>

#include <mutex>
#include <utility>
#include <vector>

namespace {

// Runs whose controller went away still finish their image; the process waits for them at
// exit instead of cutting an output short.
class LingeringRuns {
public:
    ~LingeringRuns() {
        for (auto &run : m_runs)
            run.join();
    }
    void adopt(std::thread run) {
        const std::lock_guard lock(m_mutex);
        m_runs.push_back(std::move(run));
    }

private:
    std::mutex m_mutex;
    std::vector<std::thread> m_runs;
};

LingeringRuns &lingeringRuns() {
    static LingeringRuns runs;
    return runs;
}

} // namespace

// The one road from a run to its controller, in the order things happen and only while the
// controller exists (its destructor clears the pointer under the lock). Reports wait in a
// queue that the controller's thread takes in whole on a frame timer: waking that thread once
// per chunk would cost the run more than the chunk's copy. The completion is posted, and the
// reports queued before it are applied first.
struct FixISOController::ControllerLink {
    struct Report {
        double fraction;
        QString text;
    };

    std::mutex mutex;
    FixISOController *controller = nullptr;
    std::vector<Report> reports;

    void report(double fraction, const QString &text) {
        const std::lock_guard lock(mutex);
        if (controller != nullptr)
            reports.push_back({fraction, text});
    }

    std::vector<Report> takeReports() {
        const std::lock_guard lock(mutex);
        return std::exchange(reports, {});
    }

    void post(std::function<void(FixISOController &)> change) {
        const std::lock_guard lock(mutex);
        if (controller == nullptr)
            return;
        QMetaObject::invokeMethod(
            controller, [target = controller, change = std::move(change)] { change(*target); },
            Qt::QueuedConnection);
    }

    void detach() {
        const std::lock_guard lock(mutex);
        controller = nullptr;
    }
};

QString proposedOutputPath(const QString &inputPath) {
    const QString name = QFileInfo(inputPath).fileName();
    const qsizetype extension = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = extension > 0 ? name.left(extension) : name;
    return inputPath.left(inputPath.size() - name.size()) + stem + QStringLiteral(".fixed.iso");
}

QString outputNameSuggestionFor(const QString &outputPath) {
    const QString name = QFileInfo(outputPath).fileName();
    return name.isEmpty() ? QStringLiteral("fixed.iso") : name;
}

FixISOController::FixISOController(QObject *parent)
    : FixISOController(fixISO, parent) {}

FixISOController::FixISOController(FixISOConversion conversion, QObject *parent)
    : QObject(parent)
    , m_conversion(std::move(conversion))
    , m_folderOpener(new FolderOpener(this))
    , m_link(std::make_shared<ControllerLink>()) {
    m_link->controller = this;
    // About a frame: the screen cannot show reports any faster.
    m_reportTimer.setInterval(16);
    connect(&m_reportTimer, &QTimer::timeout, this, &FixISOController::applyReports);
}

FixISOController::~FixISOController() {
    m_link->detach();
    if (!m_worker.joinable())
        return;
    // A run whose completion was applied is only returning; a live one is left to finish.
    if (m_isRunning)
        lingeringRuns().adopt(std::move(m_worker));
    else
        m_worker.join();
}

void FixISOController::setInputPath(const QString &path) {
    if (!assignIfChanged(m_inputPath, path))
        return;
    emit inputPathChanged();
    setReplaceQuestion({});
    dropPathsRequest();
    // A typed input gets the proposal a picked one gets, once it names an image; a proposal
    // for an earlier input goes with it.
    if (m_outputPath.isEmpty() || m_outputProposed)
        proposeOutput(QFileInfo(expandTilde(path)).isFile() ? path : QString());
}

void FixISOController::setOutputPath(const QString &path) {
    m_outputProposed = false;
    setReplaceQuestion({});
    if (assignIfChanged(m_outputPath, path))
        emit outputPathChanged();
    dropPathsRequest();
}

// "Set input and output" is said until both are set.
void FixISOController::dropPathsRequest() {
    if (m_asksForPaths && !m_inputPath.isEmpty() && !m_outputPath.isEmpty())
        setStatus(QString());
}

void FixISOController::proposeOutput(const QString &input) {
    setOutputPath(input.isEmpty() ? QString() : proposedOutputPath(input));
    m_outputProposed = !input.isEmpty();
}

QString FixISOController::quitQuestion() const {
    return tr("A repair is running. Stop it and quit?");
}

void FixISOController::start() {
    if (m_isRunning)
        return;
    if (m_inputPath.isEmpty() || m_outputPath.isEmpty()) {
        setStatus(tr("Set input and output"), StatusKind::failed);
        m_asksForPaths = true;
        return;
    }
    // The fields take "~/…" as the rip screen does.
    const QString input = expandTilde(m_inputPath);
    const QString output = expandTilde(m_outputPath);
    // Writing over the file being read would destroy the user's image, whatever the spelling.
    if (input == output || namesSameFile(input, output)) {
        setStatus(tr("Output must differ from input"), StatusKind::failed);
        return;
    }
    // What a repair would replace (a file, or a link) is the user's to give up; anything else
    // there the repair refuses by itself.
    const QFileInfo existing(output);
    if (existing.isSymLink() || existing.isFile()) {
        setReplaceQuestion(tr("%1 exists. Replace it?").arg(existing.fileName()));
        return;
    }
    launch(input, output);
}

void FixISOController::replaceAndStart() {
    if (m_replaceQuestion.isEmpty())
        return;
    setReplaceQuestion({});
    if (!m_isRunning)
        launch(expandTilde(m_inputPath), expandTilde(m_outputPath));
}

void FixISOController::keepOutput() {
    setReplaceQuestion({});
}

void FixISOController::launch(const QString &input, const QString &output) {
    m_runOutput = output;
    setRunning(true);
    setProgress(0.0);
    setStatus(tr("Starting…"));
    if (m_worker.joinable())
        m_worker.join(); // the previous run delivered its completion and is only returning
    m_currentTask = std::stop_source();
    m_reportTimer.start();
    m_worker = std::thread(&FixISOController::run, m_conversion, input, output,
                           m_currentTask.get_token(), m_link);
}

void FixISOController::cancel() {
    m_currentTask.request_stop();
}

void FixISOController::applyPickedInput(const QString &path) {
    setInputPath(path);
    if (m_outputPath.isEmpty() || m_outputProposed)
        proposeOutput(path);
}

void FixISOController::applyPickedOutput(const QString &path) {
    setOutputPath(path);
}

void FixISOController::openOutputFolder() const {
    m_folderOpener->show({m_runOutput}, QFileInfo(m_runOutput).absolutePath());
}

void FixISOController::run(FixISOConversion conversion, QString input, QString output,
                           std::stop_token cancellation, std::shared_ptr<ControllerLink> link) {
    const auto report = [&link](double fraction, const QString &text) {
        link->report(fraction, text);
    };
    // The conversion leaves no partial image behind, whatever the outcome.
    const FixISOOutcome outcome = conversion(input, output, report, cancellation);
    link->post([outcome](FixISOController &controller) { controller.applyOutcome(outcome); });
}

void FixISOController::applyReports() {
    for (const ControllerLink::Report &report : m_link->takeReports()) {
        setProgress(report.fraction);
        if (!report.text.isEmpty())
            setStatus(report.text);
    }
}

void FixISOController::applyOutcome(const FixISOOutcome &outcome) {
    m_reportTimer.stop();
    applyReports();
    if (std::holds_alternative<FixISOSucceeded>(outcome)) {
        setStatus(tr("Done"), StatusKind::succeeded,
                  tr("%1 written").arg(mebibyteText(std::uint64_t(QFileInfo(m_runOutput).size()))));
        setProgress(1.0);
    } else if (const auto *failure = std::get_if<FixISOFailed>(&outcome)) {
        setStatus(tr("Error: %1").arg(failure->description), StatusKind::failed);
    } else {
        setStatus(tr("Cancelled"));
    }
    setRunning(false);
    if (std::holds_alternative<FixISOSucceeded>(outcome))
        emit repairEnded(true, m_runOutput);
    else if (const auto *failure = std::get_if<FixISOFailed>(&outcome))
        emit repairEnded(false, failure->description);
}

void FixISOController::setProgress(double progress) {
    if (assignIfChanged(m_progress, progress))
        emit progressChanged();
}

void FixISOController::setStatus(const QString &status, StatusKind kind,
                                 const QString &writtenText) {
    m_asksForPaths = false;
    const bool changed = assignIfChanged(m_status, status);
    const bool kindChanged = assignIfChanged(m_statusKind, kind);
    if (assignIfChanged(m_writtenText, writtenText) || changed || kindChanged)
        emit statusChanged();
}

void FixISOController::setReplaceQuestion(const QString &question) {
    if (assignIfChanged(m_replaceQuestion, question))
        emit replaceQuestionChanged();
}

void FixISOController::setRunning(bool running) {
    if (assignIfChanged(m_isRunning, running))
        emit isRunningChanged();
}

#include "shell/close_requests.h"

#include <QPointer>

namespace zanto::shell {

CloseRequests::CloseRequests(std::chrono::milliseconds grace, LivenessProbe probe, QObject* parent)
    : QObject(parent), probe_(std::move(probe)) {
    grace_.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the page is owed its whole grace period.
    grace_.setTimerType(Qt::PreciseTimer);
    grace_.setInterval(grace);
    connect(&grace_, &QTimer::timeout, this, &CloseRequests::close_now);
}

unsigned CloseRequests::listen() {
    const unsigned id = next_id_++;
    listeners_.insert(id);
    return id;
}

void CloseRequests::unlisten(unsigned id) {
    listeners_.erase(id);
}

void CloseRequests::forget_page() {
    listeners_.clear();
    // A request the page had not answered yet is answered by nobody now.
    if (grace_.isActive()) {
        grace_.stop();
        emit close_now();
    }
}

void CloseRequests::request() {
    // The window goes already; the session's grace period runs.
    if (session_ending_) {
        return;
    }
    if (listeners_.empty()) {
        emit close_now();
        return;
    }
    emit forward_to_page();
    grace_.start();
    probe_([self = QPointer<CloseRequests>(this)] {
        if (self && !self->session_ending_) {
            self->grace_.stop();
        }
    });
}

void CloseRequests::end_session() {
    if (session_ending_) {
        return;
    }
    session_ending_ = true;
    if (listeners_.empty()) {
        emit close_now();
        return;
    }
    emit forward_session_end();
    // No sign of life stops this one: a page that is alive but does not finish must not keep the
    // process past the time the system grants it.
    grace_.start();
}

}  // namespace zanto::shell

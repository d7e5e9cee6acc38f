#pragma once

#include <memory>

#include "core/fifo_mutex.h"
#include "db/pool.h"
#include "kobold/kobold_process_state.h"
#include "protection/data_key.h"
#include "protection/protection_services.h"
#include "state/state_pieces.h"

namespace zanto::app {

// The one shared native state, built once at start and reached by every command body through the
// dispatcher.
struct AppState {
    explicit AppState(std::shared_ptr<db::Pool> database) : pool(std::move(database)) {}

    // The connections to holma_rp.db.
    std::shared_ptr<db::Pool> pool;
    // Held for the whole of every state write and protection change, so that one runs at a time,
    // in the order they were asked for.
    core::FifoMutex op_lock;
    // Empty after every start: the store starts locked.
    protection::DataKeySlot data_key;
    // The KoboldCpp server started in this run, and the executable it was started from. Both start
    // empty and are never stored: a server left over from an earlier run is not ours to track.
    kobold::KoboldChildSlot kobold_child;
    kobold::KoboldExePathSlot kobold_exe_path;
    // The credential store, the user-consent prompt and the clock of data protection.
    protection::ProtectionServices protection_services = protection::system_protection_services();
    // The record texts of the lists the page last stored in pieces; never stored themselves.
    state::StatePieces state_pieces;
};

}  // namespace zanto::app

/*
 * Keeps each command under its name together with the lane it runs in. The three public add
 * methods differ only in the lane they pass on to add. The pointers find returns stay valid while
 * more commands are added, because std::map never moves its elements.
 */
#include "core/command_table.h"

#include <stdexcept>

namespace zanto::core {

void CommandTable::add_sync(std::string name, Handler handler) {
    add(std::move(name), Lane::sync, std::move(handler));
}

void CommandTable::add_task(std::string name, Handler handler) {
    add(std::move(name), Lane::task, std::move(handler));
}

void CommandTable::add_blocking(std::string name, Handler handler) {
    add(std::move(name), Lane::blocking, std::move(handler));
}

const Command* CommandTable::find(std::string_view name) const {
    const auto found = commands_.find(name);
    return found == commands_.end() ? nullptr : &found->second;
}

void CommandTable::add(std::string name, Lane lane, Handler handler) {
    // When the name is taken, try_emplace changes nothing and position points to the earlier
    // command, which is where the error text gets the name.
    const auto [position, inserted] =
        commands_.try_emplace(std::move(name), Command{lane, std::move(handler)});
    if (!inserted) {
        // Two features claiming one name is a wiring bug; silently keeping either would hide it.
        throw std::logic_error("command registered twice: " + position->first);
    }
}

}  // namespace zanto::core

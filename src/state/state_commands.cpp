#include "state/state_commands.h"

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "core/json_reason.h"
#include "state/state_pieces.h"
#include "state/state_store.h"
#include "state/state_write.h"

namespace zanto::state {
namespace {

// Answers the stored text, or null when the key has no value.
core::Result<core::Json> get_state(const core::Args& args, app::AppState& state) {
    TRY_ASSIGN(const std::string key, args.string("key"));
    TRY_ASSIGN(auto value, read_state_value(state, key));
    return value ? core::Json(std::move(*value)) : core::Json(nullptr);
}

// Answers the stored text as `value` and, when it is a list, the ids under which the record
// texts of its elements are held from now on, so later saves name them instead of sending them.
core::Result<core::Json> get_state_pieces(const core::Args& args, app::AppState& state) {
    TRY_ASSIGN(const std::string key, args.string("key"));
    TRY_ASSIGN(auto value, read_state_value(state, key));
    if (!value) {
        return core::Json{{"value", nullptr}, {"pieces", nullptr}};
    }
    auto pieces = state.state_pieces.adopt_stored(key, *value);
    if (!pieces) {
        return core::Json{{"value", std::move(*value)}, {"pieces", nullptr}};
    }
    core::Json large_texts = core::Json::object();
    for (auto& [index, ids] : pieces->large_texts) {
        large_texts[std::to_string(index)] = std::move(ids);
    }
    core::Json written_lengths = core::Json::array();
    for (const auto& length : pieces->written_lengths) {
        written_lengths.push_back(length ? core::Json(*length) : core::Json(nullptr));
    }
    return core::Json{{"value", std::move(*value)},
                      {"pieces", std::move(pieces->ids)},
                      {"largeTexts", std::move(large_texts)},
                      {"writtenLengths", std::move(written_lengths)}};
}

core::Result<core::Json> save_state(const core::Args& args, app::AppState& state) {
    TRY_ASSIGN(const std::string key, args.string("key"));
    TRY_ASSIGN(std::string value, args.string("value"));
    TRY(write_state_value(state, key, std::move(value)));
    return core::Json(nullptr);
}

core::Result<core::Json> save_state_batch(const core::Args& args, app::AppState& state) {
    TRY_ASSIGN(auto entries, args.decode("entries", decode_state_writes));
    TRY(write_state_batch(state, std::move(entries)));
    return core::Json(nullptr);
}

// A batch whose record lists come as the ids of record texts sent now or by an earlier save.
core::Result<core::Json> save_state_pieces(const core::Args& args, app::AppState& state) {
    TRY_ASSIGN(auto writes, args.decode("entries", decode_piece_writes));
    TRY_ASSIGN(auto texts, args.decode("pieces", decode_piece_texts));
    state.state_pieces.add(std::move(texts));
    TRY_ASSIGN(auto entries, state.state_pieces.assemble(writes));
    TRY(write_state_batch(state, std::move(entries)));
    state.state_pieces.stored(writes);
    return core::Json(nullptr);
}

// Record texts, `texts[i]` under `ids[i]`, sent ahead of the write that names them: the window
// hands them over as texts of their own rather than inside the arguments' JSON text, so that
// the records of a save need not be escaped and read twice. They are held like the texts a write
// sends, until a stored write names them or leaves them out.
core::Result<core::Json> hold_state_pieces(const core::Args& args, app::AppState& state) {
    TRY_ASSIGN(auto ids, args.decode("ids", decode_strings));
    const auto one_for_each_id =
        [&ids](const core::Json& value) -> core::Result<std::vector<std::string>> {
        TRY_ASSIGN(auto decoded, decode_strings(value));
        if (decoded.size() != ids.size()) {
            return core::fail(core::invalid_length(decoded.size(), "one text for each id"));
        }
        return decoded;
    };
    TRY_ASSIGN(auto texts, args.decode("texts", one_for_each_id));
    std::map<std::string, SplicedText> held;
    for (std::size_t index = 0; index < ids.size(); ++index) {
        held.insert_or_assign(std::move(ids[index]), SplicedText{{std::move(texts[index])}, {}});
    }
    state.state_pieces.add(std::move(held));
    return core::Json(nullptr);
}

}  // namespace

void register_state_commands(core::CommandTable& table) {
    table.add_task("get_state", get_state);
    table.add_task("get_state_pieces", get_state_pieces);
    table.add_task("save_state", save_state);
    table.add_task("save_state_batch", save_state_batch);
    table.add_task("save_state_pieces", save_state_pieces);
    table.add_task("hold_state_pieces", hold_state_pieces);
}

}  // namespace zanto::state

#include "core/parsed_json.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <unordered_set>

namespace zanto::core {
namespace {

// Builds the value from the parser's events, as nlohmann's own parser does (the later of two
// members of one name wins), and notes the first member each object repeats. The parse callback
// would be shorter, but it scans an array again after each object in it.
class RepeatNotingBuilder {
public:
    bool null() { return put(Json(nullptr)); }
    bool boolean(bool value) { return put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return put(Json(value)); }
    bool number_float(Json::number_float_t value, const std::string&) { return put(Json(value)); }
    bool string(std::string& value) { return put(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return put(Json(std::move(value))); }

    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(std::string& name) {
        Container& object = containers_.back();
        const bool repeated = !object.names.insert(name).second;
        if (repeated && !object.repeat_noted) {
            repeats_.push_back({path_to_innermost(), name});
            object.repeat_noted = true;
        }
        object.member = name;
        make_room_for_member(*object.value);
        member_slot_ = &(*object.value)[name];
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) {
        error_ = error.what();
        return false;
    }

    const std::string& error() const { return error_; }
    ParsedJson take() && { return ParsedJson(std::move(root_), std::move(repeats_)); }

private:
    struct Container {
        // Stays valid while the container is open: its parent grows only after it is closed.
        Json* value;
        // Objects only: the member being read, the names met so far and whether a repeat was
        // noted.
        std::string member;
        std::unordered_set<std::string> names;
        bool repeat_noted = false;
    };

    // Places a value where the text has it: as the root, an array's next element or the member
    // just named.
    Json* place(Json value) {
        if (containers_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *containers_.back().value;
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        *member_slot_ = std::move(value);
        return member_slot_;
    }

    bool put(Json value) {
        place(std::move(value));
        return true;
    }

    bool open(Json empty) {
        containers_.push_back(Container{place(std::move(empty)), {}, {}, false});
        return true;
    }

    bool close() {
        containers_.pop_back();
        return true;
    }

    // An object keeps its members in a vector of (const name, value) pairs, which it copies, large
    // texts and all, each time it grows, since such a pair cannot be moved without a copy that
    // might throw. Grown here, the values move instead: a 200 MiB backup is not copied per member.
    static void make_room_for_member(Json& object) {
        auto& members = object.get_ref<Json::object_t&>();
        if (members.size() < members.capacity()) {
            return;
        }
        Json::object_t grown;
        grown.reserve(std::max<std::size_t>(4, members.capacity() * 2));
        for (auto& [name, value] : members) {
            grown.emplace_back(name, std::move(value));
        }
        members.swap(grown);
    }

    // The members being read in the objects around the innermost container.
    std::vector<std::string> path_to_innermost() const {
        std::vector<std::string> path;
        for (auto outer = containers_.begin(); outer + 1 != containers_.end(); ++outer) {
            if (outer->value->is_object()) {
                path.push_back(outer->member);
            }
        }
        return path;
    }

    Json root_;
    std::vector<Container> containers_;
    Json* member_slot_ = nullptr;
    std::vector<RepeatedMember> repeats_;
    std::string error_;
};

// Walks the characters of text held in parts and drops each part once it is passed. All ends
// are alike, which is all the parser compares.
class ConsumingPartsIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    ConsumingPartsIterator() = default;
    explicit ConsumingPartsIterator(std::deque<std::string>& parts) : parts_(&parts) {
        drop_empty_parts();
    }

    const char& operator*() const { return parts_->front()[at_]; }

    ConsumingPartsIterator& operator++() {
        if (++at_ == parts_->front().size()) {
            parts_->pop_front();
            at_ = 0;
            drop_empty_parts();
        }
        return *this;
    }

    bool operator==(const ConsumingPartsIterator& other) const {
        return at_end() == other.at_end();
    }

private:
    bool at_end() const { return parts_ == nullptr || parts_->empty(); }

    void drop_empty_parts() {
        while (!parts_->empty() && parts_->front().empty()) {
            parts_->pop_front();
        }
    }

    std::deque<std::string>* parts_ = nullptr;
    std::size_t at_ = 0;
};

// nlohmann prefixes its messages with an exception id that says nothing to a person.
std::string without_exception_id(const std::string& message) {
    const auto end_of_id = message.find("] ");
    return end_of_id == std::string::npos ? message : message.substr(end_of_id + 2);
}

}  // namespace

std::optional<std::string_view> ParsedJson::repeat_within(std::string_view name) const {
    for (const RepeatedMember& repeat : repeats_) {
        const bool at_root = repeat.path.empty() && repeat.name == name;
        if (at_root || (!repeat.path.empty() && repeat.path.front() == name)) {
            return repeat.name;
        }
    }
    return std::nullopt;
}

ParsedJson ParsedJson::member(std::string_view name) && {
    if (!value_.is_object()) {
        return ParsedJson(Json());
    }
    Json value;
    const auto found = value_.find(name);
    if (found != value_.end()) {
        value = std::move(*found);
    }
    std::vector<RepeatedMember> repeats;
    for (RepeatedMember& repeat : repeats_) {
        if (!repeat.path.empty() && repeat.path.front() == name) {
            repeat.path.erase(repeat.path.begin());
            repeats.push_back(std::move(repeat));
        }
    }
    return ParsedJson(std::move(value), std::move(repeats));
}

ParsedJson ParsedJson::with_member(const std::string& name, Json value) && {
    value_[name] = std::move(value);
    std::erase_if(repeats_, [&name](const RepeatedMember& repeat) {
        return repeat.path.empty() ? repeat.name == name : repeat.path.front() == name;
    });
    return std::move(*this);
}

Result<ParsedJson> parse_json(std::string_view text) {
    RepeatNotingBuilder builder;
    if (!Json::sax_parse(text, &builder)) {
        return fail(without_exception_id(builder.error()));
    }
    return std::move(builder).take();
}

Result<ParsedJson> parse_json(std::deque<std::string> parts) {
    RepeatNotingBuilder builder;
    if (!Json::sax_parse(ConsumingPartsIterator(parts), ConsumingPartsIterator(), &builder)) {
        return fail(without_exception_id(builder.error()));
    }
    return std::move(builder).take();
}

}  // namespace zanto::core

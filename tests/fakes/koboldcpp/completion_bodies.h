#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "reply_script.h"

// The answers of POST /v1/chat/completions in the OpenAI shape KoboldCpp answers in.
namespace zanto::fake_kobold {

// A one-shot answer: the whole message, its finish reason and its usage.
nlohmann::ordered_json one_shot_body(const ReplyScript& reply, const std::string& model);

// One server-sent event line pair "data: {...}\n\n" carrying `content` as a delta.
std::string content_event(const std::string& content, const std::string& model);

// The last event with content: an empty delta with the finish reason (and the usage when the
// script gives it), followed by "data: [DONE]".
std::string final_events(const ReplyScript& reply, const std::string& model);

// A piece's event followed, inside its JSON text, by the bytes FF and C3: no UTF-8 reader can
// take them, so they stand for a server that garbles its output.
std::string invalid_utf8_event(const std::string& content);

// A comment line, which readers ignore; written while the fake waits, so that it notices a client
// that went away.
inline constexpr const char* kKeepAliveEvent = ": keep-alive\n\n";

// "koboldcpp/<model file name without extension>", as /api/v1/model and the answers name it.
std::string model_name(const std::string& model_path);

// A rough token count: one per four characters, at least one for non-empty text.
int token_estimate(const std::string& text);

}  // namespace zanto::fake_kobold

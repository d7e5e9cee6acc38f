/*
 * Builds the JSON bodies and event texts with which the fake answers chat completions. One-shot
 * and streamed answers share the same envelope and usage helpers. A stream is put together from
 * any number of content events followed by one call for the final events, which also ends it.
 */
#include "completion_bodies.h"

#include <ctime>
#include <filesystem>

namespace zanto::fake_kobold {
namespace {

nlohmann::ordered_json envelope(const char* object, const std::string& model) {
    return {{"id", "chatcmpl-fake"},
            {"object", object},
            {"created", static_cast<long long>(std::time(nullptr))},
            {"model", model}};
}

nlohmann::ordered_json usage(int completion_tokens) {
    return {{"prompt_tokens", 0},
            {"completion_tokens", completion_tokens},
            {"total_tokens", completion_tokens}};
}

std::string data_event(const nlohmann::ordered_json& payload) {
    // dump() without indentation escapes line breaks inside strings, so the payload stays on one
    // line and the blank line after it ends the event.
    return "data: " + payload.dump() + "\n\n";
}

}  // namespace

nlohmann::ordered_json one_shot_body(const ReplyScript& reply, const std::string& model) {
    const std::string text = whole_text(reply);
    nlohmann::ordered_json body = envelope("chat.completion", model);
    // The additional outer braces make this an array holding one choice object.
    body["choices"] = {{{"index", 0},
                        {"message", {{"role", "assistant"}, {"content", text}}},
                        {"finish_reason", reply.finish_reason},
                        {"logprobs", nullptr}}};
    body["usage"] = usage(reply.completion_tokens.value_or(token_estimate(text)));
    return body;
}

std::string content_event(const std::string& content, const std::string& model) {
    nlohmann::ordered_json event = envelope("chat.completion.chunk", model);
    event["choices"] = {{{"index", 0},
                         {"finish_reason", nullptr},
                         {"delta", {{"role", "assistant"}, {"content", content}}}}};
    return data_event(event);
}

std::string final_events(const ReplyScript& reply, const std::string& model) {
    nlohmann::ordered_json event = envelope("chat.completion.chunk", model);
    event["choices"] = {{{"index", 0},
                         {"finish_reason", reply.finish_reason},
                         {"delta", nlohmann::ordered_json::object()}}};
    if (reply.completion_tokens) {
        event["usage"] = usage(*reply.completion_tokens);
    }
    return data_event(event) + "data: [DONE]\n\n";
}

std::string invalid_utf8_event(const std::string& content) {
    // JSON text for "a" loses its closing quote, gets the two raw bytes and is then closed by
    // hand. They cannot go through dump(), which throws on invalid UTF-8; for the same reason the
    // content itself must be valid.
    const std::string quoted = nlohmann::ordered_json(content).dump();
    return R"(data: {"choices":[{"index":0,"delta":{"content":)" +
           quoted.substr(0, quoted.size() - 1) + "\xFF\xC3\"}}]}\n\n";
}

std::string model_name(const std::string& model_path) {
    return "koboldcpp/" + std::filesystem::path(model_path).stem().string();
}

int token_estimate(const std::string& text) {
    int characters = 0;
    for (const char byte : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "ö" counts once.
        // Rounding up turns 13 characters into (13 + 3) / 4 = 4 tokens, and empty text into 0.
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return (characters + 3) / 4;
}

}  // namespace zanto::fake_kobold

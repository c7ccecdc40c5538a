/*
 * Turns a JSON file or text into an object that answers typed reads without throwing on bad
 * content. Loading and parsing both end in objectOf, which keeps a JSON object or puts an empty
 * one in its place. The reads then go through jsonOf and find, check the type, and give either the
 * value or the caller's fallback with a log line. Entries of a list become contents of their own,
 * with a longer name for their log lines.
 */
#include "core/data/content_file.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/storage/paths.h"

namespace ondrel {
namespace fs = std::filesystem;
using engine::Log;

// The header can hold a shared_ptr to this type while it is incomplete, because the deleter is
// fixed in objectOf, where the type is complete.
struct ContentFile::Value {
    nlohmann::json json;
};

namespace {

// A screen's content is a few kilobytes; anything far larger is no content file.
constexpr size_t kLargestContent = size_t{16} << 20;

// Keeps the rule that a stored value is a JSON object. The discarded value of a failed parse is
// not an object either, so it too becomes an empty one.
std::shared_ptr<const ContentFile::Value> objectOf(nlohmann::json j) {
    auto v = std::make_shared<ContentFile::Value>();
    if (j.is_object())
        v->json = std::move(j);
    else
        v->json = nlohmann::json::object();
    return v;
}

// A content made without a value has a null pointer and reads as an empty object. That object is
// static because a reference to it is returned.
const nlohmann::json& jsonOf(const std::shared_ptr<const ContentFile::Value>& v) {
    static const nlohmann::json empty = nlohmann::json::object();
    return v ? v->json : empty;
}

// The pointer leads into the object and lasts only as long as it does. A key holding JSON null is
// found, so callers report it as a wrong type, not as missing.
const nlohmann::json* find(const nlohmann::json& object, const std::string& key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void logWrongType(const std::string& where, const std::string& key, const char* expected) {
    Log::write("Contenido " + where + ": \"" + key + "\" debe ser " + expected + "; se usa el valor por omisión");
}

// The list under `key`; null (logged) when missing or not a list.
const nlohmann::json* list(const nlohmann::json& object, const std::string& key, const std::string& where) {
    const nlohmann::json* v = find(object, key);
    if (!v) {
        Log::write("Falta la lista \"" + key + "\" en " + where);
        return nullptr;
    }
    if (!v->is_array()) {
        logWrongType(where, key, "una lista");
        return nullptr;
    }
    return v;
}

}  // namespace

ContentFile::ContentFile() = default;

ContentFile::ContentFile(std::string where) : where_(std::move(where)) {}

ContentFile::ContentFile(std::string where, std::shared_ptr<const Value> value)
    : where_(std::move(where)), value_(std::move(value)) {}

// The last argument turns exceptions off, so malformed text comes back as a discarded value.
// Unlike load, this logs nothing about it.
ContentFile ContentFile::parse(std::string where, std::string_view json) {
    return ContentFile(std::move(where), objectOf(nlohmann::json::parse(json, nullptr, false)));
}

ContentFile ContentFile::load(const std::string& scene) {
    const fs::path path = engine::Paths::current().assets / "content" / (scene + ".json");
    const std::string where = scene + ".json";
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        Log::write("Contenido de " + scene + " no encontrado: " + path.string());
        return ContentFile(where);
    }
    std::string text, why;
    if (!engine::readRegularFile(path, kLargestContent, text, why)) {
        // The choice of message depends on how the reader's reason ends, so a change to that
        // wording would change this line as well.
        const bool special = why.ends_with("not a regular file");
        Log::write("Contenido de " + scene + (special ? " no es un archivo: " : " no se pudo leer: ") + path.string() +
                   " (" + why + ")");
        return ContentFile(where);
    }
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    // Checked before objectOf, which would turn a list or broken JSON into an empty object without
    // a word.
    if (j.is_discarded() || !j.is_object()) {
        Log::write("Contenido de " + scene + " no válido: " + path.string());
        return ContentFile(where);
    }
    return ContentFile(where, objectOf(std::move(j)));
}

void ContentFile::wrongType(const std::string& key, const char* expected) const { logWrongType(where_, key, expected); }

std::string ContentFile::text(const std::string& key, const std::string& fallback) const {
    if (!find(jsonOf(value_), key)) {
        Log::write("Falta el texto \"" + key + "\" en " + where_);
        return fallback;
    }
    // The missing key is already dealt with, so only a wrong type can still be logged, and only
    // once.
    return optionalText(key, fallback);
}

std::string ContentFile::optionalText(const std::string& key, const std::string& fallback) const {
    const nlohmann::json* v = find(jsonOf(value_), key);
    if (!v) return fallback;
    if (v->is_string()) return v->get<std::string>();
    wrongType(key, "un texto");
    return fallback;
}

int ContentFile::optionalInteger(const std::string& key, int fallback) const {
    const nlohmann::json* v = find(jsonOf(value_), key);
    if (!v) return fallback;
    if (v->is_number_integer()) {
        // Read as 64 bits before the range check, so 5000000000 is refused and logged instead of
        // being cut down to an int. A value written 3.0 is not an integer to the library and also
        // gives the fallback.
        const auto n = v->get<int64_t>();
        if (n >= INT32_MIN && n <= INT32_MAX) return static_cast<int>(n);
    }
    wrongType(key, "un número entero");
    return fallback;
}

float ContentFile::optionalNumber(const std::string& key, float fallback) const {
    const nlohmann::json* v = find(jsonOf(value_), key);
    if (!v) return fallback;
    if (v->is_number()) return v->get<float>();
    wrongType(key, "un número");
    return fallback;
}

std::vector<ContentFile> ContentFile::objects(const std::string& key) const {
    std::vector<ContentFile> out;
    const nlohmann::json* v = list(jsonOf(value_), key, where_);
    if (!v) return out;
    for (size_t i = 0; i < v->size(); ++i) {
        const std::string entry = key + "[" + std::to_string(i) + "]";
        if (!(*v)[i].is_object()) wrongType(entry, "un objeto");
        // The entry's JSON is copied, so the child does not depend on its parent's lifetime. Its
        // name grows with each level, as in "Prueba.json tarjetas[2]", so its own log lines say
        // where it sits.
        out.push_back(ContentFile(where_ + " " + entry, objectOf((*v)[i])));
    }
    return out;
}

std::vector<std::string> ContentFile::texts(const std::string& key) const {
    std::vector<std::string> out;
    const nlohmann::json* v = list(jsonOf(value_), key, where_);
    if (!v) return out;
    for (size_t i = 0; i < v->size(); ++i) {
        const bool texto = (*v)[i].is_string();
        if (!texto) wrongType(key + "[" + std::to_string(i) + "]", "un texto");
        out.push_back(texto ? (*v)[i].get<std::string>() : std::string());
    }
    return out;
}

}  // namespace ondrel

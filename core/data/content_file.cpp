#include "core/data/content_file.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/paths.h"

namespace ondrel {
namespace fs = std::filesystem;
using engine::Log;

ContentFile::ContentFile(std::string where, nlohmann::json value)
    : where_(std::move(where)), value_(std::move(value)) {
    if (!value_.is_object()) value_ = nlohmann::json::object();
}

ContentFile ContentFile::load(const std::string& scene) {
    const fs::path path = engine::Paths::current().assets / "content" / (scene + ".json");
    const std::string where = scene + ".json";
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        Log::write("Contenido de " + scene + " no encontrado: " + path.string());
        return ContentFile(where, {});
    }
    if (!fs::is_regular_file(path, ec)) {
        Log::write("Contenido de " + scene + " no es un archivo: " + path.string());
        return ContentFile(where, {});
    }
    std::ifstream in(path, std::ios::binary);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::write("Contenido de " + scene + " no válido: " + path.string());
        return ContentFile(where, {});
    }
    return ContentFile(where, std::move(j));
}

const nlohmann::json* ContentFile::find(const std::string& key) const {
    auto it = value_.find(key);
    return it == value_.end() ? nullptr : &*it;
}

void ContentFile::wrongType(const std::string& key, const char* expected) const {
    Log::write("Contenido " + where_ + ": \"" + key + "\" debe ser " + expected + "; se usa el valor por omisión");
}

std::string ContentFile::text(const std::string& key, const std::string& fallback) const {
    if (!find(key)) {
        Log::write("Falta el texto \"" + key + "\" en " + where_);
        return fallback;
    }
    return optionalText(key, fallback);
}

std::string ContentFile::optionalText(const std::string& key, const std::string& fallback) const {
    const nlohmann::json* v = find(key);
    if (!v) return fallback;
    if (v->is_string()) return v->get<std::string>();
    wrongType(key, "un texto");
    return fallback;
}

int ContentFile::optionalInteger(const std::string& key, int fallback) const {
    const nlohmann::json* v = find(key);
    if (!v) return fallback;
    if (v->is_number_integer()) {
        const auto n = v->get<int64_t>();
        if (n >= INT32_MIN && n <= INT32_MAX) return static_cast<int>(n);
    }
    wrongType(key, "un número entero");
    return fallback;
}

const nlohmann::json* ContentFile::list(const std::string& key) const {
    const nlohmann::json* v = find(key);
    if (!v) {
        Log::write("Falta la lista \"" + key + "\" en " + where_);
        return nullptr;
    }
    if (!v->is_array()) {
        wrongType(key, "una lista");
        return nullptr;
    }
    return v;
}

std::vector<ContentFile> ContentFile::objects(const std::string& key) const {
    std::vector<ContentFile> out;
    const nlohmann::json* v = list(key);
    if (!v) return out;
    for (size_t i = 0; i < v->size(); ++i) {
        const std::string entry = key + "[" + std::to_string(i) + "]";
        if (!(*v)[i].is_object()) wrongType(entry, "un objeto");
        out.emplace_back(where_ + " " + entry, (*v)[i]);
    }
    return out;
}

std::vector<std::string> ContentFile::texts(const std::string& key) const {
    std::vector<std::string> out;
    const nlohmann::json* v = list(key);
    if (!v) return out;
    for (size_t i = 0; i < v->size(); ++i) {
        const bool texto = (*v)[i].is_string();
        if (!texto) wrongType(key + "[" + std::to_string(i) + "]", "un texto");
        out.push_back(texto ? (*v)[i].get<std::string>() : std::string());
    }
    return out;
}

}  // namespace ondrel
